#include "gamelog/walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace {

using gamelog::ErrorCode;
using test_support::gzip;
using test_support::write_file;

// Counts the games it is handed; a game whose text holds "SKIP" is dropped
// with an error line, as an aggregation drops a game it cannot use, and one
// whose text holds "TAG" counts with a line about one of its tags. A text
// holding "THROW" fails in the scan, and one holding "ADD-THROW" in the add
// step, as memory that cannot be had fails.
class CountingAggregation {
 public:
  struct Result {
    std::string path;
    bool counts;
    bool tag_error;
    bool throws_in_add;
  };
  Result scan(const gamelog::GameInput& game) const {
    if (gamelog::contains(game.log_text, "THROW") && !gamelog::contains(game.log_text, "ADD-")) {
      throw std::bad_alloc();
    }
    return {std::string(game.path_text) + " seat=" + std::to_string(game.player_seat) +
                " room=" + std::to_string(game.room_code),
            !gamelog::contains(game.log_text, "SKIP"), gamelog::contains(game.log_text, "TAG"),
            gamelog::contains(game.log_text, "ADD-THROW")};
  }
  void add(Result&& result, const gamelog::FileContext& context) {
    if (result.throws_in_add) throw std::bad_alloc();
    if (!result.counts) return context.error(ErrorCode::E1_4);
    if (result.tag_error) context.error(ErrorCode::E2_1);
    games.push_back(std::move(result.path));
  }
  std::int64_t game_count() const { return static_cast<std::int64_t>(games.size()); }

  std::vector<std::string> games;
};

std::string log_text(int type, const std::string& lobby_attribute) {
  return "<mjloggm ver=\"2.3\"><GO type=\"" + std::to_string(type) + "\" " + lobby_attribute +
         "/><INIT oya=\"0\"/></mjloggm>";
}

// Type bits of the test games: four-player 東南 鳳凰, 東風 一般, and three-player 東南 上級.
constexpr int HOUOU_TONNAN = 1 + 8 + 32 + 128;
constexpr int IPPAN_TONPU = 1;
constexpr int SANMA_JOUKYUU = 1 + 8 + 16 + 128;

class WalkTest : public ::testing::Test {
 protected:
  // Runs a walk over the folder and returns the games counted; the error
  // lines go to `errors`.
  std::vector<std::string> run(const gamelog::Filters& filters,
                               gamelog::FileErrorFamily family = gamelog::FileErrorFamily::e1,
                               unsigned threads = 1) {
    gamelog::WalkOptions options;
    options.threads = threads;
    return run_with(filters, family, options, gamelog::start_thread);
  }
  // The same, with any options and way of starting threads; the summary goes to `summary`.
  std::vector<std::string> run_with(const gamelog::Filters& filters,
                                    gamelog::FileErrorFamily family,
                                    const gamelog::WalkOptions& options,
                                    const gamelog::ThreadStarter& start_thread) {
    const auto log_file = dir.path() / ("errors-" + std::to_string(runs++) + ".log");
    CountingAggregation aggregation;
    {
      gamelog::ErrorLog error_log(log_file);
      summary = gamelog::detail::walk_with(folder(), filters, family, error_log, aggregation,
                                           options, start_thread);
    }
    errors = test_support::error_messages(log_file);
    return aggregation.games;
  }
  std::string folder() const { return dir.text() + "/logs"; }
  void add(const std::string& name, const std::string& bytes) {
    write_file(dir.path() / "logs" / name, bytes);
  }
  std::string game(const std::string& name) const {
    return test_support::walk_path(folder(), name);
  }

  // Files of every kind, many enough for several threads: games of three
  // kinds, some without a lobby, some garbage, some that the aggregation
  // drops, spread over two folders.
  void add_mixed_files(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = std::to_string(1000 + i) + "&tw=" + std::to_string(i % 4) + ".mjlog";
      const int type = i % 3 == 0 ? SANMA_JOUKYUU : i % 3 == 1 ? HOUOU_TONNAN : IPPAN_TONPU;
      std::string bytes = gzip(log_text(type, i % 7 == 0 ? "" : "lobby=\"0\""));
      if (i % 11 == 0) bytes = "garbage";
      if (i % 13 == 0) bytes = gzip(log_text(type, "lobby=\"0\"") + "SKIP");
      add(i % 5 == 0 ? "sub/" + name : name, bytes);
    }
  }

  test_support::TempDir dir;
  std::vector<std::string> errors;
  gamelog::WalkSummary summary;
  int runs = 0;
};

