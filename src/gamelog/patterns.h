// The fixed texts and patterns through which a game log is read.
//
// A log text is never parsed as a tree: the program only asks whether a tag
// holds one of the texts below (plain, case-sensitive substring tests) or
// takes the groups of the first match of one of the RE_* patterns, which are
// the only regular expressions.
#pragma once

#include <re2/re2.h>

#include <array>
#include <string_view>

namespace gamelog {

// The player's seat as the client writes it into a log's file name, tested in
// this order: "tw=0" for seat 0 and so on.
inline constexpr std::array<std::string_view, 4> SEAT_IN_PATH = {"tw=0", "tw=1", "tw=2", "tw=3"};

// Attributes of the game as a whole, searched in the whole log text.
inline constexpr std::string_view LOBBY_ZERO = R"(lobby="0")";  // the public rooms
extern const RE2& RE_TYPE;   // type="N": the game's type bits (TYPE_* below)
extern const RE2& RE_LOBBY;  // lobby="N": 0 for the public rooms, else a private lobby
extern const RE2& RE_DAN;    // dan="a,b,c,d": each seat's rank, an index of overall::RANK_TITLES
extern const RE2& RE_RATE;   // rate="a,b,c,d": each seat's rating, two decimals
extern const RE2& RE_OWARI;  // owari="score,points,...": each seat's final score and points

// The start of the tags that the statistics look at, and texts inside them.
inline constexpr std::string_view ROUND_START_TAG = "<INIT";
inline constexpr std::array<std::string_view, 4> DEALER_SEAT_TEXTS = {R"(oya="0")", R"(oya="1")",
                                                                      R"(oya="2")", R"(oya="3")"};
// A tile draw is a tag named by the drawing seat's letter and the tile: <T52/>.
inline constexpr std::array<char, 4> DRAW_LETTERS = {'T', 'U', 'V', 'W'};
inline constexpr std::string_view CALL_TAG = "<N";
inline constexpr std::string_view RIICHI_TAG = "<REACH";
// A riichi tag comes twice: when it is declared, and when the declaring
// discard has passed and the deposit is paid.
inline constexpr std::string_view RIICHI_DECLARED = R"(step="1")";
inline constexpr std::string_view RIICHI_ACCEPTED = R"(step="2")";
inline constexpr std::string_view WIN_TAG = "<AGARI";
// The acting seat of a call, riichi or win, and the seat that a win's tile
// came from (the winner's own for a self-drawn win).
inline constexpr std::array<std::string_view, 4> WHO_SEAT_TEXTS = {R"(who="0")", R"(who="1")",
                                                                   R"(who="2")", R"(who="3")"};
inline constexpr std::array<std::string_view, 4> FROM_WHO_SEAT_TEXTS = {
    R"(fromWho="0")", R"(fromWho="1")", R"(fromWho="2")", R"(fromWho="3")"};
// The attribute names of the seat texts above, before the seat digit.
inline constexpr std::string_view WHO_ATTRIBUTE = R"(who=")";
inline constexpr std::string_view FROM_WHO_ATTRIBUTE = R"(fromWho=")";
// A round that ends without a win. An abortive draw (nine terminals, four
// winds, ...) names its kind in a type attribute; an exhaustive draw has none.
inline constexpr std::string_view DRAWN_ROUND_TAG = "<RYUUKYOKU";
inline constexpr std::string_view ABORTIVE_DRAW_MARK = "type";

// Attributes of one tag, searched in that tag.
extern const RE2& RE_M;        // m="N": a call's meld code (MELD_* below)
extern const RE2& RE_SC;       // sc="score,change,...": each seat's score and its change, in 100s
extern const RE2& RE_TEN;      // ten="fu,points,limit": the value of a win's hand
extern const RE2& RE_YAKU;     // yaku="code,han,...": a win's yaku and dora
extern const RE2& RE_YAKUMAN;  // yakuman="code,...": a win's declared yakuman

// The bits of the type attribute that the filters and the rank look at. The
// room is in two bits: 特上 has TYPE_TOKUJOU, 上級 TYPE_JOUKYUU, 鳳凰 both,
// 一般 neither.
inline constexpr int TYPE_EAST_SOUTH = 8;  // 東南 (east and south rounds); else 東風
inline constexpr int TYPE_THREE_PLAYER = 16;
inline constexpr int TYPE_TOKUJOU = 32;
inline constexpr int TYPE_JOUKYUU = 128;

// The bits of a call's meld code that tell its kind. A code with none of
// them is a kan; its low two bits name the seat, relative to the caller,
// whose discard it took, and are 0 for a kan of the caller's own tiles.
inline constexpr int MELD_CHI = 4;
inline constexpr int MELD_PON = 8;
inline constexpr int MELD_ADDED_KAN = 16;  // a tile added to the caller's own pon
inline constexpr int MELD_KITA = 32;       // a north set aside in a three-player game
inline constexpr int MELD_FROM_SEAT = 3;

// The texts that depend on the player's seat, made once per game.
struct SeatMarkers {
  char draw[2];        // "<" and the seat's draw letter
  char shown_hand[5];  // "hai", the seat digit, "=": the seat's hand shown at a drawn round
  std::string_view draw_tag() const { return {draw, 2}; }
  std::string_view shown_hand_attribute() const { return {shown_hand, 5}; }
};
SeatMarkers seat_markers(int seat);

inline bool contains(std::string_view text, std::string_view marker) {
  return text.find(marker) != std::string_view::npos;
}

}  // namespace gamelog
