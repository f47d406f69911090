// Scores add up: from round to round, at every win and draw, and in the final result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "loggen/scoring.h"
#include "loggen_test_support.h"

namespace {

using loggen_test::attribute;
using loggen_test::numbers;
using loggen_test::tag_name;
using loggen_test::tags_of;

// One riichi stick of 1000 points; scores in the log are in hundreds.
constexpr long long DEPOSIT = 10;

// In an sc list, first = 0 picks the scores and first = 1 the changes.
std::vector<long long> every_other(const std::vector<long long>& values, std::size_t first) {
  std::vector<long long> picked;
  for (std::size_t i = first; i < values.size(); i += 2) picked.push_back(values[i]);
  return picked;
}

// A ron: the discarder pays the points and 300 a honba, the winner also takes the deposits.
void expect_ron_payments(std::string_view agari, const std::vector<long long>& change,
                         const std::vector<long long>& ba) {
  const auto who = static_cast<std::size_t>(numbers(agari, "who").at(0));
  const auto from = static_cast<std::size_t>(numbers(agari, "fromWho").at(0));
  // A tsumo names the winner as its own source; its split among the payers is not checked here.
  if (who == from) return;
  // Points are given in full and changes in hundreds: 7700 points with 2 honba is 77 + 6 = 83.
  const long long paid = numbers(agari, "ten").at(1) / 100 + 3 * ba.at(0);
  EXPECT_EQ(change.at(from), -paid) << agari;
  EXPECT_EQ(change.at(who), paid + DEPOSIT * ba.at(1)) << agari;
}

// Follows each seat's score through the tags and checks every place that shows it.
TEST(Scores, EveryTagAgreesWithTheRunningScore) {
  for (const auto& sample : loggen_test::sample_games()) {
    SCOPED_TRACE(sample.game.file_name);
    std::vector<long long> scores;
    long long honba = 0, sticks = 0;
    for (const auto tag : tags_of(sample.text)) {
      const auto name = tag_name(tag);
      if (name == "INIT") {
        const auto ten = numbers(tag, "ten");
        // The first INIT has nothing to be compared with; each later one must open with the scores
        // the previous round left.
        if (!scores.empty()) {
          EXPECT_EQ(ten, scores);
        }
        scores = ten;
        honba = numbers(tag, "seed").at(1);
        sticks = numbers(tag, "seed").at(2);
      } else if (name == "REACH" && attribute(tag, "step") == "2") {
        // The stick is taken off before the comparison, because the REACH tag shows the scores
        // after payment.
        scores.at(static_cast<std::size_t>(numbers(tag, "who").at(0))) -= DEPOSIT;
        ++sticks;
        EXPECT_EQ(numbers(tag, "ten"), scores);
      } else if (name == "AGARI" || name == "RYUUKYOKU") {
        const auto sc = numbers(tag, "sc");
        // The sc scores are those before the payment. For a second ron they must already include
        // the first win, which is why the changes are added after each tag.
        EXPECT_EQ(every_other(sc, 0), scores);
        const auto change = every_other(sc, 1);
        // The honba and the deposits go to the first winner; a second ron of the same
        // discard shows 0,0. A draw names them and leaves them where they are.
        const auto ba = numbers(tag, "ba");
        EXPECT_EQ(ba, (std::vector<long long>{honba, sticks}));
        const long long paid_out = std::accumulate(change.begin(), change.end(), 0LL);
        // Payments between seats cancel out, so a win's changes sum to the sticks it collects, 20
        // for two of them, and a draw's to 0.
        EXPECT_EQ(paid_out, name == "AGARI" ? DEPOSIT * sticks : 0);
        if (name == "AGARI") {
          expect_ron_payments(tag, change, ba);
          honba = 0;
          sticks = 0;
        }
        for (std::size_t seat = 0; seat < scores.size(); ++seat) scores[seat] += change[seat];
      }
    }
    // What is left on the table goes to first place.
    const auto& game = sample.game;
    const int players = game.three_player ? 3 : 4;
    // max_element returns the first of equal scores, so a tie goes to the lower seat. The range
    // ends at the number of players, which leaves the empty fourth seat out.
    const auto first = std::max_element(scores.begin(), scores.begin() + players);
    *first += DEPOSIT * sticks;
    EXPECT_EQ(std::vector<long long>(game.final_scores.begin(), game.final_scores.end()), scores);
    // Three players start with 350 each and four with 250, and the sticks left over have just been
    // handed out, so nothing is missing from the total.
    EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), 0LL), game.three_player ? 1050 : 1000);
  }
}

TEST(Scores, FinalPointsSumToZeroAndFollowThePlacement) {
  for (const auto& sample : loggen_test::sample_games()) {
    SCOPED_TRACE(sample.game.file_name);
    const auto& game = sample.game;
    const int players = game.three_player ? 3 : 4;
    long long tenths = 0;
    // Summed as whole tenths, so that rounding in the doubles cannot leave a tiny remainder.
    for (const double points : game.final_points) tenths += std::llround(points * 10);
    EXPECT_EQ(tenths, 0);
    // Higher scores never get fewer points; equal scores favour the lower seat.
    for (int a = 0; a < players; ++a) {
      for (int b = a + 1; b < players; ++b) {
        const auto score_a = game.final_scores[static_cast<std::size_t>(a)];
        const auto score_b = game.final_scores[static_cast<std::size_t>(b)];
        const auto points_a = game.final_points[static_cast<std::size_t>(a)];
        const auto points_b = game.final_points[static_cast<std::size_t>(b)];
        // With a the lower seat, one comparison covers both directions, and equal points for two
        // seats fail whatever their scores.
        EXPECT_EQ(score_a >= score_b, points_a > points_b) << a << " vs " << b;
      }
    }
    if (game.three_player) {
      // The loops above stop at the third seat, so the unused one is checked here.
      EXPECT_EQ(game.final_scores[3], 0);
      EXPECT_EQ(game.final_points[3], 0.0);
    }
  }
}

