/*
 * Turns the text of one element of a log into an Event, for the elements known by a word rather
 * than by a tile letter. read_named_element picks a reader by the byte after "<" and checks the
 * whole name; the reader then sets the kind and pulls its values out of the attributes. A value
 * that is missing or malformed still leaves the kind set but makes the event unreadable, so a
 * broken round event stays distinct from an element that means nothing, whose kind stays none. The
 * two searches at the end serve the walk over a whole game, which must notice round elements that
 * were not read as tags.
 */
#include "replay/events.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "gamelog/attributes.h"
#include "gamelog/patterns.h"
#include "replay/tile_tag.h"
#include "replay/tiles.h"

namespace replay {
namespace {

using gamelog::attribute;
using gamelog::for_each_piece;
using gamelog::is_digit;
using gamelog::short_number;
using gamelog::Tag;
using tile_tag::names_tile;
using tile_tag::TILE_LETTERS;

constexpr int SEATS = 4;
constexpr int SEED_FIELDS = 6;  // round, honba, sticks, two dice, the first dora indicator

// The blank before a name and the quote after it belong to each key, so that a key fits a whole
// attribute name: the one for hai does not occur in the text of hai0.
constexpr std::array<std::string_view, SEATS> STARTING_HAND_KEYS = {R"( hai0=")", R"( hai1=")",
                                                                    R"( hai2=")", R"( hai3=")"};
constexpr std::string_view WHO_KEY = R"( who=")";
constexpr std::string_view FROM_WHO_KEY = R"( fromWho=")";
constexpr std::string_view HAI_KEY = R"( hai=")";
constexpr std::string_view MACHI_KEY = R"( machi=")";
constexpr std::string_view SEED_KEY = R"( seed=")";
constexpr std::string_view M_KEY = R"( m=")";
constexpr std::string_view STEP_KEY = R"( step=")";
constexpr std::string_view DEALER_KEY = R"( oya=")";
constexpr std::string_view SCORES_KEY = R"( ten=")";

