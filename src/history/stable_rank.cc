#include "history/stable_rank.h"

#include <limits>

#include "overall/rank.h"

namespace history {

RankForm rank_form(std::int64_t players_filter) {
  return players_filter == 1 ? RankForm::four_player : RankForm::three_player;
}

std::optional<double> stable_rank(const PlacementCounts& counts, RankForm form) {
  constexpr std::size_t OTHER_LOBBY = ROOM_CODES - 1;
  const auto& by_place = counts.by_place;
  const bool four = form == RankForm::four_player;
  // The last place: 4th with four players, 3rd with three. The three-player
  // form leaves 4th places out of everything but the number of games.
  const std::size_t last = four ? 3 : 2;

  std::int64_t games = 0;
  for (const auto& rooms : by_place) {
    for (const std::int64_t count : rooms) games += count;
  }
  std::int64_t other_lobby_games = 0;
  for (std::size_t place = 0; place <= last; ++place) {
    other_lobby_games += by_place[place][OTHER_LOBBY];
  }
  if (games == other_lobby_games) return std::nullopt;
  std::int64_t last_places = 0;
  for (std::size_t room = 0; room < OTHER_LOBBY; ++room) last_places += by_place[last][room];
  if (last_places <= 0) return std::numeric_limits<double>::infinity();

  std::int64_t rank_points = 0;
  std::int64_t weighted_games = 0;
  for (std::size_t room = 0; room < OTHER_LOBBY; ++room) {
    std::int64_t room_games = 0;
    for (std::size_t place = 0; place < last; ++place) {
      const std::int64_t count = by_place[place][room];
      rank_points +=
          count * (four ? overall::TENHO_RANK[room][place] : overall::TENHO_RANK2[room][place]);
      room_games += count;
    }
    room_games += by_place[last][room];
    const bool east_only = room % 2 == 1;
    rank_points += by_place[last][room] *
                   (east_only ? overall::TENHO_BASE_MINUS_PT2 : overall::TENHO_BASE_MINUS_PT);
    weighted_games +=
        (east_only ? overall::TENHO_DAN_MINUS_PT2 : overall::TENHO_DAN_MINUS_PT1) * room_games;
  }
  // Rank points per last place, over the average weight per game, every game counted.
  return (static_cast<double>(rank_points) / static_cast<double>(last_places)) /
         (static_cast<double>(weighted_games) / static_cast<double>(games));
}

}  // namespace history
