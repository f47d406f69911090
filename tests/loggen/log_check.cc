/*
 * Walks the tags of a log in order and keeps each seat's concealed tiles, melds and number of
 * calls, so that every draw, discard, call and win can be held against the play before it. An INIT
 * resets the state of the round, and tags ahead of the first one are only read for the number of
 * players. Draws, discards and calls keep track of which tile can still be claimed, and later
 * calls and wins are checked against that. Handlers count a fault and carry on, so one log can
 * report several. Shanten, waits and completeness come from the replay library.
 */
#include "log_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

#include "loggen_test_support.h"
#include "replay/shanten.h"

namespace loggen_test {
namespace {

// A tile kind, which is a tile id divided by four: ids 120 to 123.
constexpr int NORTH = 30;
constexpr int SANMA = 16;

// The code is kept as it was read, because a win must list the same codes again.
struct Meld {
  std::uint32_t m;
  int pon_kind = -1;  // a pon that an added kan may complete
};

// The hand holds concealed tiles only. Each call counts as three tiles gone from it, so a seat
// holds 13 - 3 * calls tiles between turns. Kita and the step from pon to added kan leave the
// count of calls alone.
struct Seat {
  std::vector<int> hand;  // tile ids
  std::vector<Meld> melds;
  int calls = 0;  // chi, pon and kans
  int discards = 0;
  bool was_ready = false;
  bool open = false;
  bool riichi_pending = false;
};

// A seat of -1 means that no tile is there to be claimed.
struct Taken {
  int seat = -1, tile = -1;
};

class RoundReplay {
 public:
  RoundReplay(Faults& faults, Tally& tally) : faults_(faults), tally_(tally) {}

  void game(std::string_view text) {
    for (const auto tag : tags_of(text)) {
      const auto name = tag_name(tag);
      // Must be read before the first INIT, which deals to this many seats.
      if (name == "GO") players_ = (numbers(tag, "type").at(0) & SANMA) ? 3 : 4;
      if (name == "INIT") {
        init(tag);
      } else if (!started_) {
        continue;
      } else if (name.size() == 1 &&
                 std::string_view("TUVW").find(name[0]) != std::string_view::npos) {
        // The letter's position is the seat: T is 0 and W is 3. The test for a one-letter name
        // keeps UN from passing for a draw by seat 1, and DORA below from passing for a discard by
        // seat 0.
        draw(static_cast<int>(std::string_view("TUVW").find(name[0])), tile_in(tag));
      } else if (name.size() == 1 &&
                 std::string_view("DEFG").find(name[0]) != std::string_view::npos) {
        discard(static_cast<int>(std::string_view("DEFG").find(name[0])), tile_in(tag));
      } else if (name == "N") {
        call(tag);
      } else if (name == "REACH") {
        riichi(tag);
      } else if (name == "DORA") {
        if (over_) fault("after end");
        // An indicator is a real tile of the set, so the same id may not also be dealt or drawn.
        see(static_cast<int>(numbers(tag, "hai").at(0)));
      } else if (name == "AGARI") {
        win(tag);
      } else if (name == "RYUUKYOKU") {
        drawn(tag);
      }
    }
  }

 private:
  void fault(const std::string& name) { ++faults_[name]; }

  static int tile_in(std::string_view tag) {
    int tile = -1;
    // Skips the bracket and the letter and reads digits up to the first other character. Without
    // digits the tile stays -1, which no hand holds and which see reports as unreadable.
    std::from_chars(tag.data() + 2, tag.data() + tag.size(), tile);
    return tile;
  }

  // Called for dealt tiles, draws and indicators, the ways a tile first comes into sight. Discards
  // and calls move tiles already seen and must not come through here.
  void see(int tile) {
    if (tile < 0 || tile > 135) {
      fault("unreadable");
    } else if (!seen_.insert(tile).second) {
      fault("tile twice");
    }
  }

  bool take(Seat& seat, int tile) {
    const auto found = std::find(seat.hand.begin(), seat.hand.end(), tile);
    if (found == seat.hand.end()) {
      // The hand is left as it was, so a wrong discard usually brings hand size faults on the
      // seat's later turns too.
      fault("not in hand");
      return false;
    }
    seat.hand.erase(found);
    return true;
  }

  static replay::TileCounts counts_of(const std::vector<int>& tiles) {
    replay::TileCounts counts{};
    // Four ids in a row are the copies of one kind: 52 to 55 all count as kind 13.
    for (const int tile : tiles) ++counts[static_cast<std::size_t>(tile / 4)];
    return counts;
  }

  static std::vector<int> sorted(std::vector<int> tiles) {
    std::sort(tiles.begin(), tiles.end());
    return tiles;
  }

