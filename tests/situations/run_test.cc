// The situations over a folder: which games they count, the lines they write, and over
// generated games the figures that the generator's records give on their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "log_script.h"
#include "loggen/loggen.h"
#include "situations/figures.h"
#include "situations/situations.h"
#include "support/generated_logs.h"
#include "support/test_support.h"

namespace {

using replay_test::LogScript;

// Walks the folder with a new aggregation of the given type and returns it filled, so that two
// kinds of analysis can run over the same games with the same settings. The status is checked with
// EXPECT because a GoogleTest ASSERT needs a function that returns void; the aggregation comes
// back even when the check fails.
template <typename Aggregation>
Aggregation walked(const std::string& folder, const gamelog::Filters& filters,
                   const std::filesystem::path& log_file) {
  gamelog::ErrorLog error_log(log_file);
  Aggregation aggregation(filters.players);
  EXPECT_EQ(gamelog::walk(folder, filters, gamelog::FileErrorFamily::e1, error_log, aggregation,
                          {.threads = 2})
                .status,
            gamelog::WalkStatus::completed);
  return aggregation;
}

// A missing figure fails the test and gives -1, which no real count equals.
std::int64_t count_of(const report::Report& report, std::string_view table,
                      std::string_view label) {
  for (const report::Figure& figure : report.figures) {
    if (figure.table == table && figure.label == label) return figure.count;
  }
  ADD_FAILURE() << "no figure " << label;
  return -1;
}

// A game whose second round's scores do not read is counted for the limit, writes E5-1 and
// adds nothing; a game without ranks writes E1-4 and is not counted.
TEST(SituationsRun, UnreadableScoresWriteTheReplayLine) {
  test_support::TempDir dir;
  const std::string folder = dir.text() + "/logs";
  LogScript sound;
  sound.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"},
             "9m");
  sound.exhaustive_draw();
  // Copied before the second round is added, so `sound` keeps its single round.
  LogScript damaged = sound;
  // Three scores for four seats do not read, so the whole game is dropped, its readable first
  // round included.
  damaged.standing("1", "1", "250,250,250");
  damaged.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"},
               "9m");
  damaged.exhaustive_draw();
  std::string no_ranks = sound.text();
  // The replacement has the same length and the rest of the log stays as it was, so the ranks are
  // all that cannot be found.
  no_ranks.replace(no_ranks.find("dan="), 3, "nad");
  test_support::write_file(dir.path() / "logs" / "03&tw=0.mjlog",
                           test_support::gzip(damaged.text()));
  test_support::write_file(dir.path() / "logs" / "02&tw=0.mjlog", test_support::gzip(no_ranks));
  test_support::write_file(dir.path() / "logs" / "01&tw=0.mjlog", test_support::gzip(sound.text()));

  gamelog::Filters filters;
  // 03 is read first and takes one place of the limit; 02 takes none, so 01 still fits as the
  // second. If 02 took a place, the limit would be reached before the one game that adds figures.
  filters.recent = 2;
  const auto log_file = dir.path() / "errors.log";
  const auto aggregation = walked<situations::Aggregation>(folder, filters, log_file);
  EXPECT_EQ(test_support::error_messages(log_file),
            (std::vector<std::string>{
                "E5-1 in [" + test_support::walk_path(folder, "03&tw=0.mjlog") + "]",
                "E1-4 in [" + test_support::walk_path(folder, "02&tw=0.mjlog") + "]"}));
  // game_count goes by the limit and includes the damaged game; the counters hold the sound one
  // alone.
  EXPECT_EQ(aggregation.game_count(), 2);
  EXPECT_EQ(aggregation.counters().games, 1);
  EXPECT_EQ(aggregation.counters().rounds, 1);
}

// The player's place as the overall statistics count it: the seats that the filter's form
// reads with more final points.
int placement(const loggen::Game& game, gamelog::PlayerFilter players) {
  // Under `both`, as under `three`, seats 0 to 2 are compared, so a fourth seat with more points
  // does not lower the place.
  const int seats = players == gamelog::PlayerFilter::four ? 4 : 3;
  int place = 1;
  for (int s = 0; s < seats; ++s) {
    // Strictly more, so players with equal points share the better place.
    if (game.final_points[s] > game.final_points[game.whoami]) ++place;
  }
  return place;
}

// The logs are generated once for the suite and shared by its tests, which must therefore leave
// the games as they are. The fixed seed keeps the games the same from run to run, and the
// three-player share mixes both forms. `logs_` is null until SetUpTestSuite has run.
class GeneratedGames : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    loggen::Options options;
    options.games = 160;
    options.seed = 22;
    options.three_player_share = 0.4;
    logs_ = std::make_unique<test_support::GeneratedLogs>(options);
  }
  static void TearDownTestSuite() { logs_.reset(); }
  static std::string logs() { return logs_->text(); }

  static inline std::unique_ptr<test_support::GeneratedLogs> logs_;
};

