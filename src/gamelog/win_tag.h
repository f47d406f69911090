// What a win's tag says about the hand: its value (the ten attribute) and its
// yaku, yakuman and dora (the yaku and yakuman lists), with the codes that
// the overall and the hand statistics look at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamelog/attributes.h"

namespace gamelog {

// The three numbers of ten="fu,points,limit". Each is nothing when the
// attribute is missing or that number is beyond the 32-bit range; each
// statistic checks the ones it uses.
struct HandValue {
  std::optional<std::int32_t> fu;
  std::optional<std::int32_t> points;  // what the hand is worth, before sticks and deposits
  std::optional<std::int32_t> limit;   // its limit class, LIMIT_YAKUMAN for a yakuman
};
[[nodiscard]] HandValue find_hand_value(std::string_view win_tag);

// The limit class of a yakuman in the ten attribute. A yakuman win names its
// yakuman in the yakuman list (declared yakuman) or, reached by counting han,
// has an ordinary yaku list (counted yakuman, 数え役満).
inline constexpr std::int32_t LIMIT_YAKUMAN = 5;

// Yaku codes of the yaku list that the statistics single out.
inline constexpr std::int32_t YAKU_MENZEN_TSUMO = 0;
inline constexpr std::int32_t YAKU_IPPATSU = 2;
inline constexpr std::int32_t YAKU_PINFU = 7;
inline constexpr std::int32_t YAKU_FIRST_VALUE_TILE = 10;  // 自風 東; value tiles run to 役牌 中
inline constexpr std::int32_t YAKU_LAST_VALUE_TILE = 20;
inline constexpr std::int32_t YAKU_HONITSU = 34;
inline constexpr std::int32_t YAKU_CHINITSU = 35;  // the last code below the yakuman
inline constexpr std::int32_t YAKU_DORA = 52;
inline constexpr std::int32_t YAKU_URA_DORA = 53;
inline constexpr std::int32_t YAKU_AKA_DORA = 54;
// Not in any list: the code under which the hand statistics count counted yakuman.
inline constexpr std::int32_t YAKU_COUNTED_YAKUMAN = 99;

// The three dora codes, whose number in the yaku list is a count of tiles rather than han.
inline bool is_dora(std::int32_t code) {
  return code >= YAKU_DORA && code <= YAKU_AKA_DORA;
}

// Calls `visit(code, han)` for every pair of a yaku list, in order: the yaku
// code and its han, or for a dora code the number of dora tiles. A list that
// ends on a code gives that code with no han. Only for lists that
// is_valid_list accepted.
template <typename Visitor>
void for_each_yaku(std::string_view list, Visitor&& visit) {
  std::int32_t code = 0;
  bool has_code = false;
  for_each_list_item(list, [&](std::size_t number, std::int32_t value) {
    if (number % 2 == 1) {
      if (has_code) visit(code, std::optional<std::int32_t>());
      code = value;
      has_code = true;
    } else {
      visit(code, std::optional<std::int32_t>(value));
      has_code = false;
    }
  });
  if (has_code) visit(code, std::optional<std::int32_t>());
}

}  // namespace gamelog