  static std::vector<int> as_ints(const std::vector<long long>& values) {
    return {values.begin(), values.end()};
  }

  void init(std::string_view tag) {
    started_ = true;
    over_ = false;
    seats_ = {};
    seen_.clear();
    latest_ = {};
    added_kan_ = {};
    kita_ = {};
    won_tile_ = -1;
    ++tally_.rounds;
    tally_.seat_rounds += players_;
    const auto seed = numbers(tag, "seed");
    if (seed.size() != 6) fault("unreadable");
    // The sixth seed value is the first dora indicator, which takes its place among the seen tiles
    // before the hands do.
    if (seed.size() == 6) see(static_cast<int>(seed[5]));
    for (int s = 0; s < players_; ++s) {
      Seat& seat = seats_[static_cast<std::size_t>(s)];
      seat.hand = as_ints(numbers(tag, "hai" + std::to_string(s)));
      if (seat.hand.size() != 13 ||
          std::set<int>(seat.hand.begin(), seat.hand.end()).size() != 13) {
        fault("bad deal");
      }
      for (const int tile : seat.hand) see(tile);
      // No discards yet, so this enters the starting hand at index 0 of the tally.
      count_turn(seat);
    }
  }

  void play_check(int seat, bool drawing) {
    if (over_) fault("after end");
    const Seat& state = seats_[static_cast<std::size_t>(seat)];
    // With two calls a seat draws at 7 tiles and discards at 8. The rule also holds after a chi or
    // pon, which takes two tiles from the hand and raises the calls by one: 13 - 2 = 11 = 14 - 3.
    const int expected = (drawing ? 13 : 14) - 3 * state.calls;
    if (static_cast<int>(state.hand.size()) != expected) fault("hand size");
  }

  void count_turn(Seat& seat) {
    const int shanten = replay::shanten(counts_of(seat.hand), seat.calls);
    if (shanten == 0 && !seat.was_ready) {
      // Stays set for the round, so a seat that leaves readiness and comes back is counted once.
      seat.was_ready = true;
      ++tally_.ready_seat_rounds;
    }
    const auto turn = static_cast<std::size_t>(seat.discards);
    // Discards beyond the table's last index are left out of the means. The readiness count above
    // has already been made for them.
    if (turn >= tally_.hands.size()) return;
    tally_.shanten_sum[turn] += shanten;
    ++tally_.hands[turn];
  }

  void draw(int seat, int tile) {
    play_check(seat, true);
    see(tile);
    seats_[static_cast<std::size_t>(seat)].hand.push_back(tile);
    // Once a tile is drawn, the last discard can no longer be called, nor an added kan or kita
    // tile won on.
    latest_ = {};
    added_kan_ = {};
    kita_ = {};
  }

  void discard(int seat, int tile) {
    play_check(seat, false);
    Seat& state = seats_[static_cast<std::size_t>(seat)];
    take(state, tile);
    ++state.discards;
    // Runs after the tile has left the hand and the discard is counted, so the shanten belongs to
    // the hand the seat keeps.
    count_turn(state);
    latest_ = {seat, tile};
    added_kan_ = {};
    kita_ = {};
    // Riichi is judged here and not at its own tag, because the hand must be ready without the
    // declaration tile. A closed kan does not set open and so does not break it.
    if (state.riichi_pending) {
      state.riichi_pending = false;
      ++tally_.riichi;
      if (state.open || replay::shanten(counts_of(state.hand), state.calls) != 0) {
        fault("riichi not ready");
      }
    }
  }

  // A call on the latest discard: `taken` must be it, and the code must name its seat.
  void check_called(int who, std::uint32_t m, int taken) {
    if (latest_.seat < 0 || latest_.tile != taken) {
      fault("not latest");
      return;
    }
    // The low two bits are the distance from caller to discarder, counted round four seats even in
    // three-player games: seat 3 with distance 3 names seat (3 + 3) % 4 = 2.
    if ((who + static_cast<int>(m & 3)) % 4 != latest_.seat) fault("wrong discarder");
  }

