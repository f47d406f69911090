/*
 * Turns the arguments after the program name into filled options, a request for help or version,
 * or one usage error. parse_options walks them once with a Parser, which keeps the position, the
 * options so far and the first error. The text of an option is fetched by `value` and converted by
 * a method that, on bad text, records an error and returns a placeholder; the loop then stops, and
 * the placeholder never leaves in a result. Checks that need several arguments, such as the order
 * of the two days, wait until the loop is over.
 */
#include "cli/options.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "settings/window_values.h"

namespace cli {

// Nothing ties this text to the code: a change to METHODS, FORMATS, the defaults in Options or the
// exit statuses must be repeated here. The extern declaration in the header gives this constant
// external linkage, which a const pointer would otherwise lack.
const char* const USAGE =
    "Usage: haineria-cli [options] FOLDER\n"
    "\n"
    "Reads every game log (.mjlog) under FOLDER and prints the player's statistics.\n"
    "\n"
    "Options:\n"
    "  --method overall|hands|analysis|history|situations\n"
    "                          overall statistics (default), winning hands, the play\n"
    "                          analysis from a replay of every round (詳細分析), the\n"
    "                          history of the games (成績推移), or the situations\n"
    "                          (局面分析): the last round, facing riichi, seat and time,\n"
    "                          dealer rounds\n"
    "  --room N                0 every room (default), 1 鳳凰, 2 特上, 3 上級, 4 一般\n"
    "  --length N              0 every length (default), 1 東南, 2 東風\n"
    "  --players N             1 four players (default), 2 three players\n"
    "  --recent N              only the N most recent games, N in plain digits;\n"
    "                          0 every game (default)\n"
    "  --since YYYY-MM-DD      only games from that day on, by the date in the file name\n"
    "  --until YYYY-MM-DD      only games up to that day, by the date in the file name\n"
    "  --window W              games of the history's rolling figures and recent games\n"
    "                          (default 100)\n"
    "  --format text|json|csv  output format (default text)\n"
    "  --error-log PATH        error log (default haineria_error.log in the working folder)\n"
    "  --help                  show this help\n"
    "  --version               show the version\n"
    "\n"
    "Exit status: 0 when the report was printed (skipped files do not change this);\n"
    "2 for a usage error: an unknown option, a missing FOLDER or one that does not\n"
    "exist or is not a folder, a filter that is not an integer, a --recent that is\n"
    "not plain digits, a day that is not YYYY-MM-DD or a first day after the last,\n"
    "a --window that is not digits from 1, an unknown method or format; 1 when the\n"
    "report could not be produced or written. An error log that cannot be opened or\n"
    "written gets one warning on standard error, and the run goes on.\n";

namespace {

// An initializer_list only points at its elements. The lists below are initialised at namespace
// scope, so their arrays live as long as the program and passing a list by value is cheap.
template <typename T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;
// Names match exactly, upper and lower case included. The first entry is also what `choice`
// returns after an error, so a list must not be empty.
const Choices<statistics::Method> METHODS = {{"overall", statistics::Method::overall},
                                             {"hands", statistics::Method::hands},
                                             {"analysis", statistics::Method::analysis},
                                             {"history", statistics::Method::history},
                                             {"situations", statistics::Method::situations}};
const Choices<Format> FORMATS = {
    {"text", Format::text}, {"json", Format::json}, {"csv", Format::csv}};

struct Parser {
  Parser(int count, const char* const* arguments) : argc(count), argv(arguments) {}

  int argc;
  const char* const* argv;
  // The argument being read. `value` moves it on when it takes the next argument, so the loop in
  // parse_options must count with this and with no counter of its own.
  int index = 0;
  Options options;
  std::optional<UsageError> error;

  // The value of option `name`, from "--name=value" or the next argument.
  std::optional<std::string> value(std::string_view argument, std::string_view name) {
    // Cuts at the first "=", so "--error-log=a=b" gives "a=b". "--since=" gives an empty text,
    // which is a value and differs from the missing value reported below.
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos) return std::string(argument.substr(equals + 1));
    if (index + 1 >= argc) {
      error = UsageError{"option " + std::string(name) + " needs a value"};
      return std::nullopt;
    }
    // Steps onto the value so that the loop does not read it again as an option or as FOLDER. It
    // is taken as it stands, even when it begins with "--".
    return std::string(argv[++index]);
  }

  // Keeps the first message and drops later ones. `games` relies on this when `recent` has already
  // refused the text.
  void fail(std::string message) {
    if (!error) error = UsageError{std::move(message)};
  }

  template <typename T>
  T choice(const std::string& text, Choices<T> choices, std::string_view what,
           std::string_view known) {
    for (const auto& [choice_text, value] : choices) {
      if (text == choice_text) return value;
    }
    fail("unknown " + std::string(what) + " '" + text + "' (" + std::string(known) + ")");
    // Reached only after the error is set; the first choice merely gives the caller something to
    // store.
    return choices.begin()->second;
  }