TEST(Scores, FinalPointsMatchKnownResults) {
  // Scores are in hundreds and results in tenths of a point. Each row sums to zero: in the first,
  // -200, 160 and -450 leave 490 for first place. The row of equal scores pins down the tie order
  // by seat.
  struct Case {
    std::array<int, 4> scores;
    int players;
    std::array<int, 4> tenths;
  };
  // Results as the service showed them.
  const Case cases[] = {
      {{201, 358, 52, 389}, 4, {-200, 160, -450, 490}},
      {{302, 200, 330, 168}, 4, {100, -200, 430, -330}},
      {{277, 246, 211, 266}, 4, {370, -150, -290, 70}},
      {{250, 250, 250, 250}, 4, {350, 50, -150, -250}},
      {{409, 118, 523, 0}, 3, {10, -480, 470, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loggen::final_point_tenths(c.scores, c.players), c.tenths) << c.scores[0];
  }
}

TEST(Scores, WinValuesMatchThePaymentTables) {
  struct Case {
    int han, fu;
    bool dealer, tsumo;
    int players;
    int points, limit;
  };
  // The rows sit around the rounding and the limits. 1 han 30 fu by tsumo is 500 from the dealer
  // and 300 from each of two others, 1100. 4 han 30 fu stays below the first limit at 7700, while
  // 3 han 70 fu reaches it. With three players one payer is missing, so 2 han 30 fu by tsumo is
  // 1000 + 500.
  const Case cases[] = {
      {1, 30, false, false, 4, 1000, 0},   {1, 30, false, true, 4, 1100, 0},
      {3, 20, false, true, 4, 2700, 0},    {4, 25, false, false, 4, 6400, 0},
      {1, 50, false, false, 4, 1600, 0},   {4, 30, false, false, 4, 7700, 0},
      {4, 30, false, true, 4, 7900, 0},    {4, 40, false, true, 4, 8000, 1},
      {3, 70, false, false, 4, 8000, 1},   {4, 30, true, false, 4, 11600, 0},
      {5, 30, true, false, 4, 12000, 1},   {6, 30, false, true, 4, 12000, 2},
      {8, 30, false, false, 4, 16000, 3},  {11, 30, true, false, 4, 36000, 4},
      {13, 30, false, false, 4, 32000, 5}, {2, 30, false, true, 3, 1500, 0},
      {5, 30, true, true, 3, 8000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.han << " han " << c.fu << " fu");
    const loggen::HandValue value = loggen::value_of(c.han, c.fu);
    // Seat 0 is the dealer in both kinds of win, and the ron is on seat 2, which is never the
    // winner. Honba and deposits are zero, so the points are the hand's alone.
    const int winner = c.dealer ? 0 : 1;
    const loggen::Settlement settled = c.tsumo
                                           ? loggen::settle_tsumo(value, c.players, 0, winner, 0, 0)
                                           : loggen::settle_ron(value, c.dealer, winner, 2, 0, 0);
    EXPECT_EQ(settled.points, c.points);
    EXPECT_EQ(value.limit, c.limit);
  }
}

TEST(Scores, HonbaAndDepositsGoToTheFirstWinner) {
  const loggen::HandValue value = loggen::value_of(1, 30);
  const auto ron = loggen::settle_ron(value, false, 1, 3, 2, 1);
  // In hundreds: 10 for the hand, 6 for two honba and 10 for one stick. The discarder pays only
  // the first two, and the stick comes from the table.
  EXPECT_EQ(ron.change, (std::array<int, 4>{0, 10 + 6 + 10, 0, -(10 + 6)}));
  const auto tsumo = loggen::settle_tsumo(value, 4, 0, 1, 1, 2);
  // One honba adds 1 to each payer's share: the dealer pays 5 + 1, the others 3 + 1. The winner
  // gets these 14 and 20 for two sticks.
  EXPECT_EQ(tsumo.change, (std::array<int, 4>{-6, 6 + 4 + 4 + 20, -4, -4}));
}

TEST(Scores, WinsLookLikeTheService) {
  for (const auto& sample : loggen_test::sample_games()) {
    for (const auto tag : tags_of(sample.text)) {
      if (tag_name(tag) != "AGARI") continue;
      const auto ten = numbers(tag, "ten");
      const auto yaku = numbers(tag, "yaku");
      long long han = 0;
      for (std::size_t i = 1; i < yaku.size(); i += 2) han += yaku[i];
      SCOPED_TRACE(std::string(tag));
      // 25 fu is the fixed value of seven pairs; other hands are rounded to tens.
      EXPECT_TRUE(ten.at(0) == 25 || (ten.at(0) >= 20 && ten.at(0) <= 110 && ten.at(0) % 10 == 0));
      // Both ways to the top limit are needed: a yakuman may list no yaku, which leaves han at 0,
      // while 13 counted han have no yakuman attribute.
      EXPECT_EQ(ten.at(2) == 5, han >= 13 || attribute(tag, "yakuman").has_value());
      EXPECT_EQ(yaku.size() % 2, 0u);
    }
  }
}

}  // namespace
