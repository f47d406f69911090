// Points of a win and the score changes of a round's end, as the service pays them.
// Scores are in units of 100 points, like the log's ten=, sc= and owari=.
#pragma once

#include <array>

namespace loggen {

constexpr int LIMIT_YAKUMAN = 5;
constexpr int RIICHI_DEPOSIT = 10;  // 1000 points

struct HandValue {
  int basic;  // the base points that every payment is a multiple of
  int limit;  // 0 below mangan, 1 mangan, 2 haneman, 3 baiman, 4 sanbaiman, 5 yakuman
};

HandValue value_of(int han, int fu);  // 13 han or more is a counted yakuman
HandValue yakuman_value(int count);   // a declared yakuman; two codes pay double

struct Settlement {
  int points = 0;               // the win's value in points, without honba and deposits
  std::array<int, 4> change{};  // units of 100 points
};

// The first winner of a discard takes the honba and the deposits; a second winner takes
// neither (honba = sticks = 0).
Settlement settle_ron(const HandValue& value, bool dealer_wins, int winner, int discarder,
                      int honba, int sticks);
// Three players pay no share for the empty seat, so a tsumo is worth less than a ron.
Settlement settle_tsumo(const HandValue& value, int players, int dealer, int winner, int honba,
                        int sticks);

// Noten payments of an exhaustive draw: 3000 points in all (2000 with three players).
std::array<int, 4> noten_payments(int players, const std::array<bool, 4>& tenpai);
// A mangan paid to the seat whose discards made nagashi mangan.
std::array<int, 4> nagashi_payments(int players, int dealer, int seat);

// Seats from first place to last: higher score first, equal scores in seat order (nearer the
// first dealer).
std::array<int, 4> placement_order(const std::array<int, 4>& scores, int players);

// The owari points in tenths: 5 rounds down and 6 up to whole thousands against the return
// score, plus uma; first place takes what the others' values leave so the sum is 0.
std::array<int, 4> final_point_tenths(const std::array<int, 4>& scores, int players);

}  // namespace loggen
