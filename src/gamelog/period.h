// The period filter (期間): an optional first and last day, both inclusive.
#pragma once

#include <optional>
#include <string_view>

#include "gamelog/game_date.h"

namespace gamelog {

struct Period {
  std::optional<calendar::Day> first;
  std::optional<calendar::Day> last;

  // Neither end set: the walk tests nothing and reads every file as before.
  bool is_open() const { return !first && !last; }

  // Whether a game of the file at `path_text` belongs to the period. An open
  // period takes every file; with an end set, only files dated inside the
  // period, so a first day after the last day takes none.
  bool admits(std::string_view path_text) const;
};

}  // namespace gamelog
