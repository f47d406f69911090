// The yaku, fu and value of a win. The yaku that the tiles show at a glance come from the
// tiles (value honours, all simples, flushes, seven pairs, all triplets, the dragons, thirteen
// orphans), those of the situation from the situation (riichi, tsumo, ippatsu, robbing a
// kan, ...), dora counts from the real tiles; a few yaku that need the hand's sets (pinfu,
// pure double run, straight, mixed triple run, ...) are added at random where the tiles allow
// them, and the rare declared yakuman stay declared. Fu and points agree with the han.
#pragma once

#include <utility>
#include <vector>

#include "loggen/hand.h"
#include "loggen/scoring.h"
#include "loggen/tiles.h"

namespace loggen {

class Rng;

struct WinSituation {
  bool dealer = false;
  bool tsumo = false;
  bool closed = true;  // no chi, pon or open kan
  bool riichi = false;
  bool double_riichi = false;
  bool ippatsu = false;
  bool rinshan = false;     // tsumo on a kan's replacement tile
  bool last_tile = false;   // haitei (tsumo) or houtei (ron)
  bool first_draw = false;  // tsumo on the seat's first draw, nobody called yet
  int seat_wind = EAST;     // tile kinds, east to north
  int round_wind = EAST;
  int dora = 0, aka = 0, ura = 0;  // ura only counts after a riichi
  int kans = 0;
  bool open_tanyao = true;  // the rules count tanyao in an open hand
  bool robbed_kan = false;  // a ron on the tile an added kan adds

  KindCounts concealed{};  // the winner's concealed tiles, the winning tile included
  KindCounts called{};     // the tiles of its chi, pon and kans
  int calls = 0;           // its chi, pon and kans
  bool has_chi = false;
};

enum class WinKind { ordinary, yakuman, double_yakuman, counted_yakuman };

struct WinHand {
  int fu = 30;
  std::vector<std::pair<int, int>> yaku;  // (code, han), in the service's order
  std::vector<int> yakuman;               // codes; then `yaku` is empty
  HandValue value{};
};

WinHand make_win_hand(const WinSituation& situation, WinKind kind, Rng& rng);

// Whether the win has a yaku one can see: any closed hand does (it may hold one that needs its
// sets), an open hand only by its situation or by what its tiles show.
bool has_yaku(const WinSituation& situation);

}  // namespace loggen
