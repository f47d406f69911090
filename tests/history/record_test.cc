#include "history/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using history::GameRecord;

std::vector<std::string> ordered_paths(const std::vector<std::string>& paths) {
  std::vector<GameRecord> games;
  for (const std::string& path : paths) {
    GameRecord game;
    game.path = path;
    games.push_back(game);
  }
  history::order_games(games);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(games[i].n, static_cast<std::int64_t>(i + 1));
    out.push_back(games[i].path);
  }
  return out;
}

// The order is that of the file names, whatever folder holds them, and only
// equal names fall back to the whole path.
TEST(GameOrder, ByFileNameThenByPath) {
  EXPECT_EQ(ordered_paths({"z/2023010100a.mjlog", "a/2023010200a.mjlog", "m/2022123123a.mjlog"}),
            (std::vector<std::string>{"m/2022123123a.mjlog", "z/2023010100a.mjlog",
                                      "a/2023010200a.mjlog"}));
  EXPECT_EQ(ordered_paths({"z/same.mjlog", "b/same.mjlog", "a/x/same.mjlog"}),
            (std::vector<std::string>{"a/x/same.mjlog", "b/same.mjlog", "z/same.mjlog"}));
}

// Bytes compare as unsigned values: UTF-8 sorts after ASCII, and a shorter
// name before a longer one that it begins.
TEST(GameOrder, BytesAsUnsignedValues) {
  EXPECT_EQ(
      ordered_paths({"l/\xE5\x8D\x93.mjlog", "l/z.mjlog", "l/a.mjlog", "l/a.mjlogx"}),
      (std::vector<std::string>{"l/a.mjlog", "l/a.mjlogx", "l/z.mjlog", "l/\xE5\x8D\x93.mjlog"}));
}

// Names that agree in their first sixteen bytes, or of which one begins the
// other there, are ordered by their later bytes; a long walk's order, however
// scrambled, becomes the sorted one.
TEST(GameOrder, LongNamesAndManyGames) {
  EXPECT_EQ(
      ordered_paths({"l/2023010100gm-0009-b.mjlog", "l/2023010100gm-0009-a.mjlog",
                     "l/2023010100gm-00", "l/2023010100gm-000", "l/2023010100gm-0"}),
      (std::vector<std::string>{"l/2023010100gm-0", "l/2023010100gm-00", "l/2023010100gm-000",
                                "l/2023010100gm-0009-a.mjlog", "l/2023010100gm-0009-b.mjlog"}));
  std::vector<std::string> paths;
  for (int i = 0; i < 200; ++i) {
    // Names by a scrambled number, some of them twice in other folders.
    const int number = i * 73 % 151;
    paths.push_back(std::string(i % 3 == 0 ? "b/" : "a/") + "20230101" + std::to_string(number) +
                    "gm.mjlog");
  }
  std::vector<std::string> expected = paths;
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return std::pair(a.substr(2), a) < std::pair(b.substr(2), b);
  });
  EXPECT_EQ(ordered_paths(paths), expected);
}

TEST(RecordTexts, RoomAndLengthFromTheRoomCode) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "鳳凰", "東南"}, {1, "鳳凰", "東風"}, {2, "特上", "東南"},
      {3, "特上", "東風"}, {4, "上級", "東南"}, {5, "上級", "東風"},
      {6, "一般", "東南"}, {7, "一般", "東風"}, {8, "その他", ""},
  };
  for (const auto& [code, room, length] : cases) {
    EXPECT_EQ(history::room_text(code), room) << code;
    EXPECT_EQ(history::length_text(code), length) << code;
  }
}

}  // namespace
