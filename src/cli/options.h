// The command line of haineria-cli.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "gamelog/error_log.h"
#include "gamelog/filters.h"
#include "history/rolling.h"
#include "statistics/statistics.h"

namespace cli {

enum class Format { text, json, csv };

struct Options {
  statistics::Method method = statistics::Method::overall;
  gamelog::Filters filters;                       // --room, --length, --players, --recent,
                                                  // --since, --until
  std::int64_t window = history::DEFAULT_WINDOW;  // games of the history's rolling figures
  Format format = Format::text;
  std::string error_log = gamelog::ERROR_LOG_FILE;
  std::string folder;
};

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;  // one line naming the problem
};

using ParseResult = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments after the program name.
[[nodiscard]] ParseResult parse_options(int argc, const char* const* argv);

extern const char* const USAGE;

}  // namespace cli
