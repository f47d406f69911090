// haineria-cli as a function: arguments in, report and messages out, exit status back.
#pragma once

#include <ostream>

namespace cli {

// Parses the arguments after the program name, runs the statistics and
// prints the report to `out`; usage errors and failures go to `err`.
// Returns 0 when the report was printed, 2 for a usage error, 1 when the
// report could not be produced or written.
[[nodiscard]] int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace cli
