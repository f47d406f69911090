#include "history/record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

namespace history {

namespace {

// The first eight bytes from `at` of `text` as a number that orders as the
// bytes do, missing bytes as zeros.
std::uint64_t ordering_word(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  for (std::size_t i = at; i < at + 8; ++i) {
    word = word << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  }
  return word;
}

// A game's place in the order. The words, from the first sixteen bytes of
// the file name, settle nearly every comparison: where they differ, the
// first byte that differs lies among them (a missing byte, as zero, is below
// any other), and where they agree the whole texts decide.
struct Key {
  std::array<std::uint64_t, 2> words;
  std::string_view file_name;
  std::string_view path;
  std::size_t index;

  bool operator<(const Key& other) const {
    if (words != other.words) return words < other.words;
    // std::string_view compares bytes as unsigned values, as the order asks.
    return std::tie(file_name, path, index) < std::tie(other.file_name, other.path, other.index);
  }
};

}  // namespace

void order_games(std::vector<GameRecord>& games) {
  // Each game's key found once, not at every comparison; the index keeps
  // games of equal keys in their order.
  std::vector<Key> keys;
  keys.reserve(games.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    const std::string_view name = gamelog::file_name_of(games[i].path);
    keys.push_back({{ordering_word(name, 0), ordering_word(name, 8)}, name, games[i].path, i});
  }
  if (!std::is_sorted(keys.begin(), keys.end())) {
    std::sort(keys.begin(), keys.end());
    // The games move along the cycles of the order, in place: position k takes the game
    // at keys[k].index, and a position done points at itself.
    for (std::size_t start = 0; start < keys.size(); ++start) {
      if (keys[start].index == start) continue;
      GameRecord first = std::move(games[start]);
      std::size_t at = start;
      while (keys[at].index != start) {
        const std::size_t from = keys[at].index;
        games[at] = std::move(games[from]);
        keys[at].index = at;
        at = from;
      }
      games[at] = std::move(first);
      keys[at].index = at;
    }
  }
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