  // A day of the period, or nothing for the empty text: an open end.
  std::optional<calendar::Day> day(std::string_view name, const std::string& text) {
    // An empty text is no error, and since the caller stores the result, "--since=" also reopens
    // an end set by an earlier --since.
    if (text.empty()) return std::nullopt;
    const std::optional<calendar::Day> parsed = calendar::parse_day(text);
    if (!parsed)
      fail("option " + std::string(name) + " takes a day as YYYY-MM-DD, not '" + text + "'");
    return parsed;
  }

  // A number of games from 1 in plain digits, read like --recent.
  std::int64_t games(std::string_view name, const std::string& text) {
    // "0" passes `recent` and is refused here. "abc" is refused there and comes back as 0, so the
    // second fail below changes nothing and the message about plain digits stands.
    const std::int64_t value = recent(name, text);
    if (value < 1)
      fail("option " + std::string(name) + " takes a number of games from 1, not '" + text + "'");
    return value;
  }

  std::int64_t integer(std::string_view name, const std::string& text) {
    const std::optional<std::int64_t> parsed = settings::parse_integer(text);
    if (!parsed) fail("option " + std::string(name) + " takes an integer, not '" + text + "'");
    // The 0 stands in after an error, which is already recorded and ends the parse.
    return parsed.value_or(0);
  }

  // The window normalises what is typed and shows the result; a command line
  // cannot show it, so anything but plain ASCII digits is refused.
  std::int64_t recent(std::string_view name, const std::string& text) {
    // The test for empty is needed because all_of is true for an empty text. Comparing bytes keeps
    // the locale out of it, and full-width digits fail because their UTF-8 bytes all lie above
    // '9'.
    const bool plain_digits =
        !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (!plain_digits) {
      fail("option " + std::string(name) + " takes plain digits, not '" + text + "'");
      return 0;
    }
    return settings::recent_limit(settings::normalise_recent(text));
  }
};

}  // namespace

// An option given twice keeps its last value. An error ends the loop at once, so a bad argument
// before --help is reported, while one after it is never read.
ParseResult parse_options(int argc, const char* const* argv) {
  Parser p(argc, argv);
  std::optional<std::string> folder;
  bool options_ended = false;
  for (p.index = 0; p.index < argc && !p.error; ++p.index) {
    const std::string_view argument = argv[p.index];
    // Only "--" starts an option, so "-" and "-x" count as FOLDER. After a bare "--" every
    // argument does, which lets a folder name begin with two dashes.
    if (options_ended || argument.size() < 2 || argument.substr(0, 2) != "--") {
      if (folder) {
        p.fail("more than one FOLDER given: '" + *folder + "' and '" + std::string(argument) + "'");
      }
      folder = std::string(argument);
      continue;
    }
    // Without "=", find gives npos and the name is the whole argument; "--room=2" gives "--room".
    // The switches without a value are compared with the whole argument instead, so "--help=x"
    // ends up as an unknown option.
    const std::string_view name = argument.substr(0, argument.find('='));
    if (argument == "--") {
      options_ended = true;
    } else if (argument == "--help") {
      return ShowHelp{};
    } else if (argument == "--version") {
      return ShowVersion{};
    } else if (name == "--method") {
      if (const auto text = p.value(argument, name)) {
        p.options.method =
            p.choice(*text, METHODS, "method", "overall, hands, analysis, history or situations");
      }
    } else if (name == "--format") {
      if (const auto text = p.value(argument, name)) {
        p.options.format = p.choice(*text, FORMATS, "format", "text, json or csv");
      }
    } else if (name == "--room") {
      if (const auto text = p.value(argument, name))
        p.options.filters.room = settings::room_filter(p.integer(name, *text));
    } else if (name == "--length") {
      if (const auto text = p.value(argument, name))
        p.options.filters.length = settings::length_filter(p.integer(name, *text));
    } else if (name == "--players") {
      if (const auto text = p.value(argument, name))
        p.options.filters.players = settings::player_filter(p.integer(name, *text));
    } else if (name == "--recent") {
      if (const auto text = p.value(argument, name))
        p.options.filters.recent = p.recent(name, *text);
    } else if (name == "--since") {
      if (const auto text = p.value(argument, name))
        p.options.filters.period.first = p.day(name, *text);
    } else if (name == "--until") {
      if (const auto text = p.value(argument, name))
        p.options.filters.period.last = p.day(name, *text);
    } else if (name == "--window") {
      if (const auto text = p.value(argument, name)) p.options.window = p.games(name, *text);
    } else if (name == "--error-log") {
      if (const auto text = p.value(argument, name)) p.options.error_log = *text;
    } else {
      p.fail("unknown option '" + std::string(argument) + "'");
    }
  }
  // Comes before the checks below, since after an error the options may hold placeholders.
  if (p.error) return *p.error;
  const gamelog::Period& period = p.options.filters.period;
  // Checked after the loop because --since and --until may come in either order. An open end
  // passes, and so do two equal days, a period of one day.
  if (period.first && period.last && *period.last < *period.first) {
    return UsageError{"the period's first day (--since) is after its last day (--until)"};
  }
  if (!folder) return UsageError{"no FOLDER given"};
  // An empty argument, as a script passes for an unset quoted variable, is told apart from a
  // missing one.
  if (folder->empty()) return UsageError{"FOLDER is empty"};
  p.options.folder = *folder;
  return p.options;
}

}  // namespace cli
