// The fixed texts and patterns through which a game log is read.
//
// A log text is never parsed as a tree: the system only asks whether a tag
// holds one of the markers below (plain, case-sensitive substring tests) or
// takes the groups of the first match of one of the RE_* patterns.
#pragma once

#include <re2/re2.h>

#include <array>
#include <string_view>

namespace gamelog {

// Seat texts in a file's path, tested in this order.
inline constexpr std::array<std::string_view, 4> RE_WHOAMI = {"tw=0", "tw=1", "tw=2", "tw=3"};

// Game-level attributes, searched in the whole log text.
inline constexpr std::string_view RE_LOBBY0 = R"(lobby="0")";
extern const RE2& RE_TYPE;
extern const RE2& RE_LOBBY;
extern const RE2& RE_DAN;
extern const RE2& RE_RATE;
extern const RE2& RE_OWARI;

// Tag markers.
inline constexpr std::string_view RE_INIT = "<INIT";
inline constexpr std::array<std::string_view, 4> RE_OYA = {R"(oya="0")", R"(oya="1")", R"(oya="2")",
                                                           R"(oya="3")"};
inline constexpr std::array<char, 4> TSUMO = {'T', 'U', 'V', 'W'};
inline constexpr std::string_view RE_N = "<N";
inline constexpr std::string_view RE_REACH = "<REACH";
inline constexpr std::string_view RE_STEP1 = R"(step="1")";
inline constexpr std::string_view RE_STEP2 = R"(step="2")";
inline constexpr std::string_view RE_AGARI = "<AGARI";
inline constexpr std::array<std::string_view, 4> RE_WHO = {R"(who="0")", R"(who="1")", R"(who="2")",
                                                           R"(who="3")"};
inline constexpr std::array<std::string_view, 4> RE_FROMWHO = {R"(fromWho="0")", R"(fromWho="1")",
                                                               R"(fromWho="2")", R"(fromWho="3")"};
// The attribute names of the seat texts above, before the seat digit.
inline constexpr std::string_view WHO_ATTRIBUTE = R"(who=")";
inline constexpr std::string_view FROMWHO_ATTRIBUTE = R"(fromWho=")";
inline constexpr std::string_view RE_RYUUKYOKU = "<RYUUKYOKU";
inline constexpr std::string_view ABORTIVE_DRAW_MARK = "type";

// Tag attributes, searched in one tag.
extern const RE2& RE_M;
extern const RE2& RE_SC;
extern const RE2& RE_TEN;
extern const RE2& RE_YAKU;
extern const RE2& RE_YAKUMAN;

// Type bits of `type` that the system tests (TYPE_CODE_LIST).
inline constexpr int TYPE_NAN = 8;
inline constexpr int TYPE_SANMA = 16;
inline constexpr int TYPE_TOKU = 32;
inline constexpr int TYPE_HIGH = 128;

// Bits of a call's meld code (N_CODE_LIST).
inline constexpr int N_CHI = 4;
inline constexpr int N_PON = 8;
inline constexpr int N_KAKAN = 16;
inline constexpr int N_KITA = 32;

// The seat-dependent markers of one game.
struct SeatMarkers {
  char tsumo[2];  // "<" and the seat's draw letter
  char hai[5];    // "hai", the seat digit, "="
  std::string_view tsumo_text() const { return {tsumo, 2}; }
  std::string_view hai_text() const { return {hai, 5}; }
};
SeatMarkers seat_markers(int whoami);

inline bool contains(std::string_view text, std::string_view marker) {
  return text.find(marker) != std::string_view::npos;
}

}  // namespace gamelog
