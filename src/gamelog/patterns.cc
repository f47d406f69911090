/*
 * Builds the regular expressions for reading a log during static initialisation, and the marker
 * texts that depend on a seat. Static initialisers in other source files must not use the
 * patterns, since the order between files is not fixed.
 */
#include "gamelog/patterns.h"

namespace gamelog {
namespace {

// Built once, never destroyed: the patterns are shared by every thread of a run.
const RE2& pattern(const char* text) {
  RE2::Options options;
  options.set_log_errors(false);
  return *new RE2(text, options);  // NOLINT: intentionally immortal
}

}  // namespace

// search() looks for the literal opening first, here type=", and reads groups spelled exactly like
// these without running RE2. Writing \d for [0-9] would match the same texts but lose that
// shortcut.
const RE2& RE_TYPE = pattern(R"re(type="([0-9]+)")re");
const RE2& RE_LOBBY = pattern(R"re(lobby="([0-9]+)")re");
const RE2& RE_DAN = pattern(R"re(dan="([0-9]+),([0-9]+),([0-9]+),([0-9]+)")re");
const RE2& RE_RATE =
    pattern(R"re(rate="([0-9]+.[0-9]+),([0-9]+.[0-9]+),([0-9]+.[0-9]+),([0-9]+.[0-9]+)")re");
const RE2& RE_OWARI = pattern(
    R"re(owari="(-?[0-9]+),(-?[0-9]+.[0-9]+),(-?[0-9]+),(-?[0-9]+.[0-9]+),(-?[0-9]+),(-?[0-9]+.[0-9]+),(-?[0-9]+),(-?[0-9]+.[0-9]+)")re");
const RE2& RE_M = pattern(R"re(m="([0-9]+)")re");
const RE2& RE_SC = pattern(
    R"re(sc="(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+)")re");
const RE2& RE_TEN = pattern(R"re(ten="([0-9]+),([0-9]+),([0-9]+)")re");
const RE2& RE_YAKU = pattern(R"re(yaku="(.+?)")re");
const RE2& RE_YAKUMAN = pattern(R"re(yakuman="(.+?)")re");

SeatMarkers seat_markers(int seat) {
  SeatMarkers markers{};
  markers.draw[0] = '<';
  // The seat must be 0 to 3, as nothing here checks it. Seat 2 gives "<V" and "hai2="; neither
  // array ends in a zero byte, so they are read through the views, which carry the lengths.
  markers.draw[1] = DRAW_LETTERS[static_cast<std::size_t>(seat)];
  markers.shown_hand[0] = 'h';
  markers.shown_hand[1] = 'a';
  markers.shown_hand[2] = 'i';
  markers.shown_hand[3] = static_cast<char>('0' + seat);
  markers.shown_hand[4] = '=';
  return markers;
}

}  // namespace gamelog
