// The command-line report over generated logs, checked against figures that
// the test works out from the generator's own record of what it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "loggen/loggen.h"
#include "overall/rank.h"
#include "report/format.h"
#include "report/model.h"
#include "support/cli_run.h"
#include "support/generated_logs.h"
#include "support/test_support.h"

namespace {

// Rows of each table of a JSON report, by table title and label.
using Tables = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

// Reads the report line by line: a headings line sets the current title, and each row line after
// it is filed under that title. It therefore relies on the report putting each headings list and
// each row on a line of its own.
Tables parse_rows(const std::string& json) {
  // Captures the first heading alone, which serves as the table's title.
  static const std::regex HEADINGS(R"re("headings": \["([^"]*)")re");
  static const std::regex ROW(R"re(\{"label": "([^"]*)", "values": \[(.*)\], "banded")re");
  static const std::regex VALUE(R"re("([^"]*)")re");
  Tables tables;
  std::string title;
  std::istringstream lines(json);
  std::string line;
  int repeat = 0;
  while (std::getline(lines, line)) {
    std::smatch match;
    if (std::regex_search(line, match, HEADINGS)) {
      title = match[1];
      // The two yaku tables share their heading.
      if (tables.contains(title)) {
        // The first repeat turns 役名 into "役名 2", since repeat goes from 0 to 1 and 1 is added. The
        // counter is shared by all titles, so a repeat of another heading would be numbered 3. A
        // title counts as seen once a row has been stored under it.
        title += ' ';
        title += std::to_string(++repeat + 1);
      }
    } else if (std::regex_search(line, match, ROW)) {
      std::vector<std::string> values;
      // The regex iterator keeps pointing into the string it walks, so the captured text needs a
      // named copy that outlives the loop.
      const std::string list = match[2];
      for (auto it = std::sregex_iterator(list.begin(), list.end(), VALUE);
           it != std::sregex_iterator(); ++it) {
        values.push_back((*it)[1]);
      }
      tables[title][match[1]] = values;
    }
  }
  return tables;
}

// The cells of a CSV line without quotes, its CRLF end taken off.
std::vector<std::string> cells_of(std::string line) {
  // std::getline stops at the line feed and leaves the carriage return, which would otherwise
  // stick to the last cell and make a comparison with it fail.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> cells;
  std::istringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  return cells;
}

// Pads on the left to the column width of the table, so the tests compare the blanks as well: 1 at
// width 8 is seven blanks and the digit.
std::string shown(const std::string& text, std::size_t width) {
  return report::rjust(text, width);
}
// A ratio over nothing is expected as dashes, which also keeps the division away from zero. 1 of 4
// gives 0.250.
std::string ratio3(long long a, long long b) {
  return b == 0 ? "---" : report::fixed_text(static_cast<double>(a) / static_cast<double>(b), 3);
}
std::string ratio2(long long a, long long b) {
  return b == 0 ? "---" : report::fixed_text(static_cast<double>(a) / static_cast<double>(b), 2);
}
// The point averages use a formatter of their own, so they are not interchangeable with ratio2 and
// ratio3.
std::string truncated(long long a, long long b) {
  return b == 0 ? "---" : report::truncated_text(static_cast<double>(a) / static_cast<double>(b));
}

// The room filter's values, as the user picks them (--room).
enum class Room { any = 0, houou = 1, tokujou = 2, joukyuu = 3, ippan = 4 };

// The room the generator put a game in, from its record: the public rooms
// (lobby 0) by the two room bits of the type it wrote, as the service defines
// them; a game of a private lobby is in none of them.
std::optional<Room> room_of(const loggen::Game& game) {
  constexpr int TOKUJOU_BIT = 32;
  constexpr int JOUKYUU_BIT = 128;
  // An empty result equals no room, so such a game fails each named room filter and is let in by
  // Room::any alone.
  if (game.lobby != 0) return std::nullopt;
  const bool tokujou = (game.type & TOKUJOU_BIT) != 0;
  const bool joukyuu = (game.type & JOUKYUU_BIT) != 0;
  // Both bits together mean the top room, so this test has to come before the single ones. Type
  // 169 contains 128 and 32 and gives houou; type 9 contains neither and gives ippan.
  if (tokujou && joukyuu) return Room::houou;
  if (tokujou) return Room::tokujou;
  if (joukyuu) return Room::joukyuu;
  return Room::ippan;
}

// The numbers go to the command line as they are: players 1 takes four-player games, 2 takes
// three-player games, and 3 passes both checks below and so takes either.
struct Filter {
  Room room;
  long long players;
};

bool passes(const loggen::Game& game, const Filter& filter) {
  if (filter.players == 1 && game.three_player) return false;
  if (filter.players == 2 && !game.three_player) return false;
  return filter.room == Room::any || room_of(game) == filter.room;
}

// What the overall report should show, counted from the record.
struct Expected {
  // Sums are kept as whole numbers and divided only when a row is compared, so no rounding builds
  // up over the games.
  long long games = 0, places[4] = {}, rounds = 0;
  long long wins = 0, win_points = 0, win_turns = 0, deal_ins = 0, deal_in_points = 0;
  long long riichi = 0, riichi_turns = 0, riichi_wins = 0, calls = 0, call_turns = 0;
  long long draws = 0, aborted = 0, tenpai = 0, passing_ron = 0, others_tsumo = 0;
  long long plus = 0, minus = 0;
  double points = 0;

  void add(const loggen::Game& game, long long players) {
    const int me = game.whoami;
    const int seats = players == 1 ? 4 : 3;
    ++games;
    // The place is one more than the number of compared seats with strictly more points. With 20
    // against 45, 25 and 10 the player is third and places[2] goes up.
    int place = 1;
    for (int seat = 0; seat < seats; ++seat) {
      if (game.final_points[seat] > game.final_points[me]) ++place;
    }
    ++places[std::min(place, 4) - 1];
    points += game.final_points[me];
    for (const loggen::Round& round : game.rounds) {
      ++rounds;
      // A declaration counts here even if it was never accepted; the 1000 points for the stick are
      // charged only on acceptance, just below.
      if (round.riichi_declared_jun) {
        ++riichi;
        riichi_turns += *round.riichi_declared_jun;
      }
      if (round.riichi_accepted) minus -= 1000;
      if (round.first_call_jun) {
        ++calls;
        call_turns += *round.first_call_jun;
      }
      // The record holds point changes in hundreds: a change of -80 adds -8000 to minus. Gains and
      // losses are kept apart because the report shows income by itself as well as the balance.
      const auto book = [&](int change) { (change > 0 ? plus : minus) += change * 100LL; };
      // A round can hold several wins, and each is booked and counted separately. Two players
      // winning on the same discard of the player make two deal-ins.
      for (const loggen::Win& win : round.wins) {
        book(win.sc_change[me]);
        if (win.who == me) {
          ++wins;
          win_points += win.points;
          win_turns += round.end_jun;
          if (round.riichi_accepted) {
            // The stick charged on acceptance comes back with the win, so it is taken out of the
            // income and the charge is cancelled. With a change of 49, plus grows by 3900 and
            // minus by 0, and the balance is the same as without this step.
            ++riichi_wins;
            plus -= 1000;
            minus += 1000;
          }
        } else if (win.from_who == me) {
          ++deal_ins;
          deal_in_points += win.points;
        } else {
          // The player neither won nor discarded the winning tile. A winner who is also the source
          // drew the tile; otherwise the points passed between two others.
          ++(win.who == win.from_who ? others_tsumo : passing_ron);
        }
      }
      if (round.draw) {
        // An abortive draw is counted but moves no points and says nothing about tenpai, so the
        // tenpai rate is later divided by draws without aborted.
        if (round.draw->abortive) {
          ++aborted;
        } else {
          ++draws;
          if (round.draw->shown[me]) ++tenpai;
          book(round.draw->sc_change[me]);
        }
      }
    }
  }
};

class EndToEnd : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests share one set of logs. The fixed
  // seed makes each run of the suite see the same games.
  static void SetUpTestSuite() {
    loggen::Options options;
    options.games = 400;
    options.seed = 2026;
    options.plain_text_share = 0.1;
    options.subfolders = 2;
    logs_ = std::make_unique<test_support::GeneratedLogs>(options);
  }
  static void TearDownTestSuite() { logs_.reset(); }

  // No method is passed, which selects the overall report. The error log gets a path of its own
  // here, so the run does not write to the default one in the working directory.
  Tables overall_report(const Filter& filter) {
    return parse_rows(cli_test::printed(
        {"--format", "json", "--room", std::to_string(static_cast<int>(filter.room)), "--players",
         std::to_string(filter.players), "--error-log",
         (logs_->folder().path() / "errors.log").string(), logs_->text()}));
  }

  // Static because the suite's setup runs without a fixture object and each test gets a fresh one.
  static inline std::unique_ptr<test_support::GeneratedLogs> logs_;
};

TEST_F(EndToEnd, OverallFiguresMatchTheRecord) {
  // The filters cover both table sizes alone, one room within a table size, and one room with both
  // sizes together.
  for (const Filter filter : {Filter{Room::any, 1}, Filter{Room::any, 2}, Filter{Room::houou, 1},
                              Filter{Room::ippan, 3}}) {
    Expected e;
    for (const loggen::Game& game : logs_->games()) {
      if (passes(game, filter)) e.add(game, filter.players);
    }
    // With hardly any games the rows would be zeros and dashes on both sides, and equality would
    // prove little.
    ASSERT_GT(e.games, 10);
    const Tables tables = overall_report(filter);
    // at() throws on a missing table, label or value, so a row that vanished from the report fails
    // the test instead of comparing as an empty text.
    const auto row = [&](const char* table, const char* label) {
      return tables.at(table).at(label).at(0);
    };
    SCOPED_TRACE("room " + std::to_string(static_cast<int>(filter.room)) + " players " +
                 std::to_string(filter.players));
    EXPECT_EQ(row("総合データ", "試合数"), shown(std::to_string(e.games), 8));
    EXPECT_EQ(row("総合データ", "1位"), shown(std::to_string(e.places[0]), 8));
    EXPECT_EQ(row("総合データ", "4位"), shown(std::to_string(e.places[3]), 8));
    // Each place is weighted by its number: places of 2, 1, 0 and 1 games give (2 + 2 + 0 + 4) /
    // 4, shown as 2.000.
    EXPECT_EQ(
        row("総合データ", "平均順位"),
        shown(ratio3(e.places[0] + 2 * e.places[1] + 3 * e.places[2] + 4 * e.places[3], e.games),
              8));
    EXPECT_EQ(row("総合データ", "局数"), shown(std::to_string(e.rounds), 8));
    EXPECT_EQ(row("終局データ", "和了率"), shown(ratio3(e.wins, e.rounds), 8));
    EXPECT_EQ(row("終局データ", "放銃率"), shown(ratio3(e.deal_ins, e.rounds), 8));
    EXPECT_EQ(row("終局データ", "副露率"), shown(ratio3(e.calls, e.rounds), 8));
    EXPECT_EQ(row("終局データ", "立直率"), shown(ratio3(e.riichi, e.rounds), 8));
    // This rate takes both kinds of draw, unlike the tenpai rate further down.
    EXPECT_EQ(row("終局データ", "流局率"), shown(ratio3(e.draws + e.aborted, e.rounds), 8));
    EXPECT_EQ(row("終局データ", "横移動率"), shown(ratio3(e.passing_ron, e.rounds), 8));
    EXPECT_EQ(row("終局データ", "被ツモ率"), shown(ratio3(e.others_tsumo, e.rounds), 8));
    // minus already carries its sign, so the balance is a sum and not a difference.
    EXPECT_EQ(row("終局データ", "局収支"), shown(ratio2(e.plus + e.minus, e.rounds), 8));
    EXPECT_EQ(row("終局データ", "局収入"), shown(ratio2(e.plus, e.rounds), 8));
    EXPECT_EQ(row("和了データ", "和了素点"), shown(truncated(e.win_points, e.wins), 8));
    EXPECT_EQ(row("和了データ", "和了巡目"), shown(ratio2(e.win_turns, e.wins), 8));
    EXPECT_EQ(row("放銃データ", "放銃素点"), shown(truncated(e.deal_in_points, e.deal_ins), 8));
    EXPECT_EQ(row("流局データ", "聴牌率"), shown(ratio3(e.tenpai, e.draws), 8));
    EXPECT_EQ(row("立直データ", "宣言巡目"), shown(ratio2(e.riichi_turns, e.riichi), 8));
    // Wins after an accepted riichi are set against all declarations, including those that were
    // not accepted.
    EXPECT_EQ(row("立直データ", "和了率"), shown(ratio3(e.riichi_wins, e.riichi), 8));
    EXPECT_EQ(row("副露データ", "副露巡目"), shown(ratio2(e.call_turns, e.calls), 8));
  }
}

TEST_F(EndToEnd, WinningHandFiguresMatchTheRecord) {
  long long games = 0, wins = 0, riichi = 0, dora_tiles = 0, one_han = 0, yakuman = 0;
  for (const loggen::Game& game : logs_->games()) {
    // The run below gives no player filter, and the default is four-player games, so the record is
    // cut the same way.
    if (game.three_player) continue;
    ++games;
    for (const loggen::Round& round : game.rounds) {
      for (const loggen::Win& win : round.wins) {
        if (win.who != game.whoami) continue;
        ++wins;
        if (win.limit == 5) ++yakuman;
        // The han of a hand include its dora. Codes 1 with value 1 and 52 with value 2 make 3 han,
        // one riichi and two dora tiles, and the hand is not a one-han hand.
        int han = 0;
        for (const auto& [code, value] : win.yaku) {
          han += value;
          if (code == 1) ++riichi;
          if (code >= 52 && code <= 54) dora_tiles += value;
        }
        // Yakuman are listed apart from the ordinary yaku, so a hand that has one is kept out of
        // the one-han class whatever its yaku add up to.
        if (win.yakuman.empty() && han == 1) ++one_han;
      }
    }
  }
  const Tables tables = parse_rows(
      cli_test::printed({"--method", "hands", "--format", "json", "--error-log",
                         (logs_->folder().path() / "errors.log").string(), logs_->text()}));
  EXPECT_EQ(tables.at("総合").at("試合数").at(0), shown(std::to_string(games), 6));
  EXPECT_EQ(tables.at("総合").at("和了数").at(0), shown(std::to_string(wins), 6));
  EXPECT_EQ(tables.at("役名").at("立直").at(0), shown(std::to_string(riichi), 6));
  // The suffix comes from parse_rows, which numbers the second table under the shared heading.
  EXPECT_EQ(tables.at("役名 2").at("ドラ合計").at(0), shown(std::to_string(dora_tiles), 6));
  // The percent sign is added before the padding and counts towards the width: 12.34% fills all
  // six columns and 5.00% gets one blank.
  EXPECT_EQ(tables.at("分類").at("1翻").at(0),
            shown(report::fixed_text(static_cast<double>(one_han) / wins * 100, 2) + "%", 6));
  EXPECT_EQ(tables.at("分類").at("役満").at(0),
            shown(report::fixed_text(static_cast<double>(yakuman) / wins * 100, 2) + "%", 6));
}

// The play analysis replays every generated game (none writes E5-1) and counts what the record
// says the player did: each figure below misses when a game, a round or an event is dropped.
TEST_F(EndToEnd, PlayAnalysisCountsMatchTheRecord) {
  for (const long long players : {1, 2}) {
    long long games = 0, rounds = 0, riichi = 0, deal_ins = 0, call_rounds = 0;
    for (const loggen::Game& game : logs_->games()) {
      if (!passes(game, {Room::any, players})) continue;
      ++games;
      for (const loggen::Round& round : game.rounds) {
        ++rounds;
        if (round.riichi_declared_jun) ++riichi;
        // Counts rounds and not calls: the first call's turn is set or not, however many calls
        // followed.
        if (round.first_call_jun) ++call_rounds;
        for (const loggen::Win& win : round.wins) {
          // A self-drawn win names the winner as its source too, so the player's own wins have to
          // be excluded before the source is compared.
          if (win.who != game.whoami && win.from_who == game.whoami) ++deal_ins;
        }
      }
    }
    ASSERT_GT(games, 10);
    const auto log = logs_->folder().path() / "analysis.log";
    const Tables tables = parse_rows(
        cli_test::printed({"--method", "analysis", "--players", std::to_string(players), "--format",
                           "json", "--error-log", log.string(), logs_->text()}));
    SCOPED_TRACE("players " + std::to_string(players));
    // An empty log shows that no game was skipped with a message; the counts below would also
    // reveal one dropped silently.
    EXPECT_EQ(test_support::error_messages(log), std::vector<std::string>{});
    EXPECT_EQ(tables.at("集計対象").at("試合数").at(0), shown(std::to_string(games), 8));
    EXPECT_EQ(tables.at("集計対象").at("局数").at(0), shown(std::to_string(rounds), 8));
    EXPECT_EQ(tables.at("立直").at("立直数").at(0), shown(std::to_string(riichi), 6));
    EXPECT_EQ(tables.at("放銃").at("放銃数").at(0), shown(std::to_string(deal_ins), 6));
    EXPECT_EQ(tables.at("副露").at("副露局数").at(0), shown(std::to_string(call_rounds), 6));
  }
}

// The situations count the games and rounds that the play analysis counts, for the same folder
// and filters, and show them in the same texts.
TEST_F(EndToEnd, SituationsCountThePlayAnalysisGamesAndRounds) {
  for (const std::string players : {"1", "2", "0"}) {
    SCOPED_TRACE("players " + players);
    // Returns a copy of the whole table, because the parsed report it comes from is gone at the
    // end of the statement. Comparing whole tables checks labels as well as values.
    const auto totals = [&](const char* method) {
      return parse_rows(cli_test::printed({"--method", method, "--players", players, "--format",
                                           "json", logs_->text()}))
          .at("集計対象");
    };
    const auto analysis = totals("analysis");
    EXPECT_EQ(totals("situations"), analysis);
    // Two reports over no games would agree as well, so the count must not be zero.
    EXPECT_NE(analysis.at("試合数").at(0), shown("0", 8));
  }
}

// The history's game list shows each game's rank and rate as the generator wrote them for the
// player, whose career moves them from game to game.
TEST_F(EndToEnd, HistoryShowsThePlayersRankAndRateOfEachGame) {
  // The file name ties a row of the list to its record, since the path column also holds the
  // folder.
  std::map<std::string, const loggen::Game*> by_name;
  for (const loggen::Game& game : logs_->games()) by_name[game.file_name] = &game;
  for (const long long players : {1, 2}) {
    SCOPED_TRACE("players " + std::to_string(players));
    std::istringstream csv(
        cli_test::printed({"--method", "history", "--players", std::to_string(players), "--format",
                           "csv", logs_->text()}));
    std::string line;
    std::getline(csv, line);
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // The byte order mark comes before the first key and would make that key compare unequal if it
    // stayed.
    const std::vector<std::string> keys = cells_of(line.substr(BYTE_ORDER_MARK.size()));
    // A key that is not found gives an index just past the last one. That is asserted for rate;
    // for path and rank, the checked access to a row's cells throws.
    const auto column = [&](std::string_view key) {
      return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    };
    const std::size_t path = column("path"), rank = column("rank"), rate = column("rate");
    ASSERT_LT(rate, keys.size());
    std::set<std::string> rates;
    long long rows = 0;
    while (std::getline(csv, line)) {
      const std::vector<std::string> cells = cells_of(line);
      const std::string name = std::filesystem::path(cells.at(path)).filename().string();
      ASSERT_TRUE(by_name.contains(name)) << name;
      const loggen::Game& game = *by_name.at(name);
      // Rank and rate are stored by seat, and whoami picks the player's. The rank is an index into
      // the titles.
      EXPECT_EQ(cells.at(rank), overall::RANK_TITLES.at(static_cast<std::size_t>(
                                    game.dan[static_cast<std::size_t>(game.whoami)])))
          << name;
      EXPECT_EQ(cells.at(rate),
                report::fixed_text(game.rate[static_cast<std::size_t>(game.whoami)], 2))
          << name;
      rates.insert(cells.at(rate));
      ++rows;
    }
    EXPECT_GT(rows, 10);
    // A single rate repeated in each row could match a record that never moves; many different
    // ones show that the rows follow the career.
    EXPECT_GT(rates.size(), 10u);
  }
}

TEST_F(EndToEnd, ThreadsGiveTheSameReportAndErrorLog) {
  // Damaged and unusable files among the generated ones.
  const auto logs = logs_->folder().path() / "damaged";
  std::filesystem::create_directories(logs);
  // The copy is flat: subfolders are dropped, and copy_file reports an error if a name is already
  // there, so the generated names must differ across subfolders.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(logs_->path())) {
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), logs / entry.path().filename());
  }
  test_support::write_file(logs / "2099010100gm-cut&tw=1.mjlog", "\x1f\x8b\x08\x00broken");
  test_support::write_file(logs / "2099010101gm-noseat.mjlog", "<GO type=\"9\" lobby=\"0\"/>");
  test_support::write_file(
      logs / "2099010102gm-nodan&tw=0.mjlog",
      R"(<GO type="169" lobby="0"/><AGARI who="0" fromWho="1" sc="0,1,0,-1,0,0,0,0"/>)");

  // Returns the report's text with the logged messages, so one comparison covers both, including
  // the order of the messages. Each thread count has its own log file, and the variable must be
  // set before the run starts.
  const auto report_and_log = [&](const char* threads, const std::vector<std::string>& options) {
    const auto log = logs_->folder().path() / ("threads-" + std::string(threads) + ".log");
    test_support::set_environment("HAINERIA_THREADS", threads);
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(),
                     {"--format", "json", "--error-log", log.string(), logs.string()});
    const std::string json = cli_test::printed(arguments);
    // Cleared again so that later runs in this process do not inherit the thread count.
    test_support::set_environment("HAINERIA_THREADS", "");
    return std::make_pair(json, test_support::error_messages(log));
  };
  for (const std::vector<std::string>& options : {std::vector<std::string>{},
                                                  {"--recent", "57"},
                                                  {"--method", "hands", "--players", "3"},
                                                  {"--method", "hands", "--recent", "3"},
                                                  {"--method", "analysis", "--players", "3"},
                                                  {"--method", "situations", "--players", "0"}}) {
    // The single-threaded run is the reference. Its log must hold something, or equal logs would
    // say nothing about how messages from several threads are merged.
    const auto one = report_and_log("1", options);
    EXPECT_FALSE(one.second.empty());
    EXPECT_EQ(report_and_log("2", options), one);
    EXPECT_EQ(report_and_log("5", options), one);
  }
}

}  // namespace
