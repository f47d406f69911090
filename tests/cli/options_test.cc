/*
 * Hands argument lists straight to the command-line parser and checks whether it answers with
 * options, a usage error, or a request for help or the version. Two helpers carry the tests: one
 * returns the raw answer for the failing and special cases, the other insists on options and
 * unwraps them. Accepted input is compared field by field with the filters, method, format and
 * paths it should set. Rejected input sits in tables that pair the arguments with a text the
 * message must contain, so the wording around that text may change freely.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using cli::Options;

// The list starts with the first real argument, without a program name in front.
cli::ParseResult parse(std::vector<const char*> arguments) {
  return cli::parse_options(static_cast<int>(arguments.size()), arguments.data());
}

// On a usage error the message is recorded as a test failure, and std::get then throws because the
// result holds no options, so no check runs on made-up values.
Options options(std::vector<const char*> arguments) {
  const cli::ParseResult result = parse(std::move(arguments));
  if (const auto* error = std::get_if<cli::UsageError>(&result)) ADD_FAILURE() << error->message;
  return std::get<Options>(result);
}

TEST(CliOptions, DefaultsAndEveryOption) {
  const Options defaults = options({"logs"});
  EXPECT_EQ(defaults.method, statistics::Method::overall);
  EXPECT_EQ(defaults.filters.room, gamelog::RoomFilter::every);
  EXPECT_EQ(defaults.filters.length, gamelog::LengthFilter::every);
  EXPECT_EQ(defaults.filters.players, gamelog::PlayerFilter::four);
  EXPECT_EQ(defaults.filters.recent, 0);
  EXPECT_EQ(defaults.format, cli::Format::text);
  EXPECT_EQ(defaults.error_log, "haineria_error.log");
  EXPECT_EQ(defaults.folder, "logs");

  // Mixes the two spellings, a value after a blank and one after an equals sign. A room below the
  // range means every room, a plus sign is allowed for the length, and leading zeros do not change
  // the number.
  const Options all =
      options({"--method", "hands", "--room=-3", "--length", "+2", "--players", "3", "--recent",
               "007", "--format=csv", "--error-log", "e.log", "  my logs  "});
  EXPECT_EQ(all.method, statistics::Method::hands);
  EXPECT_EQ(all.filters.room, gamelog::RoomFilter::every);
  EXPECT_EQ(all.filters.length, gamelog::LengthFilter::east);
  EXPECT_EQ(all.filters.players, gamelog::PlayerFilter::both);
  EXPECT_EQ(all.filters.recent, 7);
  EXPECT_EQ(all.format, cli::Format::csv);
  EXPECT_EQ(all.error_log, "e.log");
  EXPECT_EQ(all.folder, "  my logs  ");  // handed over exactly as typed
}

// Each method by its name on the command line.
TEST(CliOptions, EveryMethodByItsName) {
  const std::pair<const char*, statistics::Method> cases[] = {
      {"overall", statistics::Method::overall},       {"hands", statistics::Method::hands},
      {"analysis", statistics::Method::analysis},     {"history", statistics::Method::history},
      {"situations", statistics::Method::situations},
  };
  for (const auto& [name, method] : cases) {
    EXPECT_EQ(options({"--method", name, "d"}).method, method) << name;
  }
}

TEST(CliOptions, NumbersKeepTheirMeaningBeyondTheRange) {
  // A number too large for the integer type still acts as a very large one: the room ends at the
  // last choice, and the recent count below stops at the largest 64-bit value instead of wrapping
  // round.
  EXPECT_EQ(options({"--room", "99999999999999999999", "d"}).filters.room,
            gamelog::RoomFilter::ippan);
  EXPECT_EQ(options({"--players", "-99999999999999999999", "d"}).filters.players,
            gamelog::PlayerFilter::both);
  EXPECT_EQ(options({"--recent", "0", "d"}).filters.recent, 0);
  EXPECT_EQ(options({"--recent", "0000", "d"}).filters.recent, 0);
  EXPECT_EQ(options({"--recent", "99999999999999999999", "d"}).filters.recent,
            std::numeric_limits<std::int64_t>::max());
  // After a bare double dash, an argument that begins with dashes is taken as the folder and not
  // as an unknown option.
  EXPECT_EQ(options({"--", "--folder-with-dashes"}).folder, "--folder-with-dashes");
}

TEST(CliOptions, UsageErrorsNameTheProblem) {
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{}, "no FOLDER"},
      {{""}, "FOLDER is empty"},
      {{"a", "b"}, "more than one FOLDER"},
      {{"--room", "1.5", "d"}, "--room"},
      {{"--length", "x", "d"}, "--length"},
      {{"--players", "", "d"}, "--players"},
      // The window normalises what is typed and shows it; a command line cannot.
      {{"--recent", "abc", "d"}, "--recent"},
      {{"--recent", " 10", "d"}, "--recent"},
      {{"--recent", "", "d"}, "--recent"},
      {{"--recent", "+3", "d"}, "--recent"},
      {{"--recent", "-5", "d"}, "--recent"},
      {{"--recent", "1e3", "d"}, "--recent"},
      {{"--recent", "\xEF\xBC\x93", "d"}, "--recent"},
      {{"--method", "all", "d"}, "method"},
      {{"--format", "xml", "d"}, "format"},
      {{"--colour", "d"}, "--colour"},
      {{"d", "--room"}, "needs a value"},
  };
  for (const auto& [arguments, text] : cases) {
    const cli::ParseResult result = parse(arguments);
    // Must stop the test on a mismatch, since the std::get that follows throws if the result is
    // not a usage error.
    ASSERT_TRUE(std::holds_alternative<cli::UsageError>(result)) << text;
    EXPECT_NE(std::get<cli::UsageError>(result).message.find(text), std::string::npos)
        << std::get<cli::UsageError>(result).message;
  }
  // Help needs no folder, and the version is given even when a folder comes first.
  EXPECT_TRUE(std::holds_alternative<cli::ShowHelp>(parse({"--help"})));
  EXPECT_TRUE(std::holds_alternative<cli::ShowVersion>(parse({"d", "--version"})));
}

// The period's days and the history's window: what is accepted, and that
// every malformed day, an unreal one, a first day after the last and a
// window that is not a count of games from 1 are usage errors.
TEST(CliOptions, PeriodAndWindow) {
  // The same day at both ends is a valid period; an error starts when the first day is later than
  // the last. The window of 020 is read as decimal 20, not as octal 16.
  const Options set = options({"--method", "history", "--since", "2019-01-05", "--until",
                               "2019-01-05", "--window", "020", "d"});
  EXPECT_EQ(set.method, statistics::Method::history);
  EXPECT_EQ(set.filters.period.first, (calendar::Day{2019, 1, 5}));
  EXPECT_EQ(set.filters.period.last, (calendar::Day{2019, 1, 5}));
  EXPECT_EQ(set.window, 20);
  // An empty day counts as not given, in either spelling, so the period stays open at both ends.
  // An empty number, by contrast, is rejected.
  const Options open = options({"--since", "", "--until=", "d"});
  EXPECT_TRUE(open.filters.period.is_open());
  EXPECT_EQ(open.window, history::DEFAULT_WINDOW);
  EXPECT_EQ(options({"--window", "99999999999999999999", "d"}).window,
            std::numeric_limits<std::int64_t>::max());

  const std::pair<std::vector<const char*>, const char*> rejected[] = {
      {{"--since", "2019-1-05", "d"}, "--since"},
      {{"--since", "2019/01/05", "d"}, "--since"},
      {{"--until", "2023-02-29", "d"}, "--until"},
      {{"--until", "0000-01-01", "d"}, "--until"},
      {{"--since", " 2019-01-05", "d"}, "--since"},
      {{"--since", "2019-01-05 ", "d"}, "--since"},
      {{"--since", "２０１９-01-05", "d"}, "--since"},
      {{"--since", "2019-01-06", "--until", "2019-01-05", "d"}, "first day"},
      {{"--window", "0", "d"}, "--window"},
      {{"--window", "-5", "d"}, "--window"},
      {{"--window", "+5", "d"}, "--window"},
      {{"--window", "", "d"}, "--window"},
      {{"--window", "1e3", "d"}, "--window"},
  };
  for (const auto& [arguments, text] : rejected) {
    const cli::ParseResult result = parse(arguments);
    ASSERT_TRUE(std::holds_alternative<cli::UsageError>(result)) << arguments[1];
    EXPECT_NE(std::get<cli::UsageError>(result).message.find(text), std::string::npos)
        << std::get<cli::UsageError>(result).message;
  }
}

}  // namespace