// The games and rounds counted are those of the play analysis, for every player-count filter.
TEST_F(GeneratedGames, SameGamesAndRoundsAsThePlayAnalysis) {
  for (const gamelog::PlayerFilter players :
       {gamelog::PlayerFilter::four, gamelog::PlayerFilter::three, gamelog::PlayerFilter::both}) {
    SCOPED_TRACE(static_cast<int>(players));
    gamelog::Filters filters;
    filters.players = players;
    const auto log_file = logs_->folder().path() / "errors.log";
    const auto situations = walked<situations::Aggregation>(logs(), filters, log_file);
    const auto analysis = walked<analysis::Aggregation>(logs(), filters, log_file);
    const report::Report report = situations::build_report(situations.counters());
    // Without games the comparisons below would hold as 0 against 0.
    EXPECT_GT(analysis.counters().games, 0);
    EXPECT_EQ(count_of(report, situations::TOTALS_TABLE, "試合数"), analysis.counters().games);
    EXPECT_EQ(count_of(report, situations::TOTALS_TABLE, "局数"), analysis.counters().rounds);
  }
}

// The last round, the seats and the dealer rounds as the generator's records tell them, over
// four- and three-player games together.
TEST_F(GeneratedGames, FiguresOfTheRecords) {
  constexpr gamelog::PlayerFilter BOTH = gamelog::PlayerFilter::both;
  // Worked out from the generator's records alone, without reading a log, so a mistake in the
  // reading cannot hide in both sides.
  situations::Counters expected;
  for (const loggen::Game& game : logs_->games()) {
    const int players = game.three_player ? 3 : 4;
    const int place = placement(game, BOTH);
    ++expected.games;
    ++expected.by_seat[game.whoami].games;
    expected.by_seat[game.whoami].placement_sum += place;
    // The bit of value 8 in the type marks a game that goes on to south. Round numbers count from
    // 0, so 7 / 4 = 1 is south and 3 / 4 = 0 is east.
    const int last_wind = (game.type & 8) != 0 ? 1 : 0;
    bool last_round_seen = false;
    for (std::size_t r = 0; r < game.rounds.size(); ++r) {
      const loggen::Round& round = game.rounds[r];
      ++expected.rounds;
      if (round.dealer == game.whoami) {
        ++expected.dealer_rounds;
        // The game's final round has no successor to show whether the deal was kept, so it counts
        // in dealer_rounds but not here.
        if (r + 1 < game.rounds.size()) {
          ++expected.dealer_rounds_followed;
          if (game.rounds[r + 1].dealer == game.whoami) ++expected.dealer_repeats;
        }
      }
      // The dealer counts must stay above this line, which skips the rest for ordinary rounds and
      // for repeats of the last round. The dealer must be the last seat: 3, or 2 with three
      // players.
      if (last_round_seen || round.round_number / 4 != last_wind || round.dealer != players - 1) {
        continue;
      }
      last_round_seen = true;
      int entering = 1;
      for (int s = 0; s < players; ++s) {
        const int score = round.scores[s];
        const int own = round.scores[game.whoami];
        // On entry a tie goes to the lower seat, unlike in `placement`: with 300,200,300,200 seat
        // 2 enters second.
        if (score > own || (score == own && s < game.whoami)) ++entering;
      }
      ++expected.final_by_entering[entering - 1][place - 1];
    }
  }
  gamelog::Filters filters;
  filters.players = BOTH;
  // Held by value, since the aggregation is a temporary that is gone after this statement.
  const situations::Counters c =
      walked<situations::Aggregation>(logs(), filters, logs_->folder().path() / "errors.log")
          .counters();
  EXPECT_EQ(c.games, expected.games);
  EXPECT_EQ(c.rounds, expected.rounds);
  EXPECT_EQ(c.by_seat, expected.by_seat);
  EXPECT_EQ(c.final_by_entering, expected.final_by_entering);
  EXPECT_EQ(c.dealer_rounds, expected.dealer_rounds);
  EXPECT_EQ(c.dealer_rounds_followed, expected.dealer_rounds_followed);
  EXPECT_EQ(c.dealer_repeats, expected.dealer_repeats);
  // The generator dates one game an hour from 2021-01-01 00h, a Friday.
  std::int64_t dated = 0;
  // Every game has a date, so the bands must add up to all of them.
  for (const situations::PlacementTally& band : c.by_hour_band) dated += band.games;
  EXPECT_EQ(dated, c.games);
  // The 160 games cover 160 hours: Friday takes the first 24, and the next Friday would begin at
  // hour 168.
  EXPECT_EQ(c.by_weekday[4].games, 24);
  // Some riichi were faced, and some safe kinds chosen.
  std::int64_t facing_rounds = 0;
  std::int64_t safe_chosen = 0;
  for (int g = 0; g < situations::SHANTEN_GROUPS; ++g) {
    facing_rounds += c.facing[g].rounds;
    safe_chosen += c.facing_discards[g].safe_chosen;
    // `expected` has no facing figures, so they are checked for sense instead: a safe tile can be
    // chosen only where one was held.
    EXPECT_LE(c.facing_discards[g].safe_chosen, c.facing_discards[g].safe_held);
  }
  EXPECT_GT(facing_rounds, 0);
  EXPECT_GT(safe_chosen, 0);
}

}  // namespace