TEST_F(WalkTest, FiltersDropGamesSilently) {
  add("01&tw=0.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"")));
  add("02&tw=1.mjlog", gzip(log_text(IPPAN_TONPU, "lobby=\"0\"")));
  add("03&tw=2.mjlog", gzip(log_text(SANMA_JOUKYUU, "lobby=\"0\"")));
  add("04&tw=3.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"1234\"")));

  using R = gamelog::RoomFilter;
  using L = gamelog::LengthFilter;
  using P = gamelog::PlayerFilter;
  struct Case {
    const char* name;
    gamelog::Filters filters;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"four players", {}, {"01&tw=0.mjlog", "02&tw=1.mjlog", "04&tw=3.mjlog"}},
      {"three players", {.players = P::three}, {"03&tw=2.mjlog"}},
      {"both player counts",
       {.players = P::both},
       {"01&tw=0.mjlog", "02&tw=1.mjlog", "03&tw=2.mjlog", "04&tw=3.mjlog"}},
      {"鳳凰", {.room = R::houou}, {"01&tw=0.mjlog"}},
      {"特上", {.room = R::tokujou, .players = P::both}, {}},
      {"上級", {.room = R::joukyuu, .players = P::both}, {"03&tw=2.mjlog"}},
      // The other lobby passes only without a room filter.
      {"一般", {.room = R::ippan}, {"02&tw=1.mjlog"}},
      {"東南",
       {.length = L::east_south, .players = P::both},
       {"01&tw=0.mjlog", "03&tw=2.mjlog", "04&tw=3.mjlog"}},
      {"東風", {.length = L::east, .players = P::both}, {"02&tw=1.mjlog"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (std::string& path : run(c.filters)) got.push_back(path.substr(folder().size() + 1, 13));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.names) << c.name;
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(WalkTest, GamesCarryTheirSeatAndRoom) {
  add("tw=2/x&tw=0.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"")));
  add("y&tw=3.mjlog", log_text(IPPAN_TONPU, "lobby=\"0\""));  // an uncompressed log
  EXPECT_EQ(run({}), (std::vector<std::string>{game("y&tw=3.mjlog seat=3 room=7"),
                                               game("tw=2/x&tw=0.mjlog seat=0 room=0")}));
}

TEST_F(WalkTest, LimitCountsTheNewestGamesThatCount) {
  for (const char* name : {"2020&tw=0.mjlog", "2021&tw=0.mjlog", "2023&tw=0.mjlog",
                           "2024&tw=0.mjlog", "2025&tw=0.mjlog"}) {
    add(name, gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"")));
  }
  // A three-player game and a game that the aggregation drops do not count toward the limit.
  add("2026&tw=0.mjlog", gzip(log_text(SANMA_JOUKYUU, "lobby=\"0\"")));
  add("2027&tw=0.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"") + "SKIP"));
  add("2028&tw=0.mjlog", "");  // empty: passed over before the limit is tested

  EXPECT_EQ(run({.recent = 3}), (std::vector<std::string>{game("2025&tw=0.mjlog seat=0 room=0"),
                                                          game("2024&tw=0.mjlog seat=0 room=0"),
                                                          game("2023&tw=0.mjlog seat=0 room=0")}));
  EXPECT_EQ(errors, std::vector<std::string>{"E1-4 in [" + game("2027&tw=0.mjlog") + "]"});
  EXPECT_EQ(run({.recent = 100}).size(), 5u);
  EXPECT_EQ(run({}).size(), 5u);
}

TEST_F(WalkTest, FilesThatCannotBeUsedAreLoggedInWalkOrder) {
  const std::string good = gzip(log_text(HOUOU_TONNAN, "lobby=\"0\""));
  add("09.mjlog", good);                                              // no seat
  add("08&tw=1.mjlog", good.substr(0, good.size() / 2));              // damaged
  add("07&tw=1.mjlog", gzip("<GO lobby=\"0\"/>"));                    // no type
  add("06&tw=1.mjlog", gzip(log_text(HOUOU_TONNAN, "")));             // no lobby
  add("05&tw=1.mjlog", gzip(log_text(SANMA_JOUKYUU, "")));            // filtered before the lobby
  add("04.mjlog", "");                                                // empty, even without a seat
  add("03&tw=1.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"x\"")));  // lobby that is no number
  add("02&tw=1.mjlog", good);

  const auto line = [&](const char* code, const char* name) {
    return std::string(code) + " in [" + game(name) + "]";
  };
  EXPECT_EQ(run({.recent = 10}).size(), 1u);
  EXPECT_EQ(errors,
            (std::vector<std::string>{line("E1-1", "09.mjlog"), line("E1-7", "08&tw=1.mjlog"),
                                      line("E1-2", "07&tw=1.mjlog"), line("E1-3", "06&tw=1.mjlog"),
                                      line("E1-3", "03&tw=1.mjlog")}));
  EXPECT_EQ(run({.recent = 10}, gamelog::FileErrorFamily::e3).size(), 1u);
  EXPECT_EQ(errors,
            (std::vector<std::string>{line("E3-1", "09.mjlog"), line("E3-4", "08&tw=1.mjlog"),
                                      line("E3-2", "07&tw=1.mjlog"), line("E3-3", "06&tw=1.mjlog"),
                                      line("E3-3", "03&tw=1.mjlog")}));
}

