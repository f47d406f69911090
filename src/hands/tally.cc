#include "hands/tally.h"

#include <optional>
#include <string_view>

#include "gamelog/attributes.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"
#include "gamelog/tags.h"
#include "gamelog/win_tag.h"

namespace hands {
namespace {

using gamelog::ErrorCode;
using gamelog::Groups;

class GameTally {
 public:
  GameTally(const gamelog::GameInput& game, GameResult& result)
      : game_(game), result_(result), c_(result.counters) {}

  void run() {
    gamelog::for_each_tag(game_.log_text, [this](const gamelog::Tag& tag) {
      if (tag.has_element(gamelog::WIN_TAG)) take(tag.text);
    });
  }

 private:
  // A win: the player's own counts.
  void take(std::string_view tag) {
    const auto seat = static_cast<std::size_t>(game_.player_seat);
    if (!gamelog::contains(tag, gamelog::WHO_SEAT_TEXTS[seat])) return;
    ++c_.wins;

    const gamelog::HandValue value = gamelog::find_hand_value(tag);
    if (!value.fu || !value.limit) return error(ErrorCode::E4_1);

    if (*value.limit == gamelog::LIMIT_YAKUMAN) {
      ++c_.yakuman_wins;
      Groups<1> yakuman;
      if (gamelog::search(gamelog::RE_YAKUMAN, tag, yakuman)) {
        // A declared yakuman: every listed code counts, and nothing more of the
        // win. A list that cannot be read still makes the win a declared one,
        // not a counted one: none of its codes count, and no yaku list is read.
        if (!gamelog::is_valid_list(yakuman[0])) return error(ErrorCode::E4_3);
        gamelog::for_each_list_item(
            yakuman[0], [this](std::size_t, std::int32_t code) { ++c_.yaku_counts[code]; });
        return;
      }
      // A counted yakuman goes on like any other win.
      ++c_.yaku_counts[gamelog::YAKU_COUNTED_YAKUMAN];
    }

    Groups<1> yaku;
    if (!gamelog::search(gamelog::RE_YAKU, tag, yaku) || !gamelog::is_valid_list(yaku[0])) {
      return error(ErrorCode::E4_3);
    }
    std::int64_t han_sum = 0;
    gamelog::for_each_yaku(yaku[0], [&](std::int32_t code, std::optional<std::int32_t> han) {
      if (!gamelog::is_dora(code)) ++c_.yaku_counts[code];
      if (!han) return;
      han_sum += *han;
      if (gamelog::is_dora(code)) c_.yaku_counts[code] += *han;
    });
    classify(han_sum, *value.fu);
  }

  // The tests run in this order; the first that holds applies.
  void classify(std::int64_t han, std::int32_t fu) {
    if (han == 3) {
      ++c_.three_han_wins;
      ++(fu >= 60 ? c_.mangan_wins : c_.below_mangan_wins);
    } else if (han == 2) {
      ++c_.two_han_wins;
      ++c_.below_mangan_wins;
    } else if (han == 4) {
      ++(fu >= 30 ? c_.mangan_wins : c_.below_mangan_wins);
    } else if (han == 1) {
      ++c_.one_han_wins;
      ++c_.below_mangan_wins;
    } else if (han < 6) {
      ++c_.mangan_wins;
    } else if (han < 8) {
      ++c_.haneman_wins;
    } else if (han < 11) {
      ++c_.baiman_wins;
    } else if (han < 13) {
      ++c_.sanbaiman_wins;
    }
  }

  void error(ErrorCode code) { result_.errors.push_back(code); }

  const gamelog::GameInput& game_;
  GameResult& result_;
  Counters& c_;
};

}  // namespace

GameResult tally_game(const gamelog::GameInput& game) {
  GameResult result;
  GameTally(game, result).run();
  return result;
}

void add_counters(Counters& total, const Counters& game) {
  constexpr std::int64_t Counters::*SCALARS[] = {
      &Counters::games,          &Counters::wins,           &Counters::one_han_wins,
      &Counters::two_han_wins,   &Counters::three_han_wins, &Counters::below_mangan_wins,
      &Counters::mangan_wins,    &Counters::haneman_wins,   &Counters::baiman_wins,
      &Counters::sanbaiman_wins, &Counters::yakuman_wins,
  };
  // Every counter is added exactly once: one added to the struct without a
  // place in the list changes its size and stops the build here.
  static_assert(sizeof(Counters) ==
                sizeof(std::int64_t) * std::size(SCALARS) + sizeof(Counters::yaku_counts));
  for (const auto scalar : SCALARS) total.*scalar += game.*scalar;
  for (const auto& [code, count] : game.yaku_counts) total.yaku_counts[code] += count;
}

}  // namespace hands
