/*
 * Tests a text's characters before converting it, so malformed input gives a default or nothing,
 * while a number that is merely too long is clamped. The integer functions share one check and one
 * conversion for this. The recent-games text and the canonical decimal are cut from the digits
 * themselves and so keep numbers of any length. The filter functions map every integer to a
 * choice, and the environment is reached only through the lookup passed in.
 */
#include "settings/window_values.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "calendar/day.h"

namespace settings {
namespace {

bool is_ascii_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool has_sign(std::string_view text) {
  return !text.empty() && (text.front() == '+' || text.front() == '-');
}

std::string_view without_sign(std::string_view text) {
  return has_sign(text) ? text.substr(1) : text;
}

// At most one sign is dropped, so "+5" and "-5" pass, while "+" and "+-5" fail on what remains.
bool is_integer_text(std::string_view text) {
  return is_ascii_digits(without_sign(text));
}

// The value of an integer text, clamped to the 64-bit range.
std::int64_t clamped_value(std::string_view integer_text) {
  // front() needs a non-empty text; both callers make sure of that by testing is_integer_text
  // first.
  const bool negative = integer_text.front() == '-';
  // The minus sign goes along so that the most negative value converts exactly.
  const std::string_view convertible = negative ? integer_text : without_sign(integer_text);
  std::int64_t value = 0;
  // from_chars accepts a leading minus but no plus, hence the plus cut off above.
  const auto result =
      std::from_chars(convertible.data(), convertible.data() + convertible.size(), value);
  // On overflow from_chars leaves value at 0, so the bound has to be chosen by sign here.
  if (result.ec == std::errc::result_out_of_range) {
    return negative ? std::numeric_limits<std::int64_t>::min()
                    : std::numeric_limits<std::int64_t>::max();
  }
  return value;
}

}  // namespace

std::string normalise_recent(std::string_view text) {
  if (!is_ascii_digits(text)) return std::string(DEFAULT_RECENT);
  const std::size_t first_non_zero = text.find_first_not_of('0');
  if (first_non_zero == std::string_view::npos) return std::string(DEFAULT_RECENT);
  return std::string(text.substr(first_non_zero));
}

std::string normalise_day(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  // A non-blank character exists at this point, so the backward search cannot fail. With one blank
  // on each side of a ten-character day, first is 1 and the last index 10, giving length 10.
  const std::string_view day = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
  return calendar::parse_day(day) ? std::string(day) : "";
}

std::int64_t recent_limit(std::string_view normalised) {
  // Whatever is not a count of games means all games.
  const std::optional<std::int64_t> limit = parse_integer(normalised);
  return limit && *limit > 0 ? *limit : 0;
}

std::optional<std::int64_t> parse_integer(std::string_view text) {
  if (!is_integer_text(text)) return std::nullopt;
  return clamped_value(text);
}

IntegerValue::IntegerValue(std::int64_t value) : text_(std::to_string(value)), value_(value) {}

IntegerValue::IntegerValue(std::string text, std::int64_t value)
    : text_(std::move(text)), value_(value) {}

std::optional<IntegerValue> IntegerValue::from_text(std::string_view text) {
  if (!is_integer_text(text)) return std::nullopt;
  // The text is kept as given beside its clamped value, and equality compares both: "+7" and "7"
  // are different values.
  return IntegerValue(std::string(text), clamped_value(text));
}

IntegerValue IntegerValue::from_stored(const std::optional<std::string>& stored,
                                       std::int64_t fallback) {
  std::optional<IntegerValue> value;
  if (stored) value = from_text(*stored);
  return value ? *value : IntegerValue(fallback);
}

// Works from text_, not value_, which may have been clamped: "-007" gives "-7".
std::string IntegerValue::decimal() const {
  const std::string_view digits = without_sign(text_);
  const std::size_t first_non_zero = digits.find_first_not_of('0');
  if (first_non_zero == std::string_view::npos) return "0";
  std::string decimal = text_.front() == '-' ? "-" : "";
  decimal += digits.substr(first_non_zero);
  return decimal;
}

gamelog::RoomFilter room_filter(std::int64_t code) {
  // With 0 and negatives gone, the default below is reached only by 4 and above.
  if (code <= 0) return gamelog::RoomFilter::every;
  switch (code) {
    case 1:
      return gamelog::RoomFilter::houou;
    case 2:
      return gamelog::RoomFilter::tokujou;
    case 3:
      return gamelog::RoomFilter::joukyuu;
    default:
      return gamelog::RoomFilter::ippan;
  }
}

gamelog::LengthFilter length_filter(std::int64_t code) {
  if (code == 1) return gamelog::LengthFilter::east_south;
  if (code == 2) return gamelog::LengthFilter::east;
  return gamelog::LengthFilter::every;
}

gamelog::PlayerFilter player_filter(std::int64_t code) {
  if (code == 1) return gamelog::PlayerFilter::four;
  if (code == 2) return gamelog::PlayerFilter::three;
  return gamelog::PlayerFilter::both;
}

std::string default_folder(const EnvironmentLookup& environment) {
  const std::optional<std::string> drive = environment("HOMEDRIVE");
  const std::optional<std::string> path = environment("HOMEPATH");
  // One variable of the pair alone is ignored. If the fallback is not set either, the result is
  // just LOG_FOLDER_BELOW_HOME.
  std::string folder = drive && path ? *drive + *path : environment(HOME_VARIABLE).value_or("");
  folder += LOG_FOLDER_BELOW_HOME;
  return folder;
}

}  // namespace settings
