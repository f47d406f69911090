// The record of a game as one line of JSON, for scripts and for tests in other languages.
#pragma once

#include <string>

#include "loggen/loggen.h"

namespace loggen {

// One JSON object, no line end. Rates and points are written with the decimals of the log.
std::string manifest_line(const Game& game);

}  // namespace loggen