// Ids 0 to 135 pass, so the narrowing to a byte loses nothing.
std::optional<std::uint8_t> tile(std::string_view text) {
  const std::optional<std::uint32_t> value = short_number(text);
  if (!value || *value >= TILE_COUNT) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

std::optional<std::uint8_t> seat(std::string_view text) {
  const std::optional<std::uint32_t> value = short_number(text);
  if (!value || *value >= SEATS) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

// A list of tile ids; an empty text is an empty list. Read digit by digit in one pass, as the
// starting hands hold most of the numbers of a log; each id is what tile() would accept.
bool read_tiles(std::string_view text, TileList& list) {
  // On failure the ids stored so far stay in the list, so a caller must go by the result and not
  // by the size.
  list.size = 0;
  if (text.empty()) return true;
  std::uint32_t id = 0;
  std::size_t digits = 0;
  // The loop runs one step past the text so that the last id, which no comma follows, is stored by
  // the same branch: in "12,5" the comma at 2 stores 12 and the end at 4 stores 5.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const bool piece_ends = at == text.size() || text[at] == ',';
    if (!piece_ends) {
      if (!is_digit(text[at])) return false;
      id = id * 10 + static_cast<std::uint32_t>(text[at] - '0');
      ++digits;
      continue;
    }
    // The digit count goes along because the id alone cannot tell an empty piece from tile 0, nor
    // a long number that wrapped around from a short one. The capacity is checked before the
    // write, so a fifteenth id fails the list.
    if (!names_tile(digits, id) || list.size == TileList::CAPACITY) return false;
    list.tiles[list.size++] = static_cast<std::uint8_t>(id);
    id = 0;
    digits = 0;
  }
  return true;
}

// The element name is `name` exactly: a blank or the closing "/" follows it.
bool is_element(std::string_view text, std::string_view name) {
  return Tag::begins_with(text, name) && text.size() > name.size() &&
         (text[name.size()] == ' ' || text[name.size()] == '/');
}

// A score of `ten`: an optional "-" and what short_number() reads.
std::optional<std::int32_t> score(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::optional<std::uint32_t> value = short_number(negative ? text.substr(1) : text);
  if (!value) return std::nullopt;
  // Nine digits at most fit 32 signed bits, and so does the negated value.
  const auto magnitude = static_cast<std::int32_t>(*value);
  return negative ? -magnitude : magnitude;
}

// A failure here shows in the standing's own flag and leaves the event readable, as the replay
// does not need these values.
Standing read_standing(std::string_view text) {
  Standing standing;
  const std::optional<std::string_view> dealer = attribute(text, DEALER_KEY);
  const std::optional<std::string_view> scores = attribute(text, SCORES_KEY);
  const std::optional<std::uint32_t> dealer_seat = dealer ? short_number(*dealer) : std::nullopt;
  if (!dealer_seat || !scores) return standing;
  standing.dealer = *dealer_seat;
  standing.readable = for_each_piece(*scores, [&](std::string_view piece) {
    const std::optional<std::int32_t> value = score(piece);
    if (!value) return false;
    // Values past the fourth are counted but not kept: five values give a count of 5 and four
    // stored scores, so the count is no bound for indexing the array.
    if (standing.score_count < static_cast<int>(standing.scores.size())) {
      standing.scores[static_cast<std::size_t>(standing.score_count)] = *value;
    }
    ++standing.score_count;
    return true;
  });
  return standing;
}

void read_round_start(std::string_view text, Event& event) {
  event.kind = EventKind::round_start;
  const std::optional<std::string_view> seed = attribute(text, SEED_KEY);
  int fields = 0;
  // With the seed "3,0,1,2,5,40" the round number is 3 and the indicator tile 40. A seventh piece
  // fails the comparison with SEED_FIELDS.
  event.readable = seed && for_each_piece(*seed, [&](std::string_view piece) {
                     if (++fields == SEED_FIELDS) {
                       const std::optional<std::uint8_t> indicator = tile(piece);
                       event.tile = indicator.value_or(0);
                       return indicator.has_value();
                     }
                     const std::optional<std::uint32_t> value = short_number(piece);
                     if (fields == 1) event.round_number = value.value_or(0);
                     return fields < SEED_FIELDS && value.has_value();
                   });
  // A seed that is too short passes piece by piece; the count catches it.
  event.readable = event.readable && fields == SEED_FIELDS;
  for (int s = 0; s < SEATS; ++s) {
    const std::optional<std::string_view> hand = attribute(text, STARTING_HAND_KEYS[s]);
    // A missing hand is no failure: its list stays empty, as for a seat that nobody holds.
    if (hand && !read_tiles(*hand, event.hands[s])) event.readable = false;
  }
  event.standing = read_standing(text);
}

// Sets `out` from the attribute; false when it is missing or does not read.
template <typename Value, typename Read>
bool read_value(std::string_view text, std::string_view key, Read read, Value& out) {
  const std::optional<std::string_view> value = attribute(text, key);
  if (!value) return false;
  const auto parsed = read(*value);
  if (!parsed) return false;
  out = static_cast<Value>(*parsed);
  return true;
}

// The chain stops at the first value that fails, and those after it keep their defaults. The machi
// tile must read but is not kept.
void read_win(std::string_view text, Event& event) {
  event.kind = EventKind::win;
  std::uint8_t machi = 0;
  const std::optional<std::string_view> hai = attribute(text, HAI_KEY);
  event.readable = read_value(text, WHO_KEY, seat, event.seat) &&
                   read_value(text, FROM_WHO_KEY, seat, event.from_seat) &&
                   read_value(text, MACHI_KEY, tile, machi) && hai &&
                   read_tiles(*hai, event.hands[0]);
}

void read_call(std::string_view text, Event& event) {
  event.kind = EventKind::call;
  event.readable = read_value(text, WHO_KEY, seat, event.seat) &&
                   read_value(text, M_KEY, short_number, event.meld_code);
}

void read_riichi(std::string_view text, Event& event) {
  std::uint32_t step = 0;
  event.readable =
      read_value(text, WHO_KEY, seat, event.seat) && read_value(text, STEP_KEY, short_number, step);
  // If either value fails to read, step is still 0, which gives an unreadable riichi_declared.
  event.kind = step == 2 ? EventKind::riichi_accepted : EventKind::riichi_declared;
  if (step != 1 && step != 2) event.readable = false;
}

void read_dora(std::string_view text, Event& event) {
  event.kind = EventKind::dora;
  event.readable = read_value(text, HAI_KEY, tile, event.tile);
}

constexpr std::string_view DORA_TAG = "<DORA";

// The elements of the rounds that have a name of their own; draws and discards are a letter
// and the tile's digits.
constexpr std::array<std::string_view, 6> NAMED_ROUND_ELEMENTS = {
    gamelog::ROUND_START_TAG, gamelog::CALL_TAG, DORA_TAG,
    gamelog::RIICHI_TAG,      gamelog::WIN_TAG,  gamelog::DRAWN_ROUND_TAG};

// Taking in these characters makes a longer name compare as a whole: "<DORA2" is not mistaken for
// "<DORA".
bool is_name_character(char c) {
  return is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
         c == '.' || c == ':';
}

// `text` begins with "<" and the name of an element of the rounds, whatever follows the name.
bool opens_round_element(std::string_view text) {
  std::size_t end = 1;
  while (end < text.size() && is_name_character(text[end])) ++end;
  const std::string_view name = text.substr(0, end);
  // At least one digit must follow the letter: "<T12" counts, "<T" and "<T12a" do not. The
  // number's range is not looked at, so "<T999" counts too.
  if (name.size() > 2 &&
      TILE_LETTERS[static_cast<unsigned char>(name[1])].kind != EventKind::none &&
      std::all_of(name.begin() + 2, name.end(), is_digit)) {
    return true;
  }
  return std::find(NAMED_ROUND_ELEMENTS.begin(), NAMED_ROUND_ELEMENTS.end(), name) !=
         NAMED_ROUND_ELEMENTS.end();
}

}  // namespace

// The text must hold a "<"; without one, substr would be given npos and throw.
std::string_view last_element_of(std::string_view text) {
  std::size_t last = text.find('<');
  for (std::size_t at = last; at != std::string_view::npos; at = text.find('<', at + 1)) last = at;
  return text.substr(last);
}

bool holds_round_element(std::string_view text) {
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (opens_round_element(text.substr(at))) return true;
  }
  return false;
}

// The text must have two bytes or more, as the second is read unchecked.
void read_named_element(std::string_view text, Event& event) {
  switch (text[1]) {
    case 'I':
      if (is_element(text, gamelog::ROUND_START_TAG)) read_round_start(text, event);
      break;
    case 'N':
      if (is_element(text, gamelog::CALL_TAG)) read_call(text, event);
      break;
    case 'D':
      if (is_element(text, DORA_TAG)) read_dora(text, event);
      break;
    case 'R':
      if (is_element(text, gamelog::RIICHI_TAG)) {
        read_riichi(text, event);
      } else if (is_element(text, gamelog::DRAWN_ROUND_TAG)) {
        // A drawn end carries no value that the replay reads, so it stays readable.
        event.kind = EventKind::drawn_round;
      }
      break;
    case 'A':
      if (is_element(text, gamelog::WIN_TAG)) read_win(text, event);
      break;
    default:
      break;
  }
}

}  // namespace replay
