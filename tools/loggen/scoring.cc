/*
 * Turns han and fu into base points, those into signed score changes per seat, and the last scores
 * of a game into places and final points. The result of value_of or yakuman_value feeds settle_ron
 * or settle_tsumo; draws have their own functions. Nothing here keeps state. Base points and
 * Settlement::points are in single points, every score change in hundreds.
 */
#include "loggen/scoring.h"

#include <algorithm>
#include <numeric>

namespace loggen {
namespace {

constexpr int MANGAN_BASIC = 2000;
constexpr int YAKUMAN_BASIC = 8000;
constexpr int HONBA_RON = 3;      // 300 points per honba from the discarder
constexpr int MANGAN_SHARE = 20;  // a non-dealer's share of a mangan tsumo

int in_hundreds(int points) {
  return (points + 99) / 100;
}  // rounded up to 100 points

// Rounds the magnitude and puts the sign back, so gains and losses round alike: 256 gives 26, 255
// gives 25 and -255 gives -25.
int rounded_thousands(int hundreds) {
  const int magnitude = hundreds < 0 ? -hundreds : hundreds;
  const int thousands = magnitude / 10 + (magnitude % 10 >= 6 ? 1 : 0);
  return hundreds < 0 ? -thousands : thousands;
}

}  // namespace

HandValue value_of(int han, int fu) {
  if (han >= 13) return {YAKUMAN_BASIC, LIMIT_YAKUMAN};
  if (han >= 11) return {MANGAN_BASIC * 3, 4};
  if (han >= 8) return {MANGAN_BASIC * 2, 3};
  if (han >= 6) return {MANGAN_BASIC * 3 / 2, 2};
  // Each han doubles the fu: 3 han 30 fu is 30 << 5 = 960. 4 han 40 fu reaches 2560 and is capped
  // at mangan below, while 4 han 30 fu stays at 1920.
  const int basic = fu << (han + 2);
  if (han >= 5 || basic >= MANGAN_BASIC) return {MANGAN_BASIC, 1};
  return {basic, 0};
}

HandValue yakuman_value(int count) {
  return {YAKUMAN_BASIC * count, LIMIT_YAKUMAN};
}

Settlement settle_ron(const HandValue& value, bool dealer_wins, int winner, int discarder,
                      int honba, int sticks) {
  Settlement result;
  // One payer, so one rounding: 960 * 4 = 3840 becomes 39, or 3900 points.
  const int paid = in_hundreds(value.basic * (dealer_wins ? 6 : 4));
  result.points = paid * 100;
  result.change[static_cast<std::size_t>(discarder)] = -(paid + HONBA_RON * honba);
  result.change[static_cast<std::size_t>(winner)] =
      paid + HONBA_RON * honba + RIICHI_DEPOSIT * sticks;
  return result;
}

Settlement settle_tsumo(const HandValue& value, int players, int dealer, int winner, int honba,
                        int sticks) {
  Settlement result;
  int received = 0;
  for (int seat = 0; seat < players; ++seat) {
    if (seat == winner) continue;
    const bool doubled = winner == dealer || seat == dealer;
    // Each payer's share is rounded up separately. With base 960 and a non-dealer winning among
    // four, the shares are 10, 10 and 20, or 4000 points.
    const int share = in_hundreds(value.basic * (doubled ? 2 : 1));
    result.points += share * 100;
    result.change[static_cast<std::size_t>(seat)] = -(share + honba);
    received += share + honba;
  }
  // The deposits come from the table, so the changes add up to them and not to 0.
  result.change[static_cast<std::size_t>(winner)] = received + RIICHI_DEPOSIT * sticks;
  return result;
}

std::array<int, 4> noten_payments(int players, const std::array<bool, 4>& tenpai) {
  std::array<int, 4> change{};
  const int ready = static_cast<int>(std::count(tenpai.begin(), tenpai.begin() + players, true));
  // Also keeps both divisions below from dividing by zero.
  if (ready == 0 || ready == players) return change;
  const int pool = players == 4 ? 30 : 20;
  for (int seat = 0; seat < players; ++seat) {
    // The pools divide exactly for every split that gets here, so the changes sum to 0: one ready
    // seat of four gets 30 and the others pay 10 each.
    change[static_cast<std::size_t>(seat)] =
        tenpai[static_cast<std::size_t>(seat)] ? pool / ready : -pool / (players - ready);
  }
  return change;
}

std::array<int, 4> nagashi_payments(int players, int dealer, int seat) {
  std::array<int, 4> change{};
  for (int other = 0; other < players; ++other) {
    if (other == seat) continue;
    const bool doubled = seat == dealer || other == dealer;
    const int share = doubled ? 2 * MANGAN_SHARE : MANGAN_SHARE;
    change[static_cast<std::size_t>(other)] = -share;
    change[static_cast<std::size_t>(seat)] += share;
  }
  return change;
}

std::array<int, 4> placement_order(const std::array<int, 4>& scores, int players) {
  std::array<int, 4> order{0, 1, 2, 3};
  std::stable_sort(order.begin(), order.begin() + players, [&](int a, int b) {
    return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
  });
  return order;
}

std::array<int, 4> final_point_tenths(const std::array<int, 4>& scores, int players) {
  const std::array<int, 4> order = placement_order(scores, players);
  const int return_score = players == 4 ? 300 : 400;
  const std::array<int, 4> uma =
      players == 4 ? std::array<int, 4>{0, 10, -10, -20} : std::array<int, 4>{0, 0, -20, 0};
  std::array<int, 4> points{};
  for (int place = 1; place < players; ++place) {
    const int seat = order[static_cast<std::size_t>(place)];
    points[static_cast<std::size_t>(seat)] =
        10 * (rounded_thousands(scores[static_cast<std::size_t>(seat)] - return_score) +
              uma[static_cast<std::size_t>(place)]);
  }
  // First place's entry is still 0 here, so the sum covers only the others. Scores 420, 310, 180,
  // 90 give them 110, -220 and -410, leaving 520.
  points[static_cast<std::size_t>(order[0])] = -std::accumulate(points.begin(), points.end(), 0);
  return points;
}

}  // namespace loggen
