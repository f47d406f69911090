#include "overall/rank.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "report/format.h"

namespace overall {

const std::array<std::string_view, 21> RANK_TITLES = {
    "新人", "９級", "８級", "７級", "６級", "５級", "４級", "３級", "２級", "１級", "初段",
    "二段", "三段", "四段", "五段", "六段", "七段", "八段", "九段", "十段", "天鳳",
};

const std::array<std::array<int, 3>, 8> FOUR_PLAYER_RANK_POINTS = {{
    {90, 45, 0},
    {60, 30, 0},
    {75, 30, 0},
    {50, 20, 0},
    {60, 15, 0},
    {40, 10, 0},
    {30, 15, 0},
    {20, 10, 0},
}};

const std::array<std::array<int, 2>, 8> THREE_PLAYER_RANK_POINTS = {{
    {135, 0},
    {90, 0},
    {105, 0},
    {70, 0},
    {75, 0},
    {50, 0},
    {45, 0},
    {30, 0},
}};

namespace {

constexpr double TOP_TITLE_DAN = 11.0;  // 天鳳
constexpr auto OTHER_LOBBY = static_cast<std::size_t>(gamelog::OTHER_LOBBY_ROOM);

// A value written with two decimals and cut at its point.
struct TwoDecimals {
  std::string integer_part;  // with its "-", if any
  std::string fraction;
  std::int64_t integer() const {
    std::int64_t value = 0;
    std::from_chars(integer_part.data(), integer_part.data() + integer_part.size(), value);
    return value;
  }
};

TwoDecimals two_decimals(double value) {
  const std::string text = report::fixed_text(value, 2);
  const std::size_t point = text.find('.');
  return {text.substr(0, point), text.substr(point + 1)};
}

bool has_title(std::int64_t index) {
  return index >= 0 && index < static_cast<std::int64_t>(RANK_TITLES.size());
}

// "七段.25": the title of an index of RANK_TITLES, then the fraction digits.
std::string title_form(std::int64_t index, const TwoDecimals& parts) {
  return std::string(RANK_TITLES[static_cast<std::size_t>(index)]) + "." + parts.fraction;
}

// "11段.50": a dan number, then the fraction digits.
std::string dan_form(std::string_view dan_number, const TwoDecimals& parts) {
  return std::string(dan_number) + "段." + parts.fraction;
}

}  // namespace

RankForm rank_form(gamelog::PlayerFilter players) {
  return players == gamelog::PlayerFilter::four ? RankForm::four_player : RankForm::three_player;
}

std::optional<double> stable_dan(const std::array<PerRoom, 4>& by_room, RankForm form) {
  const bool four = form == RankForm::four_player;
  // The last place: 4th with four players, 3rd with three. The three-player
  // form leaves 4th places out of everything but the number of games.
  const std::size_t last = four ? 3 : 2;
  const PerRoom& last_by_room = by_room[last];

  std::int64_t games = 0;
  for (const PerRoom& rooms : by_room) {
    for (const std::int64_t count : rooms) games += count;
  }
  std::int64_t other_lobby_games = 0;
  for (std::size_t place = 0; place <= last; ++place) {
    other_lobby_games += by_room[place][OTHER_LOBBY];
  }
  if (games == other_lobby_games) return std::nullopt;
  std::int64_t last_places = 0;
  for (std::size_t room = 0; room < OTHER_LOBBY; ++room) last_places += last_by_room[room];
  if (last_places <= 0) return std::numeric_limits<double>::infinity();

  std::int64_t rank_points = 0;     // won by the placements, lost at last places' fixed points
  std::int64_t weighted_games = 0;  // each game by the weight of its length
  for (std::size_t room = 0; room < OTHER_LOBBY; ++room) {
    std::int64_t room_games = by_room[0][room] + by_room[1][room] + last_by_room[room];
    if (four) {
      rank_points += by_room[0][room] * FOUR_PLAYER_RANK_POINTS[room][0] +
                     by_room[1][room] * FOUR_PLAYER_RANK_POINTS[room][1] +
                     by_room[2][room] * FOUR_PLAYER_RANK_POINTS[room][2];
      room_games += by_room[2][room];
    } else {
      rank_points += by_room[0][room] * THREE_PLAYER_RANK_POINTS[room][0] +
                     by_room[1][room] * THREE_PLAYER_RANK_POINTS[room][1];
    }
    const bool east_only = gamelog::is_east_only_room(static_cast<int>(room));
    rank_points += last_by_room[room] *
                   (east_only ? LAST_PLACE_POINTS_EAST_ONLY : LAST_PLACE_POINTS_EAST_SOUTH);
    weighted_games += (east_only ? GAME_WEIGHT_EAST_ONLY : GAME_WEIGHT_EAST_SOUTH) * room_games;
  }
  // Rank points per last place, over the average game weight: a dan number.
  return (static_cast<double>(rank_points) / static_cast<double>(last_places)) /
         (static_cast<double>(weighted_games) / static_cast<double>(games));
}

std::string rank_title(std::int64_t index) {
  if (has_title(index)) return std::string(RANK_TITLES[static_cast<std::size_t>(index)]);
  return report::integer_text(index - (FIRST_DAN_INDEX - 1)) + "段";
}

std::string stable_rank_text(const Counters& c, gamelog::PlayerFilter players) {
  const std::optional<double> stable_dan_number =
      stable_dan(c.placements_by_room, rank_form(players));
  if (!stable_dan_number) return "---";
  if (std::isinf(*stable_dan_number)) return "∞段.00";

  // From the dan of the top title on, and below the titles, the number itself is shown.
  const TwoDecimals parts = two_decimals(*stable_dan_number);
  const std::int64_t title_index = parts.integer() + FIRST_DAN_INDEX - 1;
  if (*stable_dan_number >= TOP_TITLE_DAN || !has_title(title_index)) {
    return dan_form(parts.integer_part, parts);
  }
  return title_form(title_index, parts);
}

std::string opponents_rank_text(const Counters& c, int opponents) {
  const double average = static_cast<double>(c.opponents_rank_sum) / static_cast<double>(c.games) /
                         static_cast<double>(opponents);
  // The log's ranks are indexes of RANK_TITLES already.
  const TwoDecimals parts = two_decimals(average);
  const std::int64_t title_index = parts.integer();
  if (has_title(title_index)) return title_form(title_index, parts);
  return dan_form(report::integer_text(title_index - (FIRST_DAN_INDEX - 1)), parts);
}

}  // namespace overall
