#include "hands/tally.h"

#include <optional>
#include <string_view>

#include "gamelog/numbers.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"
#include "gamelog/tags.h"
#include "gamelog/yaku_list.h"

namespace hands {
namespace {

using gamelog::ErrorCode;
using gamelog::Groups;

constexpr std::int32_t YAKUMAN_LIMIT = 5;
constexpr std::int32_t COUNTED_YAKUMAN = 99;
constexpr std::int32_t NO_CODE = 999;

bool is_dora(std::int32_t code) {
  return code >= 52 && code <= 54;
}

class GameTally {
 public:
  GameTally(const gamelog::GameInput& game, GameResult& result)
      : game_(game), result_(result), c_(result.counters) {}

  void run() {
    gamelog::for_each_tag(game_.log_text, [this](const gamelog::Tag& tag) {
      if (tag.has_element(gamelog::RE_AGARI)) take(tag.text);
    });
  }

 private:
  // A win: the player's own counts.
  void take(std::string_view tag) {
    if (!gamelog::contains(tag, gamelog::RE_WHO[static_cast<std::size_t>(game_.whoami)])) return;
    ++c_.sum_agari_cnt;

    Groups<3> ten;
    std::optional<std::int32_t> ten1;
    std::optional<std::int32_t> ten3;
    if (gamelog::search(gamelog::RE_TEN, tag, ten)) {
      ten1 = gamelog::to_int(ten[0]);
      ten3 = gamelog::to_int(ten[2]);
    }
    if (!ten1 || !ten3) return error(ErrorCode::E4_1);

    if (*ten3 == YAKUMAN_LIMIT) {
      ++c_.sum_agari_rank5;
      Groups<1> yakuman;
      if (gamelog::search(gamelog::RE_YAKUMAN, tag, yakuman) &&
          gamelog::is_valid_list(yakuman[0])) {
        // A declared yakuman: every listed code counts, and nothing more of the win.
        gamelog::for_each_list_item(
            yakuman[0], [this](std::size_t, std::int32_t code) { ++c_.sum_agari_yaku[code]; });
        return;
      }
      // A counted yakuman (a damaged yakuman list counts as none) goes on like any other win.
      ++c_.sum_agari_yaku[COUNTED_YAKUMAN];
    }

    Groups<1> yaku;
    if (!gamelog::search(gamelog::RE_YAKU, tag, yaku) || !gamelog::is_valid_list(yaku[0])) {
      return error(ErrorCode::E4_3);
    }
    std::int64_t han = 0;
    std::int32_t code = NO_CODE;
    gamelog::for_each_list_item(yaku[0], [&](std::size_t number, std::int32_t piece) {
      if (number % 2 == 1) {
        code = piece;
        if (!is_dora(code)) ++c_.sum_agari_yaku[code];
      } else {
        han += piece;
        if (is_dora(code)) c_.sum_agari_yaku[code] += piece;
      }
    });
    classify(han, *ten1);
  }

  // The tests run in this order; the first that holds applies.
  void classify(std::int64_t han, std::int32_t fu) {
    if (han == 3) {
      ++c_.sum_agari_3han;
      ++(fu >= 60 ? c_.sum_agari_rank1 : c_.sum_agari_rank0);
    } else if (han == 2) {
      ++c_.sum_agari_2han;
      ++c_.sum_agari_rank0;
    } else if (han == 4) {
      ++(fu >= 30 ? c_.sum_agari_rank1 : c_.sum_agari_rank0);
    } else if (han == 1) {
      ++c_.sum_agari_1han;
      ++c_.sum_agari_rank0;
    } else if (han < 6) {
      ++c_.sum_agari_rank1;
    } else if (han < 8) {
      ++c_.sum_agari_rank2;
    } else if (han < 11) {
      ++c_.sum_agari_rank3;
    } else if (han < 13) {
      ++c_.sum_agari_rank4;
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
      &Counters::sum_game_cnt,    &Counters::sum_agari_cnt,   &Counters::sum_agari_1han,
      &Counters::sum_agari_2han,  &Counters::sum_agari_3han,  &Counters::sum_agari_rank0,
      &Counters::sum_agari_rank1, &Counters::sum_agari_rank2, &Counters::sum_agari_rank3,
      &Counters::sum_agari_rank4, &Counters::sum_agari_rank5,
  };
  for (const auto scalar : SCALARS) total.*scalar += game.*scalar;
  for (const auto& [code, count] : game.sum_agari_yaku) total.sum_agari_yaku[code] += count;
}

}  // namespace hands
