#include "history/record.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

namespace history {

void order_games(std::vector<GameRecord>& games) {
  // Each game's file name found once, not at every comparison; the index
  // keeps games of equal keys in their order. std::string_view compares
  // bytes as unsigned values, as the order asks.
  struct Key {
    std::string_view file_name;
    std::string_view path;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(games.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    keys.push_back({gamelog::file_name_of(games[i].path), games[i].path, i});
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.file_name, a.path, a.index) < std::tie(b.file_name, b.path, b.index);
  });
  std::vector<GameRecord> ordered;
  ordered.reserve(games.size());
  for (const Key& key : keys) ordered.push_back(std::move(games[key.index]));
  games = std::move(ordered);
  std::int64_t n = 0;
  for (GameRecord& game : games) {
    game.n = ++n;
    game.date = gamelog::game_date(game.path);
  }
}

std::string_view room_text(int room_code) {
  constexpr std::array<std::string_view, 4> ROOMS = {"鳳凰", "特上", "上級", "一般"};
  if (room_code < 0 || room_code >= 8) return "その他";
  return ROOMS[static_cast<std::size_t>(room_code / 2)];
}

std::string_view length_text(int room_code) {
  if (room_code < 0 || room_code >= 8) return "";
  return room_code % 2 == 0 ? "東南" : "東風";
}

}  // namespace history
