// haineria-cli's entry point called in-process, with what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"

namespace cli_test {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The pointers borrow the strings of arguments, which outlive the call. No program name goes in
// front and no null pointer ends the list, so the count alone bounds it.
inline Outcome run(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::run(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

}  // namespace cli_test
