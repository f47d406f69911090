#include "overall/rank.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

namespace {

using overall::Counters;

// Games by room code and placement (1st to 4th).
struct Placements {
  std::size_t room;
  std::array<std::int64_t, 4> counts;
};

Counters with_placements(std::initializer_list<Placements> rooms) {
  Counters c;
  for (const Placements& p : rooms) {
    c.placements_by_room[0][p.room] += p.counts[0];
    c.placements_by_room[1][p.room] += p.counts[1];
    c.placements_by_room[2][p.room] += p.counts[2];
    c.placements_by_room[3][p.room] += p.counts[3];
    c.placements[0] += p.counts[0];
    c.placements[1] += p.counts[1];
    c.placements[2] += p.counts[2];
    c.placements[3] += p.counts[3];
    c.games += p.counts[0] + p.counts[1] + p.counts[2] + p.counts[3];
  }
  return c;
}

TEST(StableRank, FromPlacementsByRoom) {
  struct Case {
    gamelog::PlayerFilter players;
    Counters counters;
    const char* text;
  };
  const Case cases[] = {
      {gamelog::PlayerFilter::four, with_placements({{0, {2, 3, 3, 2}}}), "八段.50"},
      {gamelog::PlayerFilter::four, with_placements({{6, {3, 3, 2, 2}}}), "二段.50"},
      {gamelog::PlayerFilter::four, with_placements({{6, {0, 0, 0, 5}}}), "３級.00"},
      {gamelog::PlayerFilter::four, with_placements({{0, {0, 0, 0, 1}}, {1, {1, 0, 0, 0}}}),
       "二段.40"},
      {gamelog::PlayerFilter::four, with_placements({{0, {3, 3, 2, 2}}}), "11段.50"},
      {gamelog::PlayerFilter::three, with_placements({{0, {3, 4, 3, 0}}}), "七段.00"},
      {gamelog::PlayerFilter::four, with_placements({{0, {1, 0, 0, 1}}}), "四段.00"},
      {gamelog::PlayerFilter::four, with_placements({{0, {1, 0, 0, 1}}, {8, {0, 2, 0, 0}}}),
       "八段.00"},
      // Between -1 and 0 the title is that of the absolute value; a tie rounds to even.
      {gamelog::PlayerFilter::four, with_placements({{0, {0, 1, 0, 2}}}), "１級.50"},
      {gamelog::PlayerFilter::four, with_placements({{0, {0, 1, 1, 2}}, {8, {1, 0, 0, 0}}}),
       "１級.62"},
      // Below the table of titles: the dan number itself.
      {gamelog::PlayerFilter::four, with_placements({{1, {0, 0, 0, 4}}, {8, {21, 0, 0, 0}}}),
       "-12段.50"},
      {gamelog::PlayerFilter::four, with_placements({{8, {3, 1, 0, 2}}}), "---"},
      {gamelog::PlayerFilter::three, with_placements({{8, {1, 1, 1, 0}}}), "---"},
      {gamelog::PlayerFilter::four, with_placements({{0, {1, 1, 1, 0}}, {8, {0, 0, 0, 4}}}),
       "∞段.00"},
      {gamelog::PlayerFilter::three, with_placements({{0, {1, 1, 0, 0}}}), "∞段.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overall::stable_rank_text(c.counters, c.players), c.text) << c.text;
  }
}

// The number behind the text, which the history's rolling windows, sides and
// resamples show: nothing for "---", +∞ for "∞段.00".
TEST(StableDan, NumberBehindTheText) {
  using overall::RankForm;
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    RankForm form;
    Counters counters;
    std::optional<double> value;
  };
  const Case cases[] = {
      {RankForm::four_player, with_placements({{0, {2, 3, 3, 2}}}), 8.5},
      {RankForm::four_player, with_placements({{6, {0, 0, 0, 5}}}), -2.0},
      {RankForm::four_player, with_placements({{0, {0, 0, 0, 1}}, {1, {1, 0, 0, 0}}}), 2.4},
      {RankForm::three_player, with_placements({{0, {3, 4, 3, 0}}}), 7.0},
      {RankForm::four_player, with_placements({{0, {1, 0, 0, 1}}, {8, {0, 2, 0, 0}}}), 8.0},
      // The report shows "１級.50" for this one, as for +0.5.
      {RankForm::four_player, with_placements({{0, {0, 1, 0, 2}}}), -0.5},
      {RankForm::four_player, with_placements({{8, {3, 1, 0, 2}}}), std::nullopt},
      {RankForm::three_player, with_placements({{8, {1, 1, 1, 0}}}), std::nullopt},
      {RankForm::four_player, with_placements({}), std::nullopt},
      {RankForm::four_player, with_placements({{0, {1, 1, 1, 0}}, {8, {0, 0, 0, 4}}}), inf},
      {RankForm::three_player, with_placements({{0, {1, 1, 0, 0}}}), inf},
      // Three players: 4th places count as games, nowhere else.
      {RankForm::three_player, with_placements({{0, {1, 0, 1, 2}}}), 14.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overall::stable_dan(c.counters.placements_by_room, c.form), c.value);
  }
}

TEST(StableRank, ATextOfElevenBelowElevenIsTheTopTitle) {
  // The stable rank is a hair below 11.0: its text reads 11.00, but it keeps the title form.
  const Counters c = with_placements({{1, {0, 3, 0, 2}}, {8, {17, 0, 0, 0}}});
  EXPECT_EQ(overall::stable_rank_text(c, gamelog::PlayerFilter::four), "天鳳.00");
}

TEST(OpponentsRank, TitleOrDanNumber) {
  struct Case {
    std::int64_t opponents_rank_sum;
    std::int64_t games;
    int opponents;
    const char* text;
  };
  const Case cases[] = {
      {4641, 100, 3, "六段.47"},  // 15.47
      {57, 2, 3, "１級.50"},      // 9.5
      {639, 10, 3, "12段.30"},    // 21.3
      {0, 5, 2, "新人.00"},      {40, 1, 2, "天鳳.00"},
  };
  for (const Case& c : cases) {
    Counters counters;
    counters.opponents_rank_sum = c.opponents_rank_sum;
    counters.games = c.games;
    EXPECT_EQ(overall::opponents_rank_text(counters, c.opponents), c.text);
  }
}

// Titles for the indexes of the table, the dan number beyond it.
TEST(RankTitle, TitleOrDanNumber) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "新人"},  {1, "９級"},  {9, "１級"},  {10, "初段"},  {19, "十段"},
      {20, "天鳳"}, {21, "12段"}, {35, "26段"}, {-1, "-10段"},
  };
  for (const auto& [index, text] : cases) EXPECT_EQ(overall::rank_title(index), text) << index;
}

}  // namespace
