// The log text of one game through both per-game steps and both reports.
//
// The first byte picks the player's seat (its two lowest bits) and the
// player-count filter (the rest, modulo 3: 1, 2 or 3); the other bytes are
// the log text. Besides running without a fault, the fast tag scanner and
// pattern searches must agree with plain RE2 searches of the same patterns.
#include <re2/re2.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"
#include "gamelog/records.h"
#include "gamelog/tags.h"
#include "gamelog/walk.h"
#include "hands/report_tables.h"
#include "hands/tally.h"
#include "overall/report_tables.h"
#include "overall/scan.h"

namespace {

constexpr std::array<gamelog::PlayerFilter, 3> PLAYER_FILTERS = {
    gamelog::PlayerFilter::four, gamelog::PlayerFilter::three, gamelog::PlayerFilter::both};
constexpr std::size_t OVERALL_TABLES = 7;
constexpr std::size_t HANDS_TABLES = 5;

re2::StringPiece piece(std::string_view text) {
  return {text.data(), text.size()};
}

// The tag pattern as RE2 reads it byte by byte: "." is any byte but a line feed.
const RE2& tag_pattern() {
  static const RE2 pattern = [] {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    return RE2("(<.+?/>)", options);
  }();
  return pattern;
}

void check_tags(std::string_view text) {
  gamelog::TagScanner scanner(text);
  gamelog::Tag tag;
  re2::StringPiece rest = piece(text);
  re2::StringPiece expected;
  while (RE2::FindAndConsume(&rest, tag_pattern(), &expected)) {
    fuzz::check(scanner.next(tag), "the scanner finds every tag of <.+?/>");
    fuzz::check(tag.text.data() == expected.data() && tag.text.size() == expected.size(),
                "a tag is the match of <.+?/>");
    fuzz::check(tag.single_element == (tag.text.find('<', 1) == std::string_view::npos),
                "a one-element tag holds no further <");
  }
  fuzz::check(!scanner.next(tag), "the scanner finds no tag beyond <.+?/>");
}

// The search with the literal-prefix shortcut gives the groups of RE2's own first match.
template <std::size_t N>
void check_search(const RE2& pattern, std::string_view text) {
  gamelog::Groups<N> groups;
  const bool found = gamelog::search(pattern, text, groups);

  std::array<re2::StringPiece, N> expected;
  std::array<RE2::Arg, N> args;
  std::array<const RE2::Arg*, N> arg_pointers;
  for (std::size_t i = 0; i < N; ++i) {
    args[i] = RE2::Arg(&expected[i]);
    arg_pointers[i] = &args[i];
  }
  const bool expected_found =
      RE2::PartialMatchN(piece(text), pattern, arg_pointers.data(), static_cast<int>(N));
  fuzz::check(found == expected_found, "search finds a match exactly when RE2 does");
  if (!found) return;
  for (std::size_t i = 0; i < N; ++i) {
    fuzz::check(groups[i].data() == expected[i].data() && groups[i].size() == expected[i].size(),
                "search gives RE2's groups");
  }
}

void check_searches(std::string_view text) {
  check_search<1>(gamelog::RE_TYPE, text);
  check_search<1>(gamelog::RE_LOBBY, text);
  check_search<4>(gamelog::RE_DAN, text);
  check_search<4>(gamelog::RE_RATE, text);
  check_search<8>(gamelog::RE_OWARI, text);
  gamelog::for_each_tag(text, [](const gamelog::Tag& tag) {
    check_search<1>(gamelog::RE_M, tag.text);
    check_search<8>(gamelog::RE_SC, tag.text);
    check_search<3>(gamelog::RE_TEN, tag.text);
    check_search<1>(gamelog::RE_YAKU, tag.text);
    check_search<1>(gamelog::RE_YAKUMAN, tag.text);
  });
}

// As the walk hands a game over; a missing type or lobby, which the walk
// would skip the file for, reads as 0 so that the steps still see the text.
gamelog::GameInput game_input(std::string_view text, int seat) {
  const std::int32_t type_bits = gamelog::find_type_bits(text).value_or(0);
  const std::int32_t lobby = gamelog::find_lobby(text).value_or(0);
  return gamelog::make_game_input("fuzz.mjlog", seat, text, type_bits, lobby);
}

void check_reports(const gamelog::GameInput& game, gamelog::PlayerFilter players) {
  overall::GameResult scanned = overall::scan_game(game, players);
  overall::Counters overall_counters;
  if (scanned.counted) {
    overall_counters += scanned.counters;
    ++overall_counters.games;
  }
  fuzz::check(overall::build_report(overall_counters, players).tables.size() == OVERALL_TABLES,
              "the overall report has all its tables");

  const hands::GameResult tallied = hands::tally_game(game);
  hands::Counters hands_counters;
  hands::add_counters(hands_counters, tallied.counters);
  ++hands_counters.games;
  fuzz::check(hands::build_report(hands_counters).tables.size() == HANDS_TABLES,
              "the winning-hand report has all its tables");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int seat = data[0] & 3;
  const gamelog::PlayerFilter players = PLAYER_FILTERS[(data[0] >> 2) % PLAYER_FILTERS.size()];
  const std::string_view text = fuzz::as_text(data + 1, size - 1);

  check_tags(text);
  check_searches(text);
  check_reports(game_input(text, seat), players);
  return 0;
}
