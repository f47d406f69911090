// Small records for the history tests.
#pragma once

#include <string>
#include <vector>

#include "history/aggregation.h"
#include "history/record.h"

namespace history_test {

// A game with a room code and placement, the rest zero.
inline history::GameRecord game(int room_code, int placement) {
  history::GameRecord record;
  record.room_code = room_code;
  record.placement = placement;
  return record;
}

// The games with file names that keep them in the order given, where they have none.
inline std::vector<history::GameRecord> in_order(std::vector<history::GameRecord> games) {
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i].path.empty()) {
      std::string number = std::to_string(i + 1);
      games[i].path = "logs/game" + std::string(6 - number.size(), '0') + number + ".mjlog";
    }
  }
  return games;
}

// The games as the walk leaves them to the history: in order and numbered.
inline history::GameList listed(std::vector<history::GameRecord> games,
                                history::RankForm form = history::RankForm::four_player) {
  history::GameList list{form, in_order(std::move(games))};
  history::order_games(list.games);
  return list;
}

}  // namespace history_test
