#include "gui/app/report_title.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "settings/window_values.h"

namespace app {
namespace {

// A report's title names the method, the games that its filters keep, and the
// folder's last name; stored values that no button shows are named by what the
// walk makes of them, so the title always says what was counted.
TEST(ReportTitle, NamesTheMethodTheGamesKeptAndTheFolder) {
  struct Case {
    const char* name;
    const char* method;
    gamelog::Filters filters;
    const char* folder;
    const char* title;
  };
  const Case cases[] = {
      {"every filter chosen",
       "通常集計",
       {.room = gamelog::RoomFilter::houou,
        .length = gamelog::LengthFilter::east_south,
        .recent = 500},
       "C:/Users/me/Documents/My Tenhou/log",
       "通常集計 — 鳳凰 東南 四麻 最近500試合 — log"},
      {"the defaults", "通常集計", {}, "/home/me/log", "通常集計 — 四麻 — log"},
      {"the other choices",
       "和了役集計",
       {.room = gamelog::RoomFilter::ippan,
        .length = gamelog::LengthFilter::east,
        .players = gamelog::PlayerFilter::three},
       "logs",
       "和了役集計 — 一般 東風 三麻 — logs"},
      {"特上 and 上級",
       "通常集計",
       {.room = gamelog::RoomFilter::tokujou},
       "logs",
       "通常集計 — 特上 四麻 — logs"},
      {"上級",
       "通常集計",
       {.room = gamelog::RoomFilter::joukyuu},
       "logs",
       "通常集計 — 上級 四麻 — logs"},
      // A stored room above 4 keeps 一般 games, one below 0 every room.
      {"room 7",
       "通常集計",
       {.room = settings::room_filter(7)},
       "logs",
       "通常集計 — 一般 四麻 — logs"},
      {"room -1",
       "通常集計",
       {.room = settings::room_filter(-1)},
       "logs",
       "通常集計 — 四麻 — logs"},
      // A player count other than 1 and 2 keeps both kinds of game.
      {"both player counts",
       "通常集計",
       {.length = gamelog::LengthFilter::east_south, .players = settings::player_filter(3)},
       "logs",
       "通常集計 — 東南 — logs"},
      {"nothing left out",
       "通常集計",
       {.length = settings::length_filter(5), .players = settings::player_filter(0)},
       "logs",
       "通常集計 — 全試合 — logs"},
      {"only a limit",
       "通常集計",
       {.players = gamelog::PlayerFilter::both, .recent = 20},
       "logs",
       "通常集計 — 最近20試合 — logs"},
      {"the largest limit",
       "通常集計",
       {.players = gamelog::PlayerFilter::both, .recent = std::numeric_limits<std::int64_t>::max()},
       "logs",
       "通常集計 — 最近9223372036854775807試合 — logs"},
      {"trailing separators",
       "通常集計",
       {.players = gamelog::PlayerFilter::both},
       "/data/天鳳ログ//",
       "通常集計 — 全試合 — 天鳳ログ"},
      {"a root folder",
       "通常集計",
       {.players = gamelog::PlayerFilter::both},
       "/",
       "通常集計 — 全試合 — /"},
      // A period names its days, an open end left empty, after every other filter.
      {"a whole period",
       "成績推移",
       {.room = gamelog::RoomFilter::houou,
        .recent = 100,
        .period = {calendar::Day{2024, 1, 1}, calendar::Day{2024, 3, 31}}},
       "logs",
       "成績推移 — 鳳凰 四麻 最近100試合 2024-01-01〜2024-03-31 — logs"},
      {"only a first day",
       "通常集計",
       {.players = gamelog::PlayerFilter::both,
        .period = {calendar::Day{2023, 12, 5}, std::nullopt}},
       "logs",
       "通常集計 — 2023-12-05〜 — logs"},
      {"only a last day",
       "通常集計",
       {.players = gamelog::PlayerFilter::both,
        .period = {std::nullopt, calendar::Day{2025, 2, 28}}},
       "logs",
       "通常集計 — 〜2025-02-28 — logs"},
      {"blanks are a name",
       "通常集計",
       {.players = gamelog::PlayerFilter::both},
       "  ",
       "通常集計 — 全試合 —   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(report_title(c.method, c.filters, c.folder).toStdString(), c.title);
  }
}

#ifdef _WIN32
// Windows folders may be typed with either separator.
TEST(ReportTitle, BackslashSeparatesFoldersOnWindows) {
  EXPECT_EQ(folder_last_name("C:\\Users\\me/Documents\\log\\"), "log");
  EXPECT_EQ(folder_last_name("C:\\"), "C:");
}
#endif

}  // namespace
}  // namespace app
