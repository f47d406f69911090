#include "cli/run.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <variant>

#include "cli/history_output.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/progress.h"
#include "gamelog/error_log.h"
#include "gamelog/failure.h"
#include "gamelog/path_text.h"
#include "gamelog/walk.h"
#include "platform/version.h"
#include "statistics/statistics.h"

namespace cli {
namespace {

constexpr const char* VERSION = "haineria-cli " HAINERIA_SHORT_VERSION;

// Threads for reading ahead and for the history's bootstraps: HAINERIA_THREADS when set,
// else one per processor.
unsigned threads_from_environment() {
  const char* text = std::getenv("HAINERIA_THREADS");
  if (text == nullptr) return 0;
  const long value = std::strtol(text, nullptr, 10);
  return value > 0 ? static_cast<unsigned>(value) : 0;
}

// Why FOLDER cannot be walked, or nothing. The window opens a report of no
// games for a missing folder; a script is better served by a clear failure.
std::optional<std::string> folder_problem(const std::string& folder) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(gamelog::text_to_path(folder), error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return "FOLDER '" + folder + "' does not exist";
  }
  if (error) return "FOLDER '" + folder + "' cannot be examined: " + error.message();
  if (!std::filesystem::is_directory(status)) return "FOLDER '" + folder + "' is not a folder";
  return std::nullopt;
}

statistics::RunOutcome aggregate(const Options& options, std::ostream& err) {
  // Opened for appending before the walk, so it exists even when nothing is written to it.
  gamelog::ErrorLog error_log(gamelog::text_to_path(options.error_log));
  // Said once, after the run, whether the log could not be opened or a line was lost.
  struct Warning {
    const gamelog::ErrorLog& log;
    const std::string& path;
    std::ostream& err;
    ~Warning() {
      if (log.problem().empty()) return;
      err << "haineria-cli: warning: "
          << (log.is_open() ? "lines could not be written to" : "cannot open") << " the error log '"
          << path << "': " << log.problem() << '\n';
    }
  } warning{error_log, options.error_log, err};
  ProgressLine progress;
  const gamelog::RunContext context{
      error_log, {threads_from_environment(), [&progress](std::size_t done, std::size_t total) {
                    progress.update(done, total);
                  }}};
  return statistics::run({options.method, options.folder, options.filters}, context);
}

// Prints a completed run: its report, or the history of its games.
void write_result(std::ostream& out, statistics::RunOutcome&& outcome, const Options& options) {
  if (outcome.games) {
    // The bootstraps and the JSON rows use as many threads as the reading: one thread means one.
    write_history(out, std::move(*outcome.games), options.window, options.format,
                  threads_from_environment());
  } else {
    write_report(out, *outcome.report, options.format);
  }
}

}  // namespace

int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = parse_options(argc, argv);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    err << "haineria-cli: " << error->message << "\nTry 'haineria-cli --help'.\n";
    return 2;
  }
  if (std::holds_alternative<ShowHelp>(parsed)) {
    out << USAGE;
    return out.flush() ? 0 : 1;
  }
  if (std::holds_alternative<ShowVersion>(parsed)) {
    out << VERSION << '\n';
    return out.flush() ? 0 : 1;
  }
  const Options& options = std::get<Options>(parsed);
  if (const std::optional<std::string> problem = folder_problem(options.folder)) {
    err << "haineria-cli: " << *problem << "\nTry 'haineria-cli --help'.\n";
    return 2;
  }
  try {
    statistics::RunOutcome outcome = aggregate(options, err);
    if (!outcome.report && !outcome.games) {
      err << "haineria-cli: the report could not be produced: " << outcome.problem << '\n';
      return 1;
    }
    write_result(out, std::move(outcome), options);
  } catch (...) {
    err << "haineria-cli: the report could not be produced: "
        << gamelog::failure_text(std::current_exception()) << '\n';
    return 1;
  }
  if (!out.flush()) {
    err << "haineria-cli: the report could not be written to standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace cli
