// The first property of the history: its records are the overall
// statistics' games. Summed, they give the overall counters for the same
// folder and filters, over generated logs and damaged ones alike, and the
// walk writes the same error lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "history/texts.h"
#include "loggen/loggen.h"
#include "overall/overall.h"
#include "statistics/statistics.h"
#include "support/generated_logs.h"
#include "support/test_support.h"

namespace {

using overall::all;

// Ways to damage a log text, each giving one of the error codes or a cut.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas of the table below can capture nothing. The text
  // comes in by value and the changed copy goes out.
  std::string (*apply)(std::string text);
};

// Only the first occurrence changes; a text without `from` comes back as it was, so a damage that
// does not apply leaves a whole log.
std::string replaced_first(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// `from` made `to` in the first `tag` of the text.
std::string in_first_tag(std::string text, const std::string& tag, const std::string& from,
                         const std::string& to) {
  const std::size_t at = text.find(tag);
  if (at == std::string::npos) return text;
  // The search starts at the tag and runs to the end of the text, not to the tag's own end. What
  // stands before the tag is kept, so an equal attribute of an earlier tag stays untouched.
  return text.substr(0, at) + replaced_first(text.substr(at), from, to);
}

// Apart from the cut, which keeps the first three fifths, each entry changes one letter of an
// attribute's name: its value and the text's length stay, but a reader looking for that name no
// longer finds it there.
const Damage DAMAGES[] = {
    {"cut", [](std::string t) { return t.substr(0, t.size() * 3 / 5); }},
    {"no-dan", [](std::string t) { return replaced_first(t, " dan=", " dax="); }},
    {"no-rate", [](std::string t) { return replaced_first(t, " rate=", " ratx="); }},
    {"no-owari", [](std::string t) { return replaced_first(t, "owari=", "owarx="); }},
    {"win-no-sc", [](std::string t) { return in_first_tag(t, "<AGARI", " sc=", " sx="); }},
    {"win-no-who", [](std::string t) { return in_first_tag(t, "<AGARI", " who=", " whx="); }},
    {"draw-no-sc", [](std::string t) { return in_first_tag(t, "<RYUUKYOKU", " sc=", " sx="); }},
    {"no-type", [](std::string t) { return replaced_first(t, " type=", " typx="); }},
};

class HistoryIdentity : public testing::Test {
 protected:
  // Runs once, before the first test of the suite; the tests share the generated folder, so none
  // may change the logs in it.
  static void SetUpTestSuite() {
    loggen::Options options;
    // Has to stay at 60 or more, as the loop below takes games[0] to games[59].
    options.games = 240;
    options.seed = 14;
    options.three_player_share = 0.3;
    options.other_lobby_share = 0.1;
    options.plain_text_share = 0.1;
    options.subfolders = 2;
    logs_ = std::make_unique<test_support::GeneratedLogs>(options);
    const std::filesystem::path logs = logs_->path();
    const std::vector<loggen::Game>& games = logs_->games();
    // Damaged copies of some of them, and files that cannot be used at all.
    for (std::size_t i = 0; i < 60; ++i) {
      const loggen::Game& game = games[i];
      // The eight damages take turns: 60 copies give the first four of the table eight copies each
      // and the last four seven.
      const Damage& damage = DAMAGES[i % std::size(DAMAGES)];
      // The running number keeps the names distinct: i = 9 takes damage 1 and gives
      // "2025100009-no-dan&tw=", then the seat.
      const std::string name = "2025" + std::to_string(100000 + i) + "-" + damage.name +
                               "&tw=" + std::to_string(game.whoami) + ".mjlog";
      // The damage is done before compression, so these files still unpack and the fault lies in
      // their text, unlike the truncated file below, whose compressed bytes are cut.
      test_support::write_file(logs / "damaged" / name,
                               test_support::gzip(damage.apply(loggen::render_log(game))));
    }
    const std::string whole = test_support::gzip(loggen::render_log(games[0]));
    test_support::write_file(logs / "2025010100-truncated&tw=0.mjlog",
                             whole.substr(0, whole.size() / 2));
    test_support::write_file(logs / "2025010100-no-seat.mjlog", test_support::gzip("<GO/>"));
  }
  static void TearDownTestSuite() { logs_.reset(); }

  static std::string folder() { return logs_->text(); }

  static inline std::unique_ptr<test_support::GeneratedLogs> logs_;
};

TEST_F(HistoryIdentity, RecordsSumToTheOverallCounters) {
  const auto day = [](int year, int month, int d) { return calendar::Day{year, month, d}; };
  const gamelog::Filters settings[] = {
      {},
      {.players = gamelog::PlayerFilter::three},
      {.players = gamelog::PlayerFilter::both},
      {.room = gamelog::RoomFilter::houou},
      {.room = gamelog::RoomFilter::ippan,
       .length = gamelog::LengthFilter::east,
       .players = gamelog::PlayerFilter::both},
      {.recent = 50},
      {.players = gamelog::PlayerFilter::both, .recent = 7},
      {.period = {day(2023, 1, 1), std::nullopt}},
      {.players = gamelog::PlayerFilter::both,
       .recent = 20,
       .period = {std::nullopt, day(2024, 6, 30)}},
  };
  for (const gamelog::Filters& filters : settings) {
    SCOPED_TRACE(testing::Message()
                 << "room " << static_cast<int>(filters.room) << " length "
                 << static_cast<int>(filters.length) << " players "
                 << static_cast<int>(filters.players) << " recent " << filters.recent);
    const std::filesystem::path overall_log = logs_->folder().path() / "overall.log";
    const std::filesystem::path history_log = logs_->folder().path() / "history.log";
    // An error log appends to a file that is already there, so without the removal the lines of
    // earlier filters would be compared again.
    std::filesystem::remove(overall_log);
    std::filesystem::remove(history_log);

    overall::Aggregation overall(filters.players);
    {
      // The inner block ends the log's life before its file is read below.
      gamelog::ErrorLog error_log(overall_log);
      EXPECT_EQ(
          gamelog::walk(folder(), filters, gamelog::FileErrorFamily::e1, error_log, overall).status,
          gamelog::WalkStatus::completed);
    }
    history::GameList list;
    {
      gamelog::ErrorLog error_log(history_log);
      statistics::RunOutcome outcome =
          statistics::run({statistics::Method::history, folder(), filters}, {error_log, {}});
      // Stops the test here, as the next line dereferences the optional.
      ASSERT_TRUE(outcome.games);
      list = std::move(*outcome.games);
    }
    // Messages are compared without their time stamps, which differ between the two runs.
    EXPECT_EQ(test_support::error_messages(history_log), test_support::error_messages(overall_log));

    const overall::Counters& c = overall.counters();
    // Fatal, since sums over a different number of games would only add noise.
    ASSERT_EQ(static_cast<std::int64_t>(list.games.size()), c.games);
    std::int64_t rounds = 0, wins = 0, deal_ins = 0, riichi = 0, calls = 0, draws = 0, aborts = 0,
                 balance = 0;
    std::array<overall::PerRoom, 4> placements{};
    double points = 0.0;
    for (const history::GameRecord& g : list.games) {
      rounds += g.rounds;
      wins += g.wins;
      deal_ins += g.deal_ins;
      riichi += g.riichi;
      calls += g.calls;
      draws += g.draws;
      aborts += g.aborts;
      balance += g.balance;
      // Placements count from 1 and rows from 0: a 3rd place in room code 6 goes to
      // placements[2][6].
      ++placements[static_cast<std::size_t>(g.placement - 1)]
                  [static_cast<std::size_t>(g.room_code)];
      points += g.points;  // in game-number order
    }
    EXPECT_EQ(rounds, all(c.rounds));
    EXPECT_EQ(wins, all(c.wins));
    EXPECT_EQ(deal_ins, all(c.deal_ins));
    EXPECT_EQ(riichi, all(c.riichi_declarations));
    EXPECT_EQ(calls, all(c.called_rounds));
    EXPECT_EQ(draws, all(c.exhaustive_draws));
    EXPECT_EQ(aborts, all(c.abortive_draws));
    // Gains and losses are added, so losses have to carry a minus sign: 12000 and -8000 match a
    // balance of 4000.
    EXPECT_EQ(balance, all(c.gains) + all(c.losses));
    EXPECT_EQ(placements, c.placements_by_room);
    // Compared as text with one decimal, because sums of doubles can differ in their last bits.
    EXPECT_EQ(history::signed_text(points, 1), history::signed_text(c.final_point_sum, 1));
  }
}

// The damaged files are there to be met: the runs above saw error lines of
// every group, and games cut short still counted where their header held.
TEST_F(HistoryIdentity, TheCorpusHoldsDamage) {
  const std::filesystem::path log = logs_->folder().path() / "damage.log";
  {
    gamelog::ErrorLog error_log(log);
    EXPECT_EQ(statistics::run(
                  {statistics::Method::history, folder(), {.players = gamelog::PlayerFilter::both}},
                  {error_log, {}})
                  .status,
              statistics::RunStatus::completed);
  }
  std::map<std::string, int> codes;
  for (const std::string& message : test_support::error_messages(log)) {
    // The code is the text before the first space: "E1-2 in [...]" counts under "E1-2".
    ++codes[message.substr(0, message.find(' '))];
  }
  for (const char* code :
       {"E1-1", "E1-2", "E1-4", "E1-5", "E1-6", "E1-7", "E2-1", "E2-2", "E2-6"}) {
    // Looking up a code that never occurred inserts it with 0, so the check fails and names the
    // code.
    EXPECT_GT(codes[code], 0) << code;
  }
}

}  // namespace
