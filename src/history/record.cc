/*
 * Puts game records in order, numbers and dates them, and names the room and length behind a room
 * code. Numbering follows the sort, since a game's number is its place in that order.
 */
#include "history/record.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace history {

void order_games(std::vector<GameRecord>& games) {
  // std::string_view compares bytes as unsigned values, as the order asks.
  std::stable_sort(games.begin(), games.end(), [](const GameRecord& a, const GameRecord& b) {
    // The file name decides before the folder: b/1 comes before a/2. Records with equal paths keep
    // their incoming order.
    return std::tuple(gamelog::file_name_of(a.path), std::string_view(a.path)) <
           std::tuple(gamelog::file_name_of(b.path), std::string_view(b.path));
  });
  std::int64_t n = 0;
  for (GameRecord& game : games) {
    game.n = ++n;
    game.date = gamelog::game_date(game.path);
  }
}

std::string_view room_text(int room_code) {
  constexpr std::array<std::string_view, 4> ROOMS = {"鳳凰", "特上", "上級", "一般"};
  if (room_code < 0 || room_code >= 8) return "その他";
  // Codes pair up by halving: 4 and 5 both give index 2, 上級.
  return ROOMS[static_cast<std::size_t>(room_code / 2)];
}

std::string_view length_text(int room_code) {
  if (room_code < 0 || room_code >= 8) return "";
  return room_code % 2 == 0 ? "東南" : "東風";
}

}  // namespace history
