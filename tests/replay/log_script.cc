/*
 * Builds the text of a game log from a chain of moves given as tile kinds, and turns each kind
 * into a concrete tile id. The wall, the hands and the tile on offer are tracked between moves: a
 * deal resets them, draws move tiles from wall to hand, and discards and some kans put a tile on
 * offer for a later call or ron. Each move appends a tag, and the tags are joined into a whole log
 * at the end. A deal must therefore come before the moves of its round, and a claim must follow
 * the move that offers its tile.
 */
#include "log_script.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "hand_text.h"

namespace replay_test {
namespace {

// Both tables are indexed by seat, so seat 2 draws with V and discards with F.
constexpr std::array<char, 4> DRAW_LETTERS = {'T', 'U', 'V', 'W'};
constexpr std::array<char, 4> DISCARD_LETTERS = {'D', 'E', 'F', 'G'};
// The three suits take kinds 0 to 26 and the winds start at 27, so north is 27 + 3 and its tiles
// are 120 to 123.
constexpr int NORTH_KIND = 30;

std::string number(int value) {
  return std::to_string(value);
}

// Takes the list by value so that sorting leaves the caller's order alone.
std::string list_text(std::vector<int> tiles) {
  std::sort(tiles.begin(), tiles.end());
  std::string text;
  for (const int tile : tiles) {
    if (!text.empty()) text += ',';
    text += number(tile);
  }
  return text;
}

std::string seat_tag(char letter, int tile) {
  return std::string("<") + letter + number(tile) + "/>";
}

}  // namespace

// Text naming no kind or several is refused, since the bit position would otherwise be 64 or just
// the lowest of them.
int kind_of_text(std::string_view kind) {
  const std::uint64_t kinds = kinds_from_text(kind);
  if (std::popcount(kinds) != 1) throw std::invalid_argument(std::string(kind));
  return std::countr_zero(kinds);
}

// Bit 16 is not set in 169, so adding it for three players sets just that bit and gives 185.
LogScript::LogScript(int players) : players_(players), type_bits_(players == 3 ? 169 + 16 : 169) {}

// The strings are written as given, so a test can supply malformed values. They take effect at the
// next deal; rounds already dealt keep theirs.
LogScript& LogScript::standing(std::string round_number, std::string oya, std::string ten) {
  round_number_ = std::move(round_number);
  oya_ = std::move(oya);
  ten_ = std::move(ten);
  return *this;
}

LogScript& LogScript::final_points(std::string owari) {
  owari_ = std::move(owari);
  return *this;
}

LogScript& LogScript::game_type(int type_bits) {
  type_bits_ = type_bits;
  return *this;
}

// Hands out the lowest free copy: kind 4 gives 16, then 17, 18 and 19, and a fifth request throws.
int LogScript::take_from_wall(int kind) {
  for (int copy = 0; copy < 4; ++copy) {
    const int tile = kind * 4 + copy;
    if (!out_of_wall_[tile]) {
      out_of_wall_[tile] = true;
      return tile;
    }
  }
  throw std::logic_error("no copy of the kind left in the wall");
}

// Picks the lowest id held of the kind.
int LogScript::take_from_hand(int seat, int kind) {
  std::vector<int>& hand = hands_[seat];
  std::sort(hand.begin(), hand.end());
  const auto held = std::find_if(hand.begin(), hand.end(), [kind](int t) { return t / 4 == kind; });
  if (held == hand.end()) throw std::logic_error("the seat holds no tile of the kind");
  const int tile = *held;
  hand.erase(held);
  return tile;
}

LogScript& LogScript::deal(const std::array<std::string_view, 4>& hands,
                           std::string_view indicator) {
  out_of_wall_ = {};
  for (auto& pons : pons_) pons.clear();
  offer_tile_ = offer_seat_ = -1;
  std::string tag = R"(<INIT seed=")" + round_number_ + ",0,0,1,2,";
  // The indicator is taken before the hands, so it gets copy 0 of its kind and a hand holding that
  // kind starts at copy 1.
  const int dora = take_from_wall(kind_of_text(indicator));
  tag += number(dora) + R"(" ten=")" + ten_ + R"(" oya=")" + oya_ + R"(")";
  for (int seat = 0; seat < 4; ++seat) {
    hands_[seat].clear();
    // With three players the fourth hand is ignored, but its hai3 attribute is still written,
    // empty.
    if (seat < players_) {
      const replay::TileCounts counts = hand_from_text(hands[seat]);
      for (int kind = 0; kind < replay::KIND_COUNT; ++kind) {
        for (int n = 0; n < counts[kind]; ++n) hands_[seat].push_back(take_from_wall(kind));
      }
    }
    tag += " hai" + number(seat) + "=\"" + list_text(hands_[seat]) + "\"";
  }
  tags_.push_back(tag + "/>");
  return *this;
}

