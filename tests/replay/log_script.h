// Game logs written tag by tag for tests, with the tile ids chosen by the script.
//
// Tiles are named by kind in hand notation ("5m", "7z"). A tile dealt or drawn is the lowest
// copy of its kind that is still in the wall; a tile discarded or called from a hand is the
// lowest copy of its kind that the seat holds. A win lists the winner's tiles as the script
// holds them, with the tile on offer for a ron. The script does not check anything: it writes
// damaged logs as readily as sound ones, and tag() adds any tag as it is.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace replay_test {

class LogScript {
 public:
  // Four players, or three (the fourth seat is dealt nothing).
  explicit LogScript(int players = 4);

  // The number (the seed's first value), dealer and scores of the rounds dealt from here on,
  // written as given: round 0 dealt by seat 0 from 25000 points each until set.
  LogScript& standing(std::string round_number, std::string oya, std::string ten);
  // The game's final points as owari writes them, a pair per seat; 250,0.0 each until set.
  LogScript& final_points(std::string owari);
  // The game's type bits: 鳳凰 東南 with red fives (169), or 185 with three players, until set.
  LogScript& game_type(int type_bits);
  // A round: each playing seat's 13 starting tiles, and the first dora indicator.
  LogScript& deal(const std::array<std::string_view, 4>& hands, std::string_view indicator);
  LogScript& draw(int seat, std::string_view kind);
  LogScript& discard(int seat, std::string_view kind);
  LogScript& declare_riichi(int seat);
  LogScript& accept_riichi(int seat);
  // A chi of the latest discard with two tiles of the seat's, such as "46m".
  LogScript& chi(int seat, std::string_view own_kinds);
  LogScript& pon(int seat);       // the latest discard and two of its kind from the hand
  LogScript& open_kan(int seat);  // the latest discard and three of its kind from the hand
  LogScript& added_kan(int seat, std::string_view kind);
  LogScript& closed_kan(int seat, std::string_view kind);
  LogScript& kita(int seat);  // a north from the hand
  LogScript& dora(std::string_view kind);
  LogScript& tsumo(int seat);
  LogScript& ron(int winner, int from);  // on the tile on offer from `from`
  LogScript& exhaustive_draw();
  LogScript& tag(std::string text);

  // The tiles the script has the seat hold, lowest first.
  std::vector<int> hand(int seat) const;
  // The id of the tile the latest draw, discard or call moved.
  int last_tile() const { return last_tile_; }
  // The whole log: the game's type, ranks and rates first, and its final result on the last
  // round's end.
  std::string text() const;

 private:
  int take_from_wall(int kind);
  int take_from_hand(int seat, int kind);
  void call(int seat, std::uint32_t code);
  std::string hand_list(int seat, int extra) const;
  void end_round(int winner, int from, int extra);

  int players_;
  int type_bits_;
  std::string round_number_ = "0";
  std::string oya_ = "0";
  std::string ten_ = "250,250,250,250";
  std::string owari_ = "250,0.0,250,0.0,250,0.0,250,0.0";
  std::vector<std::string> tags_;
  std::array<bool, 136> out_of_wall_{};
  std::array<std::vector<int>, 4> hands_;
  std::array<std::vector<std::uint32_t>, 4> pons_;  // meld codes of each seat's pons
  int offer_tile_ = -1;
  int offer_seat_ = -1;
  int last_tile_ = -1;
};

// The kind a one-tile text names: "5m" is 4, "7z" is 33.
int kind_of_text(std::string_view kind);

}  // namespace replay_test
