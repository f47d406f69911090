// The recent-games field and the integer filter values as typed.
//
// The normalised recent-games text is "0" or a decimal number without
// leading zeros, normalising it again changes nothing, and its limit is the
// number's value, or the largest 64-bit integer beyond that. An integer
// filter value written in canonical decimal reads back as the same value.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "settings/window_values.h"

namespace {

constexpr std::int64_t INT64_MAXIMUM = std::numeric_limits<std::int64_t>::max();
constexpr std::string_view INT64_MAXIMUM_TEXT = "9223372036854775807";

bool is_ascii_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool is_plain_decimal(std::string_view text) {
  return text == "0" || (is_ascii_digits(text) && text.front() != '0');
}

// The limit of a plain decimal text, worked out digit by digit.
std::int64_t expected_limit(std::string_view decimal) {
  if (decimal.size() > INT64_MAXIMUM_TEXT.size() ||
      (decimal.size() == INT64_MAXIMUM_TEXT.size() && decimal > INT64_MAXIMUM_TEXT)) {
    return INT64_MAXIMUM;
  }
  std::int64_t value = 0;
  for (const char digit : decimal) value = value * 10 + (digit - '0');
  return value;
}

void check_recent(std::string_view typed) {
  const std::string normalised = settings::normalise_recent(typed);
  fuzz::check(is_plain_decimal(normalised), "the normalised text is a plain decimal number");
  fuzz::check(settings::normalise_recent(normalised) == normalised, "normalising is idempotent");
  if (is_ascii_digits(typed)) {
    const std::size_t first_non_zero = typed.find_first_not_of('0');
    fuzz::check(
        normalised == (first_non_zero == std::string_view::npos ? std::string_view("0")
                                                                : typed.substr(first_non_zero)),
        "digits lose only their leading zeros");
  } else {
    fuzz::check(normalised == "0", "anything but digits means all games");
  }
  fuzz::check(settings::recent_limit(normalised) == expected_limit(normalised),
              "the limit is the number, clamped to 64 bits");
  fuzz::check(settings::recent_limit(typed) >= 0, "no text gives a negative limit");
}

void check_integer_value(std::string_view typed) {
  const std::optional<settings::IntegerValue> value = settings::IntegerValue::from_text(typed);
  fuzz::check(value.has_value() == settings::parse_integer(typed).has_value(),
              "a filter value and a parsed integer accept the same texts");
  if (!value) return;
  fuzz::check(value->value() == *settings::parse_integer(typed), "both read the same number");
  const std::string decimal = value->decimal();
  const std::optional<settings::IntegerValue> again = settings::IntegerValue::from_text(decimal);
  fuzz::check(again && again->decimal() == decimal && again->value() == value->value(),
              "the canonical decimal reads back as the same value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed = fuzz::as_text(data, size);
  check_recent(typed);
  check_integer_value(typed);
  return 0;
}
