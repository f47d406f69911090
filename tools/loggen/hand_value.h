// The yaku, fu and value of a win. Hands need not be legal, but the lists look like the
// service's: plausible yaku for an open or closed hand, dora counts from the real tiles,
// and fu and points that agree with the han.
#pragma once

#include <utility>
#include <vector>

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
};

enum class WinKind { ordinary, yakuman, double_yakuman, counted_yakuman };

struct WinHand {
  int fu = 30;
  std::vector<std::pair<int, int>> yaku;  // (code, han), in the service's order
  std::vector<int> yakuman;               // codes; then `yaku` is empty
  HandValue value{};
};

WinHand make_win_hand(const WinSituation& situation, WinKind kind, Rng& rng);

}  // namespace loggen
