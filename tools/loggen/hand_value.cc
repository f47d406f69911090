/*
 * Decides what a generated win is worth. make_win_hand reads the tiles into Facts and looks for a
 * yakuman first; failing that, an ordinary win gathers the yaku of the situation, those the tiles
 * show and one weighted extra, which may be empty. Fu, dora, sorting and the final value follow in
 * that order, since the extra and the fu depend on the list built so far. has_yaku asks the same
 * helpers, without random draws, whether a hand has a yaku to win with.
 */
#include "loggen/hand_value.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "loggen/random.h"
#include "loggen/tiles.h"
#include "replay/shanten.h"

namespace loggen {
namespace {

// Codes of the yaku list.
constexpr int MENZEN_TSUMO = 0, RIICHI = 1, IPPATSU = 2, CHANKAN = 3, RINSHAN = 4, HAITEI = 5;
constexpr int HOUTEI = 6;
// SEAT_WIND, ROUND_WIND and HAKU are the first codes of consecutive groups: facts_of adds the
// offset of the wind or dragon, so the wind after east gives 11 as seat wind and 15 as round wind.
constexpr int PINFU = 7, TANYAO = 8, IIPEIKOU = 9, SEAT_WIND = 10, ROUND_WIND = 14, HAKU = 18;
constexpr int DOUBLE_RIICHI = 21, CHIITOITSU = 22, CHANTA = 23, ITTSU = 24, SANSHOKU = 25;
constexpr int TOITOI = 28, SANANKOU = 29, SHOUSANGEN = 30, RYANPEIKOU = 32, JUNCHAN = 33;
constexpr int HONITSU = 34, CHINITSU = 35, DORA = 52, URA_DORA = 53, AKA_DORA = 54;
constexpr int BLESSING_OF_HEAVEN = 37, BLESSING_OF_EARTH = 38;  // dealer, other seat
constexpr int BIG_DRAGONS = 39, THIRTEEN_ORPHANS = 47;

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
                                            CHANTA,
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
// A code without an entry here counts one han, open or closed, through han_of; the valued honour
// sets rely on that.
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

// Yaku that need the hand's sets, added at random where the tiles allow them; an empty
// entry adds none, which only a hand that has a yaku already may take.
struct Extra {
  int weight;
  // A single code leaves the second place 0. Code 0 is also MENZEN_TSUMO, so that yaku cannot be
  // offered as an extra; situation_yaku adds it instead.
  std::array<int, 2> codes;  // 0-terminated
};
// The tiles allow the rarer ones seldom, so they weigh more when they do.
constexpr std::array<Extra, 10> CLOSED_EXTRAS = {{{500, {0}},
                                                  {250, {PINFU}},
                                                  {120, {IIPEIKOU}},
                                                  {60, {PINFU, IIPEIKOU}},
                                                  {400, {ITTSU}},
                                                  {400, {SANSHOKU}},
                                                  {40, {PINFU, SANSHOKU}},
                                                  {40, {CHANTA}},
                                                  {20, {JUNCHAN}},
                                                  {100, {SANANKOU}}}};
// Entry 1 of either table is what add_extra falls back on when nothing fits: ITTSU here, PINFU for
// closed hands. Reordering a table changes that fallback.
constexpr std::array<Extra, 4> OPEN_EXTRAS = {
    {{700, {0}}, {400, {ITTSU}}, {400, {SANSHOKU}}, {30, {CHANTA}}}};

struct FuWeight {
  int fu, weight;
};
// The weights of each fu table add up to 100, so they read as percentages. Quads are not part of
// them; choose_fu adds their fu on top.
constexpr std::array<FuWeight, 6> CLOSED_RON_FU = {
    {{30, 8}, {40, 55}, {50, 24}, {60, 9}, {70, 3}, {80, 1}}};
constexpr std::array<FuWeight, 6> CLOSED_TSUMO_FU = {
    {{30, 52}, {40, 33}, {50, 10}, {60, 4}, {70, 1}, {80, 0}}};
constexpr std::array<FuWeight, 6> OPEN_FU = {
    {{30, 68}, {40, 24}, {50, 5}, {60, 2}, {70, 1}, {80, 0}}};

struct YakumanChoice {
  int weight;
  std::array<int, 2> codes;  // a second code makes a double yakuman
  // Limits on the win, checked by pick_yakuman. Both yakuman tables need entries with neither
  // limit, or an open win by discard would have nothing to draw from.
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

// What the winning hand's tiles show without taking it apart into sets.
struct Facts {
  // These two shapes are looked for only in a hand without calls, and at most one of them is set.
  // A hand that also splits into regular sets and a pair counts as regular.
  bool seven_pairs = false;       // complete as seven pairs only
  bool thirteen_orphans = false;  // complete as thirteen orphans
  bool all_simples = true;
  bool honours = false;
  bool one_suit = false;  // all number tiles in one suit
  bool all_triplets = false;
  std::vector<int> value_yaku;  // the codes of its valued honour sets
  int dragon_sets = 0;
  bool dragon_pair = false;
  bool ittsu_tiles = false;       // some suit holds 1 to 9
  bool sanshoku_tiles = false;    // some run is held in all three suits
  bool double_run_tiles = false;  // some run held twice, concealed
  // Counts kinds held three or more times among the concealed tiles. It is an upper bound:
  // 111222333 counts three, though the same tiles also read as three runs.
  int concealed_triplets = 0;
};

Facts facts_of(const WinSituation& situation) {
  Facts facts;
  KindCounts all = situation.concealed;
  for (std::size_t kind = 0; kind < all.size(); ++kind) all[kind] += situation.called[kind];
  if (situation.calls == 0) {
    // A shanten of -1 means complete. The situation must describe a finished hand: thirteen
    // orphans is found by elimination, so an unfinished hand without calls would be taken for it.
    const bool regular = replay::regular_shanten(situation.concealed, 0) == -1;
    facts.seven_pairs = !regular && replay::seven_pairs_shanten(situation.concealed) == -1;
    facts.thirteen_orphans = !regular && !facts.seven_pairs;
  }
  std::array<bool, 3> suits{};
  int pairs = 0;
  bool odd_counts = false;
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    const int held = all[static_cast<std::size_t>(kind)];
    const int concealed = situation.concealed[static_cast<std::size_t>(kind)];
    if (held == 0) continue;
    if (is_terminal_or_honor(kind)) facts.all_simples = false;
    if (is_honor(kind)) {
      facts.honours = true;
    } else {
      suits[static_cast<std::size_t>(kind / 9)] = true;
    }
    // Pairs and odd counts look at concealed tiles only, because called sets are complete already.
    // A concealed count of 1 or 4 cannot belong to a hand of triplets and one pair, as the fourth
    // tile would need a run or a second pair.
    pairs += concealed == 2;
    odd_counts = odd_counts || concealed == 1 || concealed == 4;
    facts.concealed_triplets += concealed >= 3;
    if (kind >= FIRST_DRAGON) {
      // Called tiles are included, so an open dragon triplet or a quad counts as a set just as a
      // concealed triplet does.
      facts.dragon_sets += held >= 3;
      facts.dragon_pair = facts.dragon_pair || held == 2;
    }
  }
  facts.one_suit = std::count(suits.begin(), suits.end(), true) == 1;
  // With runs by call and the two special shapes excluded, concealed counts of 3 and a single 2
  // remain, such as 3, 3, 2 beside two called triplets.
  facts.all_triplets = !situation.has_chi && !facts.seven_pairs && !facts.thirteen_orphans &&
                       pairs == 1 && !odd_counts;
  const auto add_value = [&](int kind, int code) {
    if (all[static_cast<std::size_t>(kind)] >= 3) facts.value_yaku.push_back(code);
  };
  for (int dragon = FIRST_DRAGON; dragon < KIND_COUNT; ++dragon) {
    add_value(dragon, HAKU + dragon - FIRST_DRAGON);
  }
  // A wind that is both seat and round wind adds two codes: an east triplet held by east in the
  // east round gives 10 and 14, one han each.
  add_value(situation.seat_wind, SEAT_WIND + situation.seat_wind - EAST);
  add_value(situation.round_wind, ROUND_WIND + situation.round_wind - EAST);
  for (int suit = 0; suit < 3; ++suit) {
    bool straight = true;
    for (int number = 0; number < 9; ++number) {
      // Only the presence of each number is tested. Nine different tiles in a suit make the
      // straight possible, but do not show that the hand splits into those three runs.
      straight = straight && all[static_cast<std::size_t>(suit * 9 + number)] > 0;
    }
    facts.ittsu_tiles = facts.ittsu_tiles || straight;
  }
  // The number is the lowest tile of a run, counted from 0. It stops at 6, the run 7-8-9, because
  // a start of 7 would reach into the next suit or the honours.
  for (int number = 0; number < 7; ++number) {
    bool everywhere = true, twice = false;
    for (int suit = 0; suit < 3; ++suit) {
      bool run = true, double_run = true;
      for (int step = 0; step < 3; ++step) {
        const auto at = static_cast<std::size_t>(suit * 9 + number + step);
        run = run && all[at] > 0;
        // Called tiles do not count here, since the yaku for a doubled run is for closed hands
        // only.
        double_run = double_run && situation.concealed[at] >= 2;
      }
      everywhere = everywhere && run;
      twice = twice || double_run;
    }
    facts.sanshoku_tiles = facts.sanshoku_tiles || everywhere;
    facts.double_run_tiles = facts.double_run_tiles || twice;
  }
  return facts;
}

// The yakuman that the tiles themselves make, 0 if none.
int natural_yakuman(const Facts& facts) {
  if (facts.thirteen_orphans) return THIRTEEN_ORPHANS;
  if (facts.dragon_sets == 3) return BIG_DRAGONS;
  return 0;
}

int list_rank(int code) {
  const auto found = std::find(LIST_ORDER.begin(), LIST_ORDER.end(), code);
  // Listed codes rank from 0 to 38, so adding 100 puts the others behind them in code order: code
  // 36 ranks 136.
  return found == LIST_ORDER.end() ? 100 + code : static_cast<int>(found - LIST_ORDER.begin());
}

int han_of(int code, bool closed) {
  for (const auto& entry : HAN) {
    // For an open hand this gives 0 for a yaku that needs a closed one, so callers must rule such
    // codes out first, as allows does for PINFU and IIPEIKOU.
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

// The yaku that the situation itself brings: riichi, ippatsu, menzen tsumo and the like.
YakuList situation_yaku(const WinSituation& situation) {
  YakuList yaku;
  if (situation.riichi) {
    // Double riichi takes the place of riichi rather than joining it: one entry worth 2 han, not
    // two entries.
    yaku.emplace_back(situation.double_riichi ? DOUBLE_RIICHI : RIICHI,
                      situation.double_riichi ? 2 : 1);
  }
  if (situation.ippatsu) yaku.emplace_back(IPPATSU, 1);
  if (situation.tsumo && situation.closed) yaku.emplace_back(MENZEN_TSUMO, 1);
  if (situation.robbed_kan) yaku.emplace_back(CHANKAN, 1);
  if (situation.rinshan) yaku.emplace_back(RINSHAN, 1);
  if (situation.last_tile) yaku.emplace_back(situation.tsumo ? HAITEI : HOUTEI, 1);
  return yaku;
}

// The yaku that the tiles show.
YakuList tile_yaku(const WinSituation& situation, const Facts& facts) {
  YakuList yaku;
  const auto add = [&](int code) { yaku.emplace_back(code, han_of(code, situation.closed)); };
  if (facts.seven_pairs) add(CHIITOITSU);
  if (facts.all_simples && (situation.closed || situation.open_tanyao)) add(TANYAO);
  // A hand of honours alone has no suit at all, so one_suit is false and neither flush is added.
  if (facts.one_suit) add(facts.honours ? HONITSU : CHINITSU);
  if (facts.all_triplets) add(TOITOI);
  // The two dragon sets are listed as well through value_yaku, so this shape brings 2 + 1 + 1 = 4
  // han.
  if (facts.dragon_sets == 2 && facts.dragon_pair) add(SHOUSANGEN);
  for (const int code : facts.value_yaku) add(code);
  return yaku;
}

bool allows(const WinSituation& situation, const Facts& facts, int code) {
  // The tests below reject what the tiles contradict, using quick facts rather than a split into
  // sets. A yes means the yaku is plausible, not proven. Seven pairs have no sets, so each code
  // named here is refused for them.
  const bool sets = !facts.seven_pairs;
  switch (code) {
    case PINFU:
      return situation.closed && sets && facts.value_yaku.empty() && !facts.all_triplets;
    case IIPEIKOU:
      return situation.closed && sets && facts.double_run_tiles;
    case ITTSU:
      return sets && facts.ittsu_tiles;
    case SANSHOKU:
      return sets && facts.sanshoku_tiles;
    case CHANTA:
      return sets && facts.honours && !facts.all_simples;
    case JUNCHAN:
      return sets && !facts.honours && !facts.all_simples;
    case SANANKOU:
      return sets && facts.concealed_triplets >= 3;
    default:
      return true;
  }
}

template <std::size_t N>
void add_extra(const std::array<Extra, N>& extras, const WinSituation& situation,
               const Facts& facts, YakuList& yaku, Rng& rng) {
  std::array<int, N> weights{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto& codes = extras[i].codes;
    const bool empty = codes[0] == 0;
    // The empty entry needs a yaku on the list already. Seven pairs always take it, because
    // CHIITOITSU is listed and the other entries are refused.
    bool fits = !empty || !yaku.empty();
    // Both codes of a pair must fit. None of the codes offered here is one that tile_yaku or
    // situation_yaku adds, so nothing is listed twice.
    for (const int code : codes) fits = fits && (code == 0 || allows(situation, facts, code));
    weights[i] = fits ? extras[i].weight : 0;
  }
  // A hand that the tiles allow no yaku at all still lists one rather than none.
  if (std::accumulate(weights.begin(), weights.end(), 0) == 0) weights[1] = extras[1].weight;
  // For a closed riichi hand of simples whose tiles allow only PINFU, the weights are 500 for
  // nothing and 250 for PINFU, a chance of one in three. Without any yaku on the list the 500
  // drops to 0, and PINFU is certain.
  for (const int code : extras[static_cast<std::size_t>(rng.weighted(weights))].codes) {
    if (code != 0) yaku.emplace_back(code, han_of(code, situation.closed));
  }
}

bool has(const YakuList& yaku, int code) {
  return std::any_of(yaku.begin(), yaku.end(),
                     [&](const auto& entry) { return entry.first == code; });
}

int choose_fu(const WinSituation& situation, const YakuList& yaku, Rng& rng) {
  // PINFU and seven pairs fix the fu, so these tests come before any draw, and the extra yaku must
  // be on the list by now.
  if (has(yaku, PINFU)) return situation.tsumo ? 20 : 30;
  if (has(yaku, CHIITOITSU)) return 25;
  int fu = !situation.closed ? pick_weighted(OPEN_FU, rng)
           : situation.tsumo ? pick_weighted(CLOSED_TSUMO_FU, rng)
                             : pick_weighted(CLOSED_RON_FU, rng);
  // Each quad adds a multiple of ten, so the total stays a round figure. A base of 80 with two
  // quads worth 20 each would give 120, which the cap brings down to 110.
  for (int kan = 0; kan < situation.kans; ++kan) fu += 10 * rng.between(1, 3);
  return std::min(fu, MAX_FU);
}

void add_dora(const WinSituation& situation, YakuList& yaku) {
  if (situation.dora > 0) yaku.emplace_back(DORA, situation.dora);
  if (situation.aka > 0) yaku.emplace_back(AKA_DORA, situation.aka);
  // A riichi hand lists its ura dora even when there are none, as an entry of 0 han that leaves
  // the sum unchanged. The other two kinds appear only when held.
  if (situation.riichi) yaku.emplace_back(URA_DORA, situation.ura);
}

void sort_for_listing(YakuList& yaku) {
  std::stable_sort(yaku.begin(), yaku.end(), [](const auto& a, const auto& b) {
    // TANYAO ranks 10, RIICHI 1 and DORA 36, so a list gathered as 8, 1, 52 comes out as 1, 8, 52.
    return list_rank(a.first) < list_rank(b.first);
  });
}

// A full flush with plenty around it: enough han to pay as a yakuman. Like a declared yakuman
// it is a rare event arranged for the record, not read off the tiles.
void fill_counted_yakuman(const WinSituation& situation, YakuList& yaku) {
  // A closed hand gets 6 + 2 + 1 + 1 = 10 han here and an open one 5 + 1 = 6; make_win_hand makes
  // up the rest with dora.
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
    // Entries that do not fit weigh 0 and the others keep their weights. For an open win, 47 of
    // the 100 in the single table remain, and BIG_DRAGONS takes 24 of those.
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
  const Facts facts = facts_of(situation);
  WinHand hand;
  // The order sets the priority. A win on the first draw comes before everything, and a yakuman in
  // the tiles overrides the requested kind, even a double or a counted one, so the result may
  // differ from what was asked for.
  if (situation.first_draw) {
    hand.yakuman = {situation.dealer ? BLESSING_OF_HEAVEN : BLESSING_OF_EARTH};
  } else if (const int code = natural_yakuman(facts); code != 0) {
    hand.yakuman = {code};
  } else if (kind == WinKind::yakuman) {
    hand.yakuman = pick_yakuman(SINGLE_YAKUMAN, situation, rng);
  } else if (kind == WinKind::double_yakuman) {
    hand.yakuman = pick_yakuman(DOUBLE_YAKUMAN, situation, rng);
  }
  // A yakuman win leaves the ordinary yaku list empty, dora included. Its value follows from the
  // number of yakuman alone; the fu does not enter into it.
  if (!hand.yakuman.empty()) {
    hand.fu = situation.closed ? pick_weighted(CLOSED_RON_FU, rng) : pick_weighted(OPEN_FU, rng);
    hand.value = yakuman_value(static_cast<int>(hand.yakuman.size()));
    return hand;
  }

  // These go in before add_extra, which offers the empty entry only if the list already holds
  // something.
  hand.yaku = situation_yaku(situation);
  if (kind == WinKind::counted_yakuman) {
    fill_counted_yakuman(situation, hand.yaku);
  } else {
    const YakuList shown = tile_yaku(situation, facts);
    hand.yaku.insert(hand.yaku.end(), shown.begin(), shown.end());
    if (situation.closed) {
      add_extra(CLOSED_EXTRAS, situation, facts, hand.yaku, rng);
    } else {
      add_extra(OPEN_EXTRAS, situation, facts, hand.yaku, rng);
    }
  }
  hand.fu = choose_fu(situation, hand.yaku, rng);
  WinSituation with_dora = situation;
  if (kind == WinKind::counted_yakuman) {
    // Dora fill the gap to 13 han. A closed riichi win by self-draw has 2 + 10 = 12, so with no
    // red or ura dora it needs 1 more. An open hand with 6 han and one red five needs 6. Larger
    // dora counts are kept.
    const int missing = 13 - han_sum(hand.yaku) - situation.aka - situation.ura;
    with_dora.dora = std::max(situation.dora, missing);
  }
  // Dora wait until now because they are not yaku: added earlier, they would let add_extra choose
  // the empty entry for a hand that has none.
  add_dora(with_dora, hand.yaku);
  sort_for_listing(hand.yaku);
  // The sum now includes the dora, so this must come after add_dora.
  hand.value = value_of(han_sum(hand.yaku), hand.fu);
  return hand;
}

bool has_yaku(const WinSituation& situation) {
  // A closed hand can always win, since add_extra gives it a yaku when it has no other. For an
  // open hand the situation is asked first, and the tiles are examined only if it brings nothing.
  // Dora do not count.
  if (situation.closed || !situation_yaku(situation).empty()) return true;
  const Facts facts = facts_of(situation);
  return natural_yakuman(facts) != 0 || !tile_yaku(situation, facts).empty();
}

}  // namespace loggen