  void call(std::string_view tag) {
    const auto who_values = numbers(tag, "who");
    const auto m_values = numbers(tag, "m");
    if (who_values.empty() || m_values.empty()) {
      fault("unreadable");
      return;
    }
    if (over_) fault("after end");
    const int who = static_cast<int>(who_values[0]);
    const auto m = static_cast<std::uint32_t>(m_values[0]);
    Seat& seat = seats_[static_cast<std::size_t>(who)];
    if (m & 4) {
      // Bits 10 and up hold the run and which of its tiles was called; each suit has seven
      // possible runs. For m = 51207, t is 50: the called tile is number 50 % 3 = 2, the run is
      // 16, and base is 2 * 9 + 2 = 20. With all copy bits zero the tiles are 80, 84 and 88, and
      // 88 was called.
      int t = static_cast<int>(m >> 10);
      const int r = t % 3;
      t /= 3;
      const int base = (t / 7) * 9 + t % 7;
      const std::array<int, 3> tiles = {4 * base + static_cast<int>((m >> 3) & 3),
                                        4 * (base + 1) + static_cast<int>((m >> 5) & 3),
                                        4 * (base + 2) + static_cast<int>((m >> 7) & 3)};
      check_called(who, m, tiles[static_cast<std::size_t>(r)]);
      // A chi may only come from the seat just before in turn order, which wraps at the real
      // number of players. The low bits alone do not prove that.
      if (latest_.seat >= 0 && (latest_.seat + 1) % players_ != who) fault("wrong discarder");
      for (int i = 0; i < 3; ++i) {
        if (i != r) take(seat, tiles[static_cast<std::size_t>(i)]);
      }
      open_call(seat, {m});
    } else if (m & 8) {
      // Bits 5 and 6 name the copy left out of the pon. For m = 48201, t is 94, so the kind is 31
      // and the unused copy 2. That leaves 124, 125 and 127, and 94 % 3 = 1 makes 125 the called
      // tile, which is not taken from the caller's hand.
      const int t = static_cast<int>(m >> 9);
      const int kind = t / 3;
      const int unused = static_cast<int>((m >> 5) & 3);
      std::vector<int> tiles;
      for (int copy = 0; copy < 4; ++copy) {
        if (copy != unused) tiles.push_back(4 * kind + copy);
      }
      const int r = t % 3;
      check_called(who, m, tiles[static_cast<std::size_t>(r)]);
      for (int i = 0; i < 3; ++i) {
        if (i != r) take(seat, tiles[static_cast<std::size_t>(i)]);
      }
      // The kind is stored so that an added kan can find this pon later.
      open_call(seat, {m, kind});
    } else if (m & 16) {
      const int kind = static_cast<int>(m >> 9) / 3;
      const int tile = 4 * kind + static_cast<int>((m >> 5) & 3);
      const auto pon = std::find_if(seat.melds.begin(), seat.melds.end(),
                                    [&](const Meld& meld) { return meld.pon_kind == kind; });
      if (pon == seat.melds.end()) {
        fault("unreadable");
        return;
      }
      // The new code replaces the pon in its place, which keeps the order of the melds for the
      // check at a win. The calls stay the same, since the pon has been counted. The tile is
      // remembered because another seat may win on it.
      take(seat, tile);
      *pon = {m};
      added_kan_ = {who, tile};
    } else if (m & 32) {
      const int tile = static_cast<int>(m >> 8);
      if (players_ != 3 || tile / 4 != NORTH) fault("unreadable");
      take(seat, tile);
      // A win lists kita among its melds, but it is no call: the replacement draw brings the hand
      // back to its size.
      seat.melds.push_back({m});
      kita_ = {who, tile};
    } else {
      const int kind = static_cast<int>(m >> 8) / 4;
      // The code holds a tile id, and low bits of zero mean a closed kan. For m = 13313 the called
      // tile is 52 from distance 1, so 53, 54 and 55 leave the hand; a closed kan takes all four.
      const int called = static_cast<int>(m >> 8);
      const bool closed = (m & 3) == 0;
      if (!closed) check_called(who, m, called);
      for (int copy = 0; copy < 4; ++copy) {
        if (closed || 4 * kind + copy != called) take(seat, 4 * kind + copy);
      }
      if (closed) {
        // Does not go through open_call, so the hand still counts as closed and the tally of calls
        // leaves it out.
        ++seat.calls;
        seat.melds.push_back({m});
      } else {
        open_call(seat, {m});
      }
    }
  }

  void open_call(Seat& seat, Meld meld) {
    ++seat.calls;
    seat.open = true;
    seat.melds.push_back(meld);
    // A discard can be called only once.
    latest_ = {};
    ++tally_.calls;
  }

  void riichi(std::string_view tag) {
    if (over_) fault("after end");
    const auto who = numbers(tag, "who");
    const auto step = numbers(tag, "step");
    if (who.empty() || step.empty()) {
      fault("unreadable");
      return;
    }
    // Only marks the seat. The check waits for the seat's next discard, and other steps need none.
    if (step[0] == 1) seats_[static_cast<std::size_t>(who[0])].riichi_pending = true;
  }