LogScript& LogScript::draw(int seat, std::string_view kind) {
  last_tile_ = take_from_wall(kind_of_text(kind));
  hands_[seat].push_back(last_tile_);
  tags_.push_back(seat_tag(DRAW_LETTERS[seat], last_tile_));
  return *this;
}

LogScript& LogScript::discard(int seat, std::string_view kind) {
  last_tile_ = take_from_hand(seat, kind_of_text(kind));
  offer_tile_ = last_tile_;
  offer_seat_ = seat;
  tags_.push_back(seat_tag(DISCARD_LETTERS[seat], last_tile_));
  return *this;
}

LogScript& LogScript::declare_riichi(int seat) {
  return tag(R"(<REACH who=")" + number(seat) + R"(" step="1"/>)");
}

LogScript& LogScript::accept_riichi(int seat) {
  return tag(R"(<REACH who=")" + number(seat) + R"(" ten="250,250,250,250" step="2"/>)");
}

void LogScript::call(int seat, std::uint32_t code) {
  tags_.push_back(R"(<N who=")" + number(seat) + R"(" m=")" + number(static_cast<int>(code)) +
                  R"(" />)");
}

// own_kinds must name exactly two tiles held by the seat: the array has room for those beside the
// claimed one.
LogScript& LogScript::chi(int seat, std::string_view own_kinds) {
  std::array<int, 3> tiles = {offer_tile_, 0, 0};
  const replay::TileCounts own = hand_from_text(own_kinds);
  int n = 1;
  for (int kind = 0; kind < replay::KIND_COUNT; ++kind) {
    for (int i = 0; i < own[kind]; ++i) tiles[n++] = take_from_hand(seat, kind);
  }
  std::sort(tiles.begin(), tiles.end());
  const int lowest = tiles[0] / 4;
  const auto taken = static_cast<std::uint32_t>(std::find(tiles.begin(), tiles.end(), offer_tile_) -
                                                tiles.begin());
  // A suit has seven possible runs, so 456p, whose lowest kind is 12, is run 1 * 7 + 3 = 10.
  const auto run = static_cast<std::uint32_t>(lowest / 9 * 7 + lowest % 9);
  // Tiles 12, 17 and 22 with 17 claimed are run 3, place 1: 10 << 10 is 10240, the marks add 7,
  // and the copies 0, 1 and 2 add 0, 32 and 256, giving 10535.
  std::uint32_t code = ((run * 3 + taken) << 10) | 4 | 3;
  for (int i = 0; i < 3; ++i) code |= static_cast<std::uint32_t>(tiles[i] % 4) << (3 + 2 * i);
  last_tile_ = offer_tile_;
  offer_tile_ = -1;
  call(seat, code);
  return *this;
}

LogScript& LogScript::pon(int seat) {
  const int kind = offer_tile_ / 4;
  std::array<int, 3> tiles = {offer_tile_, take_from_hand(seat, kind), take_from_hand(seat, kind)};
  std::sort(tiles.begin(), tiles.end());
  // Three of the four copies are in the pon, so the search for the absent one ends by 3 at the
  // latest.
  int left_out = 0;
  while (std::find(tiles.begin(), tiles.end(), kind * 4 + left_out) != tiles.end()) ++left_out;
  const auto taken = static_cast<std::uint32_t>(std::find(tiles.begin(), tiles.end(), offer_tile_) -
                                                tiles.begin());
  // The discarder's seat counted onward from the caller; adding 4 keeps it from going negative, so
  // seat 2 calling from seat 1 gives 3.
  const auto from = static_cast<std::uint32_t>((offer_seat_ - seat + 4) % 4);
  // Tiles 20, 21 and 23 with 21 claimed from relative seat 3 give 16 << 9, plus 8, 2 << 5 and 3,
  // which is 8267.
  const std::uint32_t code = ((static_cast<std::uint32_t>(kind) * 3 + taken) << 9) | 8 |
                             (static_cast<std::uint32_t>(left_out) << 5) | from;
  pons_[seat].push_back(code);
  last_tile_ = offer_tile_;
  offer_tile_ = -1;
  call(seat, code);
  return *this;
}

LogScript& LogScript::open_kan(int seat) {
  const int kind = offer_tile_ / 4;
  for (int i = 0; i < 3; ++i) take_from_hand(seat, kind);
  const auto from = static_cast<std::uint32_t>((offer_seat_ - seat + 4) % 4);
  last_tile_ = offer_tile_;
  call(seat, static_cast<std::uint32_t>(offer_tile_) << 8 | from);
  // Cleared only now because the code above is built from it.
  offer_tile_ = -1;
  return *this;
}

