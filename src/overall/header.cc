/*
 * Reads ranks, ratings and final points from a game's log text and works out the player's place
 * from the points. read_header stops at the first attribute that fails and returns its error code
 * instead of a filled header. placement takes its seat count from header_seats as the reading
 * does, so it compares only seats that were read.
 */
#include "overall/header.h"

#include <string_view>

#include "gamelog/attributes.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"

namespace overall {
namespace {

using gamelog::ErrorCode;
using gamelog::Groups;

// Converts the groups of the seats that the header reads, and the player's own. A seat's
// value is the last of its `stride` groups.
template <typename Value, std::size_t N, typename Convert>
std::optional<std::array<Value, 4>> seat_values(const Groups<N>& groups, int seats, int player_seat,
                                                int stride, Convert convert) {
  std::array<Value, 4> values{};
  for (int seat = 0; seat < 4; ++seat) {
    // With three seats, seat 3 is passed over unless it is the player's own, so an unreadable
    // value there does not reject the game; its entry stays 0.
    if (seat >= seats && seat != player_seat) continue;
    // With stride 2, seat 1 takes group 3, the second of its pair; with stride 1 the group index
    // is the seat.
    const auto value = convert(groups[static_cast<std::size_t>(stride * seat + stride - 1)]);
    if (!value) return std::nullopt;
    values[static_cast<std::size_t>(seat)] = *value;
  }
  return values;
}

}  // namespace

int header_seats(gamelog::PlayerFilter players) {
  return players == gamelog::PlayerFilter::four ? 4 : 3;
}

int placement(const GameHeader& header, int player_seat, gamelog::PlayerFilter players) {
  const double own_points = header.points[player_seat];
  int place = 1;
  for (int seat = 0; seat < header_seats(players); ++seat) {
    // Strictly more, so equal points share the better place: 40, 30, 30, 0 give places 1, 2, 2, 4.
    if (header.points[seat] > own_points) ++place;
  }
  return place;
}

HeaderReading read_header(const gamelog::GameInput& game, gamelog::PlayerFilter players) {
  const std::string_view text = game.log_text;
  const int seats = header_seats(players);
  const int me = game.player_seat;
  HeaderReading reading;

  Groups<4> dan_groups;
  std::optional<std::array<std::int64_t, 4>> ranks;
  if (gamelog::search(gamelog::RE_DAN, text, dan_groups)) {
    ranks = seat_values<std::int64_t>(dan_groups, seats, me, 1, gamelog::to_int);
  }
  // Empty both when the pattern was not found and when a needed seat's value did not convert.
  if (!ranks) {
    reading.skipped = ErrorCode::E1_4;
    return reading;
  }

  Groups<4> rate_groups;
  std::optional<std::array<double, 4>> rates;
  if (gamelog::search(gamelog::RE_RATE, text, rate_groups)) {
    rates = seat_values<double>(rate_groups, seats, me, 1, gamelog::to_fraction);
  }
  if (!rates) {
    reading.skipped = ErrorCode::E1_5;
    return reading;
  }

  Groups<8> owari_groups;
  std::optional<std::array<double, 4>> points;
  if (gamelog::search(gamelog::RE_OWARI, text, owari_groups)) {
    points = seat_values<double>(owari_groups, seats, me, 2, gamelog::to_fraction);
  }
  if (!points) {
    reading.skipped = ErrorCode::E1_6;
    return reading;
  }

  reading.header = {*ranks, *rates, *points};
  return reading;
}

}  // namespace overall
