/*
 * Takes a game's day and hour from the leading digits of its file name, and formats them as text.
 */
#include "gamelog/game_date.h"

#include "gamelog/path_text.h"

namespace gamelog {

std::string_view file_name_of(std::string_view path_text) {
  // A path ending in a separator gives an empty name, which game_date rejects for its length.
  std::size_t begin = path_text.size();
  while (begin > 0 && !is_path_separator(path_text[begin - 1])) --begin;
  return path_text.substr(begin);
}

std::optional<GameDate> game_date(std::string_view path_text) {
  const std::string_view name = file_name_of(path_text);
  // Shorter names stop here, since substr throws when it starts past the end.
  if (name.size() < 10) return std::nullopt;
  const auto year = calendar::ascii_number(name.substr(0, 4));
  const auto month = calendar::ascii_number(name.substr(4, 2));
  const auto day = calendar::ascii_number(name.substr(6, 2));
  const auto hour = calendar::ascii_number(name.substr(8, 2));
  if (!year || !month || !day || !hour || *hour > 23) return std::nullopt;
  const std::optional<calendar::Day> real = calendar::real_day(*year, *month, *day);
  if (!real) return std::nullopt;
  return GameDate{*real, *hour};
}

std::string date_text(const GameDate& date) {
  std::string text = calendar::day_text(date.day);
  text += ' ';
  // Hour 7 is written as 07, so the text ends in "07:00".
  calendar::append_padded(text, date.hour, 2);
  text += ":00";
  return text;
}

}  // namespace gamelog