// A three-player game has no seat 3: a file of that seat names nobody and is
// passed over with the line of a missing seat, once the player-count filter
// has kept the game and before its lobby is looked for.
TEST_F(WalkTest, TheEmptySeatOfAThreePlayerGameIsNoSeat) {
  add("1&tw=3.mjlog", gzip(log_text(SANMA_JOUKYUU, "lobby=\"0\"")));
  add("2&tw=3.mjlog", gzip(log_text(SANMA_JOUKYUU, "")));            // no lobby either
  add("3&tw=3.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"")));  // four players: seat 3 plays
  add("4&tw=2.mjlog", gzip(log_text(SANMA_JOUKYUU, "lobby=\"0\"")));

  const auto line = [&](const char* code, const char* name) {
    return std::string(code) + " in [" + game(name) + "]";
  };
  struct Case {
    const char* name;
    gamelog::PlayerFilter players;
    gamelog::FileErrorFamily family;
    std::vector<std::string> games;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"both counts, overall",
       gamelog::PlayerFilter::both,
       gamelog::FileErrorFamily::e1,
       {game("3&tw=3.mjlog seat=3 room=0"), game("4&tw=2.mjlog seat=2 room=4")},
       {line("E1-1", "1&tw=3.mjlog"), line("E1-1", "2&tw=3.mjlog")}},
      {"three players, winning hands",
       gamelog::PlayerFilter::three,
       gamelog::FileErrorFamily::e3,
       {game("4&tw=2.mjlog seat=2 room=4")},
       {line("E3-1", "1&tw=3.mjlog"), line("E3-1", "2&tw=3.mjlog")}},
      {"four players: the filter drops the games first",
       gamelog::PlayerFilter::four,
       gamelog::FileErrorFamily::e1,
       {game("3&tw=3.mjlog seat=3 room=0")},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> games = run({.players = c.players}, c.family);
    std::sort(games.begin(), games.end());
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(games, c.games) << c.name;
    EXPECT_EQ(errors, c.errors) << c.name;
    EXPECT_EQ(summary.files_passed_over, c.errors.size()) << c.name;
  }
}

// With a period set, a file dated outside it or without a date is passed
// over before it is read: it writes no line, but for a missing seat, which
// is tested first. The limit counts only the games inside the period.
TEST_F(WalkTest, PeriodPassesOverFilesOutsideItUnread) {
  const std::string good = gzip(log_text(HOUOU_TONNAN, "lobby=\"0\""));
  add("2023053123gm&tw=0.mjlog", good);       // the day before
  add("2023060100gm&tw=0.mjlog", good);       // the first day
  add("2023061500gm&tw=0.mjlog", "garbage");  // inside: read, and logged for want of a type
  add("2023063023gm&tw=0.mjlog", good);       // the last day
  add("2023070100gm&tw=0.mjlog", "garbage");  // after: never read
  add("undated&tw=0.mjlog", "garbage");       // no date: never read
  add("2023010100gm.mjlog", good);            // no seat: logged, whatever its date
  add("2023060200gm.mjlog", "");              // empty and no seat: nothing
  const auto day = [](int month, int d) { return calendar::Day{2023, month, d}; };
  const auto line = [&](const char* code, const char* name) {
    return std::string(code) + " in [" + game(name) + "]";
  };

  EXPECT_EQ(run({.recent = 10, .period = {day(6, 1), day(6, 30)}}),
            (std::vector<std::string>{game("2023063023gm&tw=0.mjlog seat=0 room=0"),
                                      game("2023060100gm&tw=0.mjlog seat=0 room=0")}));
  EXPECT_EQ(errors, (std::vector<std::string>{line("E1-2", "2023061500gm&tw=0.mjlog"),
                                              line("E1-1", "2023010100gm.mjlog")}));
  EXPECT_EQ(run({.recent = 1, .period = {day(6, 1), std::nullopt}}),
            std::vector<std::string>{game("2023063023gm&tw=0.mjlog seat=0 room=0")});
  EXPECT_EQ(run({.recent = 10, .period = {std::nullopt, day(5, 31)}}),
            std::vector<std::string>{game("2023053123gm&tw=0.mjlog seat=0 room=0")});
  EXPECT_EQ(errors, std::vector<std::string>{line("E1-1", "2023010100gm.mjlog")});
  // A first day after the last day takes no game.
  EXPECT_TRUE(run({.recent = 10, .period = {day(7, 1), day(6, 1)}}).empty());
  EXPECT_EQ(errors, std::vector<std::string>{line("E1-1", "2023010100gm.mjlog")});
}

TEST_F(WalkTest, AFileThatVanishedIsUnreadable) {
  gamelog::LogReader reader;
  const auto prelude =
      gamelog::detail::read_and_filter(game("gone&tw=0.mjlog"), gamelog::Filters{}, reader);
  EXPECT_EQ(prelude.fate, gamelog::detail::FileFate::unreadable);
}

TEST_F(WalkTest, ThreadsChangeNothing) {
  add_mixed_files(300);
  for (const gamelog::Filters filters :
       {gamelog::Filters{.players = gamelog::PlayerFilter::both}, gamelog::Filters{.recent = 40},
        gamelog::Filters{.room = gamelog::RoomFilter::ippan,
        .length = gamelog::LengthFilter::east,
        .recent = 7}}) {
    const std::vector<std::string> one_thread = run(filters, gamelog::FileErrorFamily::e1, 1);
    const std::vector<std::string> one_thread_errors = errors;
    for (const unsigned threads : {2u, 3u, 8u}) {
      EXPECT_EQ(run(filters, gamelog::FileErrorFamily::e1, threads), one_thread);
      EXPECT_EQ(errors, one_thread_errors);
    }
  }
}

// A gzip member whose header checksum does not match its header is damaged
// data, the file's line is E1-7 or E3-4 and it does not count; with a
// matching checksum the file reads as any other.
TEST_F(WalkTest, HeaderChecksumThatDoesNotMatchMakesTheFileDamaged) {
  const std::string text = log_text(HOUOU_TONNAN, "lobby=\"0\"");
  add("2&tw=0.mjlog", test_support::gzip_with_header_checksum(text, true));
  add("1&tw=0.mjlog", test_support::gzip_with_header_checksum(text, false));

  EXPECT_EQ(run({.recent = 10}), std::vector<std::string>{game("2&tw=0.mjlog seat=0 room=0")});
  EXPECT_EQ(errors, std::vector<std::string>{"E1-7 in [" + game("1&tw=0.mjlog") + "]"});
  EXPECT_EQ(run({.recent = 10}, gamelog::FileErrorFamily::e3).size(), 1u);
  EXPECT_EQ(errors, std::vector<std::string>{"E3-4 in [" + game("1&tw=0.mjlog") + "]"});
}

// The summary counts the files listed and those passed over with a line
// about the whole file or its game; a line about one tag passes nothing over.
TEST_F(WalkTest, SummaryCountsFilesPassedOverWithTheirLine) {
  const std::string good = log_text(HOUOU_TONNAN, "lobby=\"0\"");
  add("01&tw=0.mjlog", gzip(good));
  add("02&tw=0.mjlog", gzip(good + "TAG"));                            // counts, with an E2 line
  add("03&tw=0.mjlog", gzip(good + "SKIP"));                           // not counted: E1-4
  add("04.mjlog", gzip(good));                                         // E1-1
  add("05&tw=0.mjlog", "\x1f\x8b damaged");                            // E1-7
  add("06&tw=0.mjlog", gzip(log_text(SANMA_JOUKYUU, "lobby=\"0\"")));  // filtered: no line
  add("07&tw=0.mjlog", "");                                            // empty: no line

  EXPECT_EQ(run({}).size(), 2u);
  EXPECT_EQ(summary.status, gamelog::WalkStatus::completed);
  EXPECT_EQ(summary.files_listed, 7u);
  EXPECT_EQ(summary.files_passed_over, 3u);
  EXPECT_EQ(errors.size(), 4u);
}

// Starting a worker can fail (a thread limit, an address-space limit). The
// walk then goes on with the workers that did start, or on the walking thread
// alone, with the figures and lines of a walk on one thread, and never waits
// for ever: a worker that started must be released even when a later one
// cannot start.
TEST_F(WalkTest, WorkersThatCannotStartLeaveTheWalkToTheOthers) {
  add_mixed_files(200);
  for (const gamelog::Filters filters :
       {gamelog::Filters{.players = gamelog::PlayerFilter::both}, gamelog::Filters{.recent = 30}}) {
    const std::vector<std::string> one_thread = run(filters);
    const std::vector<std::string> one_thread_errors = errors;
    for (const unsigned can_start : {0u, 1u, 2u}) {
      unsigned attempts = 0;
      const gamelog::ThreadStarter failing_after = [&](std::function<void()> work) {
        if (attempts++ >= can_start) {
          throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        return std::jthread(std::move(work));
      };
      gamelog::WalkOptions options;
      options.threads = 4;
      EXPECT_EQ(run_with(filters, gamelog::FileErrorFamily::e1, options, failing_after), one_thread)
          << can_start << " started";
      EXPECT_EQ(errors, one_thread_errors) << can_start << " started";
      EXPECT_EQ(summary.status, gamelog::WalkStatus::completed);
      EXPECT_EQ(attempts, can_start + 1);  // the failing start was met, and nothing after it
    }
  }
}

// A failure while a file is read or scanned (here: memory that cannot be had),
// on a worker or on the walking thread, or while a game is added, never ends
// the process: the walk ends there as failed, saying what failed and where,
// after the files before it in walk order were added as usual. A failure in
// a file that the limit leaves out fails nothing, as that file is not used.
TEST_F(WalkTest, AFailureEndsTheWalkAsFailedWithItsProblem) {
  const std::string good = log_text(HOUOU_TONNAN, "lobby=\"0\"");
  for (int i = 10; i < 50; ++i) add(std::to_string(i) + "&tw=0.mjlog", gzip(good));
  struct Case {
    const char* name;
    const char* marker;
  };
  for (const Case& c : {Case{"in the scan", "THROW"}, Case{"in the add step", "ADD-THROW"}}) {
    add("45&tw=0.mjlog", gzip(good + c.marker));
    for (const unsigned threads : {1u, 2u, 4u}) {
      // Newest first: 49 to 46 come before the failing file.
      const std::vector<std::string> games =
          run({.recent = 1000}, gamelog::FileErrorFamily::e1, threads);
      EXPECT_EQ(summary.status, gamelog::WalkStatus::failed) << c.name << ", " << threads;
      EXPECT_NE(summary.problem.find("bad_alloc"), std::string::npos) << summary.problem;
      if (c.marker == std::string_view("THROW")) {
        EXPECT_NE(summary.problem.find(game("45&tw=0.mjlog")), std::string::npos)
            << summary.problem;
      }
      EXPECT_EQ(games.size(), 4u) << c.name << ", " << threads;
      EXPECT_EQ(summary.files_listed, 40u);

      EXPECT_EQ(run({.recent = 4}, gamelog::FileErrorFamily::e1, threads).size(), 4u);
      EXPECT_EQ(summary.status, gamelog::WalkStatus::completed) << c.name << ", " << threads;
    }
  }
}

// A stop requested during the walk ends it before the next file, with no
// further file added; a stop requested before it ends it before the first.
TEST_F(WalkTest, AStopEndsTheWalkBeforeTheNextFile) {
  const std::string good = log_text(HOUOU_TONNAN, "lobby=\"0\"");
  for (int i = 10; i < 50; ++i) add(std::to_string(i) + "&tw=0.mjlog", gzip(good));
  const std::vector<std::string> all = run({.recent = 1000});
  ASSERT_EQ(all.size(), 40u);

  for (const unsigned threads : {1u, 4u}) {
    std::stop_source source;
    std::size_t last_done = 0;
    gamelog::WalkOptions options;
    options.threads = threads;
    options.stop = source.get_token();
    options.progress = [&](std::size_t done, std::size_t) {
      last_done = done;
      if (done == 5) source.request_stop();
    };
    EXPECT_EQ(
        run_with({.recent = 1000}, gamelog::FileErrorFamily::e1, options, gamelog::start_thread),
        std::vector<std::string>(all.begin(), all.begin() + 5))
        << threads << " threads";
    EXPECT_EQ(summary.status, gamelog::WalkStatus::stopped);
    EXPECT_EQ(last_done, 5u);
    EXPECT_EQ(summary.files_listed, 40u);

    std::stop_source stopped_before;
    stopped_before.request_stop();
    options.stop = stopped_before.get_token();
    EXPECT_TRUE(run_with({}, gamelog::FileErrorFamily::e1, options, gamelog::start_thread).empty());
    EXPECT_EQ(summary.status, gamelog::WalkStatus::stopped);
  }
}

}  // namespace