LogScript& LogScript::added_kan(int seat, std::string_view kind_text) {
  const int kind = kind_of_text(kind_text);
  // Shifting by 9 leaves kind * 3 + place, and dividing by 3 drops the place: 8267 gives 16, then
  // kind 5.
  const auto pon = std::find_if(pons_[seat].begin(), pons_[seat].end(), [kind](std::uint32_t c) {
    return static_cast<int>(c >> 9) / 3 == kind;
  });
  if (pon == pons_[seat].end()) throw std::logic_error("no pon of the kind");
  last_tile_ = take_from_hand(seat, kind);
  // Putting the added tile on offer lets a ron claim it.
  offer_tile_ = last_tile_;
  offer_seat_ = seat;
  // Swaps the pon mark for the added kan mark and keeps the rest, so 8267 becomes 8275.
  call(seat, (*pon & ~8u) | 16u);
  return *this;
}

LogScript& LogScript::closed_kan(int seat, std::string_view kind_text) {
  const int kind = kind_of_text(kind_text);
  int lowest = 136;
  for (int i = 0; i < 4; ++i) lowest = std::min(lowest, take_from_hand(seat, kind));
  last_tile_ = lowest;
  offer_tile_ = lowest;
  offer_seat_ = seat;
  call(seat, static_cast<std::uint32_t>(lowest) << 8);
  return *this;
}

LogScript& LogScript::kita(int seat) {
  last_tile_ = take_from_hand(seat, NORTH_KIND);
  offer_tile_ = last_tile_;
  offer_seat_ = seat;
  call(seat, static_cast<std::uint32_t>(last_tile_) << 8 | 32);
  return *this;
}

LogScript& LogScript::dora(std::string_view kind) {
  return tag(R"(<DORA hai=")" + number(take_from_wall(kind_of_text(kind))) + R"(" />)");
}

std::vector<int> LogScript::hand(int seat) const {
  std::vector<int> tiles = hands_[seat];
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

// A negative extra means no tile, because 0 is a real tile id.
std::string LogScript::hand_list(int seat, int extra) const {
  std::vector<int> tiles = hands_[seat];
  if (extra >= 0) tiles.push_back(extra);
  return list_text(tiles);
}

void LogScript::end_round(int winner, int from, int extra) {
  // A ron passes the claimed tile, which is not in the hand yet. A tsumo passes -1, so the last
  // tile drawn is used, and the hand already holds it.
  const int machi = extra >= 0 ? extra : last_tile_;
  tags_.push_back(R"(<AGARI ba="0,0" hai=")" + hand_list(winner, extra) + R"(" machi=")" +
                  number(machi) + R"(" ten="30,1000,0" yaku="1,1" doraHai="0" who=")" +
                  number(winner) + R"(" fromWho=")" + number(from) +
                  R"(" sc="250,0,250,0,250,0,250,0" />)");
}

LogScript& LogScript::tsumo(int seat) {
  end_round(seat, seat, -1);
  return *this;
}

// The offer is left standing, so a second ron can claim the same tile.
LogScript& LogScript::ron(int winner, int from) {
  end_round(winner, from, offer_tile_);
  return *this;
}

LogScript& LogScript::exhaustive_draw() {
  return tag(R"(<RYUUKYOKU ba="0,0" sc="250,0,250,0,250,0,250,0" />)");
}

LogScript& LogScript::tag(std::string text) {
  tags_.push_back(std::move(text));
  return *this;
}

std::string LogScript::text() const {
  std::string text = R"(<mjloggm ver="2.3"><GO type=")" + number(type_bits_) +
                     R"(" lobby="0"/><UN n0="a" n1="b" n2="c" n3="d" dan="16,16,16,16" )"
                     R"(rate="1500.00,1500.00,1500.00,1500.00" sx="M,M,M,M"/><TAIKYOKU oya="0"/>)";
  // The size serves as the mark for no ending found. Otherwise the last win or draw is chosen, so
  // of two wins on one discard only the second gets the final points.
  std::size_t last_end = tags_.size();
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i].starts_with("<AGARI") || tags_[i].starts_with("<RYUUKYOKU")) last_end = i;
  }
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    std::string tag = tags_[i];
    // Inserts before the closing two characters, so an ending added through tag() must also finish
    // with a slash and bracket.
    if (i == last_end) tag.insert(tag.size() - 2, R"( owari=")" + owari_ + R"(")");
    text += tag;
  }
  if (last_end == tags_.size()) text += R"(<END owari=")" + owari_ + R"("/>)";
  return text + "</mjloggm>";
}

}  // namespace replay_test
