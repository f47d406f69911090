#include "loggen/hand_value.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "loggen/random.h"
#include "loggen/tiles.h"

namespace loggen {
namespace {

// Codes of the yaku list.
constexpr int MENZEN_TSUMO = 0, RIICHI = 1, IPPATSU = 2, RINSHAN = 4, HAITEI = 5, HOUTEI = 6;
constexpr int PINFU = 7, TANYAO = 8, IIPEIKOU = 9, SEAT_WIND = 10, ROUND_WIND = 14, HAKU = 18;
constexpr int DOUBLE_RIICHI = 21, CHIITOITSU = 22, CHANTA = 23, ITTSU = 24, SANSHOKU = 25;
constexpr int TOITOI = 28, SANANKOU = 29, SHOUSANGEN = 30, RYANPEIKOU = 32, JUNCHAN = 33;
constexpr int HONITSU = 34, CHINITSU = 35, DORA = 52, URA_DORA = 53, AKA_DORA = 54;
constexpr int BLESSING_OF_HEAVEN = 37, BLESSING_OF_EARTH = 38;  // dealer, other seat
// Stands in a shape for one or two value-tile yaku chosen for the seat.
constexpr int VALUE_TILE = -1;

constexpr int MAX_FU = 110;

// The order in which the service lists yaku; codes not named here follow in code order.
constexpr std::array<int, 39> LIST_ORDER = {DOUBLE_RIICHI,
                                            RIICHI,
                                            IPPATSU,
                                            MENZEN_TSUMO,
                                            3,
                                            RINSHAN,
                                            HAITEI,
                                            HOUTEI,
                                            PINFU,
                                            IIPEIKOU,
                                            TANYAO,
                                            CHIITOITSU,
                                            23,
                                            24,
                                            25,
                                            26,
                                            27,
                                            28,
                                            29,
                                            30,
                                            31,
                                            32,
                                            33,
                                            14,
                                            15,
                                            16,
                                            17,
                                            10,
                                            11,
                                            12,
                                            13,
                                            18,
                                            19,
                                            20,
                                            HONITSU,
                                            CHINITSU,
                                            DORA,
                                            AKA_DORA,
                                            URA_DORA};

struct YakuHan {
  int code, closed_han, open_han;  // open_han 0: closed hands only
};
constexpr std::array<YakuHan, 17> HAN = {{{PINFU, 1, 0},
                                          {TANYAO, 1, 1},
                                          {IIPEIKOU, 1, 0},
                                          {CHIITOITSU, 2, 0},
                                          {CHANTA, 2, 1},
                                          {ITTSU, 2, 1},
                                          {SANSHOKU, 2, 1},
                                          {26, 2, 2},
                                          {27, 2, 2},
                                          {TOITOI, 2, 2},
                                          {SANANKOU, 2, 2},
                                          {SHOUSANGEN, 2, 2},
                                          {31, 2, 2},
                                          {RYANPEIKOU, 3, 0},
                                          {JUNCHAN, 3, 2},
                                          {HONITSU, 3, 2},
                                          {CHINITSU, 6, 5}}};

struct Shape {
  int weight;
  std::array<int, 3> codes;  // 0-terminated; VALUE_TILE for value tiles
};
// An empty shape leaves the win to riichi, tsumo or luck alone.
constexpr std::array<Shape, 20> CLOSED_SHAPES = {{{400, {0}},
                                                  {200, {PINFU}},
                                                  {80, {PINFU, TANYAO}},
                                                  {20, {PINFU, IIPEIKOU}},
                                                  {8, {PINFU, TANYAO, IIPEIKOU}},
                                                  {150, {TANYAO}},
                                                  {15, {TANYAO, IIPEIKOU}},
                                                  {70, {CHIITOITSU}},
                                                  {15, {CHIITOITSU, TANYAO}},
                                                  {6, {CHIITOITSU, HONITSU}},
                                                  {130, {VALUE_TILE}},
                                                  {20, {VALUE_TILE, HONITSU}},
                                                  {20, {HONITSU}},
                                                  {6, {CHINITSU}},
                                                  {25, {ITTSU}},
                                                  {25, {SANSHOKU}},
                                                  {6, {PINFU, SANSHOKU}},
                                                  {8, {CHANTA}},
                                                  {5, {JUNCHAN}},
                                                  {12, {SANANKOU}}}};
constexpr std::array<Shape, 13> OPEN_SHAPES = {{{450, {VALUE_TILE}},
                                                {220, {TANYAO}},
                                                {50, {VALUE_TILE, HONITSU}},
                                                {45, {HONITSU}},
                                                {30, {TOITOI}},
                                                {15, {TOITOI, VALUE_TILE}},
                                                {30, {ITTSU}},
                                                {30, {SANSHOKU}},
                                                {20, {CHANTA}},
                                                {8, {VALUE_TILE, CHANTA}},
                                                {8, {CHINITSU}},
                                                {6, {SHOUSANGEN}},
                                                {3, {TOITOI, HONITSU}}}};

struct FuWeight {
  int fu, weight;
};
constexpr std::array<FuWeight, 6> CLOSED_RON_FU = {
    {{30, 8}, {40, 55}, {50, 24}, {60, 9}, {70, 3}, {80, 1}}};
constexpr std::array<FuWeight, 6> CLOSED_TSUMO_FU = {
    {{30, 52}, {40, 33}, {50, 10}, {60, 4}, {70, 1}, {80, 0}}};
constexpr std::array<FuWeight, 6> OPEN_FU = {
    {{30, 68}, {40, 24}, {50, 5}, {60, 2}, {70, 1}, {80, 0}}};

struct YakumanChoice {
  int weight;
  std::array<int, 2> codes;  // a second code makes a double yakuman
  bool closed_only, tsumo_only;
};
constexpr std::array<YakumanChoice, 12> SINGLE_YAKUMAN = {{{28, {40}, true, true},
                                                           {5, {41}, true, false},
                                                           {14, {47}, true, false},
                                                           {2, {48}, true, false},
                                                           {3, {45}, true, false},
                                                           {1, {46}, true, false},
                                                           {24, {39}, false, false},
                                                           {8, {42}, false, false},
                                                           {4, {43}, false, false},
                                                           {3, {44}, false, false},
                                                           {6, {50}, false, false},
                                                           {2, {49}, false, false}}};
constexpr std::array<YakumanChoice, 7> DOUBLE_YAKUMAN = {{{4, {39, 42}, false, false},
                                                          {3, {40, 42}, true, true},
                                                          {2, {41, 42}, true, false},
                                                          {2, {50, 42}, false, false},
                                                          {1, {49, 42}, false, false},
                                                          {1, {40, 44}, true, true},
                                                          {2, {39, 40}, true, true}}};

using YakuList = std::vector<std::pair<int, int>>;

int list_rank(int code) {
  const auto found = std::find(LIST_ORDER.begin(), LIST_ORDER.end(), code);
  return found == LIST_ORDER.end() ? 100 + code : static_cast<int>(found - LIST_ORDER.begin());
}

int han_of(int code, bool closed) {
  for (const auto& entry : HAN) {
    if (entry.code == code) return closed ? entry.closed_han : entry.open_han;
  }
  return 1;
}

int han_sum(const YakuList& yaku) {
  return std::accumulate(yaku.begin(), yaku.end(), 0,
                         [](int sum, const auto& entry) { return sum + entry.second; });
}

template <std::size_t N>
int pick_weighted(const std::array<FuWeight, N>& table, Rng& rng) {
  std::array<int, N> weights{};
  for (std::size_t i = 0; i < N; ++i) weights[i] = table[i].weight;
  return table[static_cast<std::size_t>(rng.weighted(weights))].fu;
}

// One or two value-tile yaku; a seat wind that is also the round wind counts twice.
void add_value_tiles(const WinSituation& situation, YakuList& yaku, Rng& rng) {
  const int seat_code = SEAT_WIND + situation.seat_wind - EAST;
  const int round_code = ROUND_WIND + situation.round_wind - EAST;
  const bool double_wind = situation.seat_wind == situation.round_wind;
  switch (rng.weighted({9, 2, 2})) {
    case 0:
      yaku.emplace_back(HAKU + rng.below(3), 1);
      if (rng.chance(0.12)) yaku.emplace_back(seat_code, 1);
      break;
    case 1:
      yaku.emplace_back(seat_code, 1);
      if (double_wind) yaku.emplace_back(round_code, 1);
      break;
    default:
      yaku.emplace_back(round_code, 1);
      if (double_wind) yaku.emplace_back(seat_code, 1);
      break;
  }
}

template <std::size_t N>
const Shape& pick_shape(const std::array<Shape, N>& shapes, bool allow_empty, bool allow_tanyao,
                        Rng& rng) {
  std::array<int, N> weights{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto& codes = shapes[i].codes;
    const bool empty = codes[0] == 0;
    const bool tanyao = std::find(codes.begin(), codes.end(), TANYAO) != codes.end();
    weights[i] = (empty && !allow_empty) || (tanyao && !allow_tanyao) ? 0 : shapes[i].weight;
  }
  return shapes[static_cast<std::size_t>(rng.weighted(weights))];
}

// The yaku that the situation itself brings: riichi, ippatsu, menzen tsumo and the like.
YakuList situation_yaku(const WinSituation& situation) {
  YakuList yaku;
  if (situation.riichi) {
    yaku.emplace_back(situation.double_riichi ? DOUBLE_RIICHI : RIICHI,
                      situation.double_riichi ? 2 : 1);
  }
  if (situation.ippatsu) yaku.emplace_back(IPPATSU, 1);
  if (situation.tsumo && situation.closed) yaku.emplace_back(MENZEN_TSUMO, 1);
  if (situation.rinshan) yaku.emplace_back(RINSHAN, 1);
  if (situation.last_tile) yaku.emplace_back(situation.tsumo ? HAITEI : HOUTEI, 1);
  return yaku;
}

void add_shape(const WinSituation& situation, YakuList& yaku, Rng& rng) {
  const bool allow_empty = !yaku.empty();
  const Shape& shape = situation.closed
                           ? pick_shape(CLOSED_SHAPES, allow_empty, true, rng)
                           : pick_shape(OPEN_SHAPES, allow_empty, situation.open_tanyao, rng);
  for (const int code : shape.codes) {
    if (code == VALUE_TILE) {
      add_value_tiles(situation, yaku, rng);
    } else if (code == SHOUSANGEN) {
      yaku.emplace_back(SHOUSANGEN, 2);
      const int missing = HAKU + rng.below(3);
      for (int dragon = HAKU; dragon < HAKU + 3; ++dragon) {
        if (dragon != missing) yaku.emplace_back(dragon, 1);
      }
    } else if (code != 0) {
      yaku.emplace_back(code, han_of(code, situation.closed));
    }
  }
}

bool has(const YakuList& yaku, int code) {
  return std::any_of(yaku.begin(), yaku.end(),
                     [&](const auto& entry) { return entry.first == code; });
}

int choose_fu(const WinSituation& situation, const YakuList& yaku, Rng& rng) {
  if (has(yaku, PINFU)) return situation.tsumo ? 20 : 30;
  if (has(yaku, CHIITOITSU)) return 25;
  int fu = !situation.closed ? pick_weighted(OPEN_FU, rng)
           : situation.tsumo ? pick_weighted(CLOSED_TSUMO_FU, rng)
                             : pick_weighted(CLOSED_RON_FU, rng);
  for (int kan = 0; kan < situation.kans; ++kan) fu += 10 * rng.between(1, 3);
  return std::min(fu, MAX_FU);
}

void add_dora(const WinSituation& situation, YakuList& yaku) {
  if (situation.dora > 0) yaku.emplace_back(DORA, situation.dora);
  if (situation.aka > 0) yaku.emplace_back(AKA_DORA, situation.aka);
  if (situation.riichi) yaku.emplace_back(URA_DORA, situation.ura);
}

void sort_for_listing(YakuList& yaku) {
  std::stable_sort(yaku.begin(), yaku.end(), [](const auto& a, const auto& b) {
    return list_rank(a.first) < list_rank(b.first);
  });
}

// A full flush with plenty around it: enough han to pay as a yakuman.
void fill_counted_yakuman(const WinSituation& situation, YakuList& yaku) {
  yaku.emplace_back(CHINITSU, han_of(CHINITSU, situation.closed));
  yaku.emplace_back(ITTSU, han_of(ITTSU, situation.closed));
  if (situation.closed) yaku.emplace_back(PINFU, 1);
  if (situation.closed) yaku.emplace_back(IIPEIKOU, 1);
}

template <std::size_t N>
std::vector<int> pick_yakuman(const std::array<YakumanChoice, N>& table,
                              const WinSituation& situation, Rng& rng) {
  std::array<int, N> weights{};
  for (std::size_t i = 0; i < N; ++i) {
    const bool fits =
        (!table[i].closed_only || situation.closed) && (!table[i].tsumo_only || situation.tsumo);
    weights[i] = fits ? table[i].weight : 0;
  }
  std::vector<int> codes;
  for (const int code : table[static_cast<std::size_t>(rng.weighted(weights))].codes) {
    if (code != 0) codes.push_back(code);
  }
  return codes;
}

}  // namespace

WinHand make_win_hand(const WinSituation& situation, WinKind kind, Rng& rng) {
  WinHand hand;
  if (situation.first_draw) {
    hand.yakuman = {situation.dealer ? BLESSING_OF_HEAVEN : BLESSING_OF_EARTH};
  } else if (kind == WinKind::yakuman) {
    hand.yakuman = pick_yakuman(SINGLE_YAKUMAN, situation, rng);
  } else if (kind == WinKind::double_yakuman) {
    hand.yakuman = pick_yakuman(DOUBLE_YAKUMAN, situation, rng);
  }
  if (!hand.yakuman.empty()) {
    hand.fu = situation.closed ? pick_weighted(CLOSED_RON_FU, rng) : pick_weighted(OPEN_FU, rng);
    hand.value = yakuman_value(static_cast<int>(hand.yakuman.size()));
    return hand;
  }

  hand.yaku = situation_yaku(situation);
  if (kind == WinKind::counted_yakuman) {
    fill_counted_yakuman(situation, hand.yaku);
  } else {
    add_shape(situation, hand.yaku, rng);
  }
  hand.fu = choose_fu(situation, hand.yaku, rng);
  WinSituation with_dora = situation;
  if (kind == WinKind::counted_yakuman) {
    const int missing = 13 - han_sum(hand.yaku) - situation.aka - situation.ura;
    with_dora.dora = std::max(situation.dora, missing);
  }
  add_dora(with_dora, hand.yaku);
  sort_for_listing(hand.yaku);
  hand.value = value_of(han_sum(hand.yaku), hand.fu);
  return hand;
}

}  // namespace loggen