  void win(std::string_view tag) {
    const auto who_values = numbers(tag, "who");
    const auto from_values = numbers(tag, "fromWho");
    const auto machi = numbers(tag, "machi");
    if (who_values.empty() || from_values.empty() || machi.empty() || !attribute(tag, "hai")) {
      fault("unreadable");
      return;
    }
    const int who = static_cast<int>(who_values[0]);
    const int from = static_cast<int>(from_values[0]);
    const int tile = static_cast<int>(machi[0]);
    // A second ron is on the same tile; nothing else may follow the round's end.
    if (over_ && (won_tile_ < 0 || tile != won_tile_ || who == from)) fault("after end");
    ++tally_.wins;
    // Must come before over_ is set: a double ron adds two wins but one won round.
    if (!over_) ++tally_.won_rounds;
    if (who == from) ++tally_.tsumo;
    over_ = true;
    won_tile_ = who == from ? -1 : tile;

    const Seat& seat = seats_[static_cast<std::size_t>(who)];
    std::vector<int> concealed = seat.hand;
    if (who != from) {
      // A ron may also take the tile of an added kan or a kita, which are looked at before the
      // latest discard. Nothing is cleared here, so a second ron finds the same source.
      const Taken source = added_kan_.seat == from ? added_kan_
                           : kita_.seat == from    ? kita_
                                                   : latest_;
      if (source.seat != from || source.tile != tile) fault("not latest");
      concealed.push_back(tile);
    }
    // Only the replayed tiles are sorted, so the tag must list its own in ascending order.
    if (as_ints(numbers(tag, "hai")) != sorted(concealed)) fault("win hai");
    const replay::TileCounts counts = counts_of(concealed);
    // Taking one copy of the winning kind back out gives the hand as it waited. The guard keeps a
    // count from falling below zero when machi names a kind the hand lacks.
    replay::TileCounts before = counts;
    if (before[static_cast<std::size_t>(tile / 4)] > 0)
      --before[static_cast<std::size_t>(tile / 4)];
    // The waits are a bit set with one bit for each kind: tile 52 is looked up at bit 13.
    const bool machi_waits = (replay::waits(before, seat.calls) >> (tile / 4)) & 1;
    if (!replay::is_complete(counts, seat.calls) || !machi_waits) fault("win incomplete");
    std::vector<int> melds;
    for (const Meld& meld : seat.melds) melds.push_back(static_cast<int>(meld.m));
    // The order counts too: melds are compared as they were made.
    if (as_ints(numbers(tag, "m")) != melds) fault("win melds");
  }

  void drawn(std::string_view tag) {
    if (over_) fault("after end");
    over_ = true;
    const auto type = attribute(tag, "type");
    // A draw without a type and nm both come from running out of tiles; the other types stop the
    // round early.
    const bool exhaustive = !type || *type == "nm";
    if (exhaustive) {
      ++tally_.exhaustive_draws;
    } else {
      ++tally_.abortive_draws;
    }
    for (int s = 0; s < players_; ++s) {
      const Seat& seat = seats_[static_cast<std::size_t>(s)];
      const std::string key = "hai" + std::to_string(s);
      const bool shown = attribute(tag, key).has_value();
      // A seat that has drawn but not discarded holds one tile more, and its hand is not judged
      // for readiness.
      const bool full_hand = static_cast<int>(seat.hand.size()) == 14 - 3 * seat.calls;
      const bool ready = !full_hand && replay::shanten(counts_of(seat.hand), seat.calls) == 0;
      if (exhaustive) tally_.ready_at_draw += ready;
      // A nine-terminals hand is shown as it stands, with its fourteenth tile.
      if (shown && !(type == "yao9") &&
          (!ready || as_ints(numbers(tag, key)) != sorted(seat.hand))) {
        fault("shown not ready");
      }
      // Only an exhaustive draw obliges ready seats to show their hands. At an abortive draw a
      // ready hand may stay hidden.
      if (exhaustive && ready && !shown) fault("ready not shown");
    }
  }

  // Both belong to the caller and must outlive the replay.
  Faults& faults_;
  Tally& tally_;
  int players_ = 4;
  bool started_ = false;
  bool over_ = false;
  int won_tile_ = -1;
  std::array<Seat, 4> seats_{};
  std::set<int> seen_;
  Taken latest_, added_kan_, kita_;
};

}  // namespace

Faults check_log(std::string_view text, Tally* tally) {
  Faults faults;
  Tally ignored;
  // A caller's tally is added to and not reset, so one tally can gather many logs. Without one the
  // counts go to a local that is dropped.
  RoundReplay(faults, tally ? *tally : ignored).game(text);
  return faults;
}

int fault_total(const Faults& faults) {
  // Adds up occurrences over all names, so a log without faults gives 0.
  return std::accumulate(faults.begin(), faults.end(), 0,
                         [](int sum, const auto& entry) { return sum + entry.second; });
}

}  // namespace loggen_test
