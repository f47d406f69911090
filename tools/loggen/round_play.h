// The state of one round while it is played; round_play.cc moves the turns along,
// round_calls.cc handles the calls, round_end.cc closes the round with wins and draws.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "loggen/hand.h"
#include "loggen/hand_value.h"
#include "loggen/round_sim.h"
#include "loggen/tactics.h"
#include "loggen/wall.h"

namespace loggen {

// A rare event arranged for the round before the first tile is drawn.
enum class Special {
  none,
  nine_terminals,  // yao9: a seat's first draw gives nine kinds of terminals and honours
  four_winds,      // kaze4: the four first discards are the same wind
  four_riichi,     // reach4
  four_kans,       // kan4: two seats start with two quads each
  double_ron,      // two seats dealt ready on the tile the dealer throws first
  triple_ron,      // ron3: three seats so
  nagashi,         // nm: a seat throws terminals and honours only
  blessing,        // a seat dealt a hand that its first draw completes
  double_riichi,   // a seat dealt a ready hand declares riichi with its first discard
  disconnect,      // BYE and, a few turns later, UN
};

enum class Riichi { none, declared, accepted };

constexpr int MAX_KANS = 4;  // a round never has more

struct Meld {
  MeldKind kind;
  std::vector<int> tiles;
  std::uint32_t m;
};

// Where the tile of a ron comes from.
enum class RonOn { discard, added_kan, kita };

struct SeatState {
  Hand hand;
  std::vector<Meld> melds;         // in the order made, norths set aside included
  int calls = 0;                   // chi, pon and kans: the sets outside the concealed hand
  int shanten = 8;                 // of the concealed hand between the seat's turns
  std::uint64_t waits = 0;         // of that hand when it is ready, a bit per kind
  std::uint64_t river = 0;         // kinds the seat has thrown: it cannot ron on them (furiten)
  std::uint64_t passed = 0;        // kinds thrown by anyone since the seat declared riichi
  bool river_of_terminals = true;  // every discard a terminal or honour, none called
  bool threat_seen = false;        // has met another seat's riichi and decided whether to fold
  bool folding = false;            // throws only tiles the riichi cannot win on, when it has them
  int draws = 0;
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
  // Set-up (round_setup.cc).
  void choose_special();
  void plant_special_tiles();
  bool plant_multiple_ron();
  bool plant_blessing();
  void plant_nagashi();
  bool plant_four_riichi();
  bool plant_ready_hand();
  void deal();

  // Turn flow (round_play.cc).
  void draw_tile(int seat, int tile, bool replacement);
  void after_draw(int seat);
  bool try_kita(int seat);
  bool try_closed_kan(int seat);
  bool try_added_kan(int seat);
  int discard_turn(int seat);  // returns the tile thrown
  DiscardChoice choose_discard(int seat);
  bool folds(int seat);
  std::optional<int> arranged_discard(int seat) const;  // a first discard a rare event needs
  bool wants_riichi(int seat, const DiscardChoice& choice);
  std::uint64_t off_plan_kinds(int seat) const;
  void settle_hand(int seat);  // shanten and waits of the concealed hand between turns
  void record_call(int seat, MeldKind kind, std::uint32_t m);
  void reveal_dora();
  void check_aborts();

  // Calls on a discard (round_calls.cc).
  int offer_call(int discarder, int tile);
  bool may_call(int seat) const;
  bool wants_pon(int seat, int kind);
  bool wants_open_kan(int seat, int kind);
  std::optional<int> chi_start(int seat, int tile);
  void call_open_kan(int seat, int discarder, int tile);
  void call_pon(int seat, int discarder, int tile);
  void call_chi(int seat, int start, int tile);
  void after_open_call(int seat, int called_kind);
  KindCounts called_kinds(int seat) const;

  // Round ends (round_end.cc).
  void win_by_tsumo(int seat);
  bool resolve_ron(int from, int tile, RonOn source);
  bool can_ron(int seat, int from, int tile, RonOn source) const;
  void add_win(int seat, int from, int winning_tile, RonOn source, int honba, int sticks);
  WinKind choose_win_kind(const WinSituation& situation);
  WinSituation situation_of(int seat, int from, int winning_tile, RonOn source) const;
  void exhaustive_draw();
  void abort_round(const std::string& type, const std::vector<int>& shown_seats);

  // Rules of thumb.
  bool dealer_held_back(int seat) const;  // a dealer who may not keep the deal
  bool holding_back(int seat) const;      // such a dealer near the end: keeps its hand not ready
  bool may_win(int seat) const;
  bool calls_blocked() const;
  bool first_go_around(int seat) const;
  int next_seat(int seat) const { return (seat + 1) % players_; }
  int relative(int from, int to) const { return (to - from + players_) % players_; }
  int seat_wind(int seat) const;
  int round_wind() const;
  bool is_valued(int seat, int kind) const;  // a triplet of it is a yaku for the seat
  KeepContext keep_context(int seat) const;
  std::uint64_t safe_kinds(int seat) const;
  bool threatened(int seat) const;  // another seat's riichi stands
  SeatState& seat_state(int seat) { return seats_[static_cast<std::size_t>(seat)]; }
  const SeatState& seat_state(int seat) const { return seats_[static_cast<std::size_t>(seat)]; }
  void emit(EventKind kind, int seat, int value = 0);

  const RoundSetup& setup_;
  Rng& rng_;
  const int players_;
  Wall wall_;
  std::array<SeatState, 4> seats_;
  RoundResult result_;
  Special special_ = Special::none;
  int special_seat_ = 0;
  int special_kind_ = 0;  // the wind of kaze4, the tile that the double or triple ron takes
  int revealed_dora_ = 1;
  int pending_dora_ = 0;  // open and added kans show their dora after the next discard
  int kans_ = 0;
  bool any_call_ = false;
  int discards_ = 0;
  std::array<int, 4> first_discard_kind_{};
  bool over_ = false;
};

}  // namespace loggen
