// The state of one round while it is played; round_play.cc moves the turns along,
// round_end.cc closes the round with wins and draws.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "loggen/hand.h"
#include "loggen/hand_value.h"
#include "loggen/round_sim.h"
#include "loggen/wall.h"

namespace loggen {

// A rare event arranged for the round before the first tile is drawn.
enum class Special {
  none,
  nine_terminals,  // yao9: a seat's first draw gives nine kinds of terminals and honours
  four_winds,      // kaze4: the four first discards are the same wind
  four_riichi,     // reach4
  four_kans,       // kan4: two seats start with two quads each
  double_ron,
  triple_ron,  // ron3
  nagashi,     // nm: a mangan for a river of terminals and honours
  blessing,    // a win on the seat's first draw: blessing of heaven or of earth
  disconnect,  // BYE and, a few turns later, UN
};

enum class Riichi { none, declared, accepted };

struct Meld {
  MeldKind kind;
  std::vector<int> tiles;
  std::uint32_t m;
};

struct SeatState {
  Hand hand;
  std::vector<Meld> melds;
  int draws = 0;
  int tenpai_at = 0;  // the draw after which the hand is ready
  bool tenpai = false;
  Riichi riichi = Riichi::none;
  bool double_riichi = false;
  bool ippatsu = false;
  bool open = false;  // a chi, pon or open kan
  int kans = 0;
  int kita = 0;
  int discards = 0;
  int last_drawn = -1;  // -1 after a call: the next discard comes from the hand
  bool replacement_draw = false;
  std::optional<int> banned_kind;
  bool disconnected = false;
  int disconnect_at = -1;  // own draw before which the seat drops out
  int reconnect_at = -1;   // own draw before which it is back
};

class RoundPlay {
 public:
  RoundPlay(const RoundSetup& setup, Rng& rng);
  RoundResult run();

 private:
  // Set-up.
  void choose_special();
  void plant_special_tiles();
  void deal();

  // Turn flow (round_play.cc).
  void draw_tile(int seat, int tile, bool replacement);
  void after_draw(int seat);
  bool try_kita(int seat);
  bool try_closed_kan(int seat);
  bool try_added_kan(int seat);
  int discard_turn(int seat);  // returns the tile thrown
  int choose_discard(int seat);
  int offer_call(int discarder, int tile);
  void call_open_kan(int seat, int discarder, int tile);
  void call_pon(int seat, int discarder, int tile);
  bool try_chi(int seat, int tile);
  void after_open_call(int seat, int called_kind);
  void record_call(int seat, MeldKind kind, std::uint32_t m);
  void reveal_dora();
  void update_tenpai(int seat);
  void check_aborts();

  // Round ends (round_end.cc).
  void win_by_tsumo(int seat);
  bool resolve_ron(int discarder, int tile);
  void add_win(int seat, int from, int winning_tile, int honba, int sticks);
  WinKind choose_win_kind(const WinSituation& situation);
  WinSituation situation_of(int seat, int from, int winning_tile) const;
  void exhaustive_draw();
  void abort_round(const std::string& type, const std::vector<int>& shown_seats);

  // Rules of thumb.
  bool may_be_ready(int seat) const;
  bool may_win(int seat) const;
  bool calls_blocked() const;
  bool first_go_around(int seat) const;
  int next_seat(int seat) const { return (seat + 1) % players_; }
  int relative(int from, int to) const { return (to - from + players_) % players_; }
  int seat_wind(int seat) const;
  int round_wind() const;
  bool is_valued(int seat, int kind) const;  // a triplet of it is a yaku for the seat
  std::array<bool, KIND_COUNT> valued_kinds(int seat) const;
  std::array<bool, KIND_COUNT> dora_kinds() const;
  void emit(EventKind kind, int seat, int value = 0);

  const RoundSetup& setup_;
  Rng& rng_;
  const int players_;
  Wall wall_;
  std::array<SeatState, 4> seats_;
  RoundResult result_;
  Special special_ = Special::none;
  int special_seat_ = 0;
  int special_kind_ = 0;  // the wind of kaze4
  int revealed_dora_ = 1;
  int pending_dora_ = 0;  // open and added kans show their dora after the next discard
  int kans_ = 0;
  bool any_call_ = false;
  int discards_ = 0;
  std::array<int, 4> first_discard_kind_{};
  bool over_ = false;
};

}  // namespace loggen
