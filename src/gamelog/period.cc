/*
 * Decides by the date in a file's name whether the file falls inside a range of days. Only days
 * are compared, so a game at 23:00 on the last day still counts.
 */
#include "gamelog/period.h"

namespace gamelog {

bool Period::admits(std::string_view path_text) const {
  if (is_open()) return true;
  const std::optional<GameDate> date = game_date(path_text);
  if (!date) return false;
  return (!first || *first <= date->day) && (!last || date->day <= *last);
}

}  // namespace gamelog
