#include "loggen/tactics.h"

#include <algorithm>
#include <bit>

#include "loggen/random.h"
#include "replay/shanten.h"

namespace loggen {
namespace {

constexpr int MAX_SHANTEN = 8;
constexpr int TERMINALS_AND_HONOURS_TO_SHED = 2;  // an open tanyao throws these later
constexpr int OFF_SUIT_TO_SHED = 3;               // a flush throws these later

int neighbours(const Hand& hand, int kind, int distance) {
  int total = 0;
  for (const int other : {kind - distance, kind + distance}) {
    if (other >= 0 && other < KIND_COUNT && same_suit(kind, other)) total += hand.count(other);
  }
  return total;
}

// Higher for tiles a plain player keeps: pairs, connected simples, valued honours, dora.
int keep_value(const Hand& hand, int tile, const KeepContext& context) {
  const int kind = kind_of(tile);
  int value = 6 * (hand.count(kind) - 1);
  if (is_honor(kind)) {
    value += context.valued[static_cast<std::size_t>(kind)] ? 3 : 0;
  } else {
    const int number = kind % 9;
    value += 3 * neighbours(hand, kind, 1) + neighbours(hand, kind, 2);
    value += (number >= 2 && number <= 6) ? 3 : (number == 1 || number == 7) ? 2 : 1;
  }
  if (context.dora[static_cast<std::size_t>(kind)]) value += 1;
  if (is_red_five(tile)) value += 1;
  return value;
}

// The copy of each kind to throw: the tile just drawn if it is one, else a plain copy before
// a red five; -1 for kinds not held.
std::array<int, KIND_COUNT> copies_to_throw(const Hand& hand, int last_drawn) {
  std::array<int, KIND_COUNT> chosen{};
  chosen.fill(-1);
  for (const int tile : hand.tiles()) {
    int& copy = chosen[static_cast<std::size_t>(kind_of(tile))];
    if (copy < 0 || is_red_five(copy)) copy = tile;
  }
  if (last_drawn >= 0) chosen[static_cast<std::size_t>(kind_of(last_drawn))] = last_drawn;
  return chosen;
}

struct Candidate {
  int tile = 0;
  int shanten = MAX_SHANTEN;
  int keep = 0;
  std::uint64_t waits = 0;  // when ready
  int wait_score = 0;
};

constexpr int FURITEN_FREE = 100;  // outweighs any number of wait kinds
constexpr int NOT_KNOWN = -2;

}  // namespace

std::uint64_t kind_bit(int kind) {
  return std::uint64_t{1} << kind;
}

DiscardChoice choose_discard(const Hand& hand, int last_drawn, const DiscardRules& rules,
                             const KeepContext& keep, Rng& rng) {
  std::array<Candidate, MAX_HAND> candidates{};
  std::size_t count = 0;
  for (const int tile : copies_to_throw(hand, last_drawn)) {
    if (tile < 0) continue;
    Candidate& candidate = candidates[count++];
    candidate.tile = tile;
    candidate.keep = keep_value(hand, tile, keep);
  }
  const auto begin = candidates.begin();
  auto end = begin + static_cast<std::ptrdiff_t>(count);
  const auto drop_if = [&](auto&& unwanted) {
    const auto kept = std::remove_if(begin, end, unwanted);
    if (kept != begin) end = kept;  // never drop every candidate
  };
  const auto in = [](std::uint64_t kinds, const Candidate& c) {
    return (kinds & kind_bit(kind_of(c.tile))) != 0;
  };
  const auto least_shanten = [&] {
    return std::min_element(
               begin, end,
               [](const Candidate& a, const Candidate& b) { return a.shanten < b.shanten; })
        ->shanten;
  };
  drop_if([&](const Candidate& c) { return rules.banned_kind == kind_of(c.tile); });
  if (rules.only_kinds != 0 && !rules.stay_not_ready) {
    drop_if([&](const Candidate& c) { return !in(rules.only_kinds, c); });
  }
  // The shanten numbers only of the throws still in question: the most work of a turn.
  // Honours enter every form by their counts alone, so throwing any honour held as often
  // leaves the same number.
  KindCounts counts = hand.counts();
  std::array<int, 5> by_honour_count{};
  by_honour_count.fill(NOT_KNOWN);
  for (auto it = begin; it != end; ++it) {
    const int kind = kind_of(it->tile);
    int* known =
        is_honor(kind) ? &by_honour_count[static_cast<std::size_t>(hand.count(kind))] : nullptr;
    if (known && *known != NOT_KNOWN) {
      it->shanten = *known;
      continue;
    }
    --counts[static_cast<std::size_t>(kind)];
    it->shanten = replay::shanten(counts, rules.calls);
    ++counts[static_cast<std::size_t>(kind)];
    if (known) *known = it->shanten;
  }
  const bool steered = rules.stay_not_ready || rules.only_kinds != 0;
  if (rules.stay_not_ready) drop_if([](const Candidate& c) { return c.shanten < 1; });
  const int tolerated = std::max(least_shanten(), rules.shanten_before);  // never going back
  // What stands in the way of an open hand's yaku goes first, where that costs nothing.
  const bool planned = !steered && std::any_of(begin, end, [&](const Candidate& c) {
    return in(rules.plan_kinds, c) && c.shanten <= tolerated;
  });
  if (planned) {
    drop_if([&](const Candidate& c) { return !in(rules.plan_kinds, c) || c.shanten > tolerated; });
  }
  const int best = least_shanten();
  const bool loose = !steered && !planned && rng.chance(rules.loose_choice);
  drop_if([&](const Candidate& c) { return c.shanten > (loose ? tolerated : best); });

  // A ready hand waits on as many kinds as it can, not on one it has thrown (furiten), and
  // does not count a kind whose four copies it holds itself.
  if (best == 0) {
    std::uint64_t held_in_full = 0;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
      if (hand.count(kind) == 4) held_in_full |= kind_bit(kind);
    }
    for (auto it = begin; it != end; ++it) {
      if (it->shanten != 0) continue;
      KindCounts left = hand.counts();
      --left[static_cast<std::size_t>(kind_of(it->tile))];
      it->waits = replay::waits(left, rules.calls);
      const bool furiten = (it->waits & (rules.river | kind_bit(kind_of(it->tile)))) != 0;
      const std::uint64_t dead = held_in_full & ~kind_bit(kind_of(it->tile));
      it->wait_score = (furiten ? 0 : FURITEN_FREE) + std::popcount(it->waits & ~dead);
    }
    const int widest = std::max_element(begin, end, [](const Candidate& a, const Candidate& b) {
                         return a.wait_score < b.wait_score;
                       })->wait_score;
    drop_if([&](const Candidate& c) { return c.wait_score < widest; });
  }

  const auto least_kept = [](const Candidate& a, const Candidate& b) { return a.keep < b.keep; };
  const int lowest = loose ? 0 : std::min_element(begin, end, least_kept)->keep;
  if (!loose) drop_if([&](const Candidate& c) { return c.keep > lowest; });
  const auto left = static_cast<int>(end - begin);
  const Candidate& chosen = *(begin + (left > 1 ? rng.below(left) : 0));

  return {chosen.tile, chosen.shanten, chosen.waits};
}

DiscardChoice throw_tile(const Hand& hand, int tile, int calls) {
  KindCounts left = hand.counts();
  --left[static_cast<std::size_t>(kind_of(tile))];
  DiscardChoice choice;
  choice.tile = tile;
  choice.shanten = replay::shanten(left, calls);
  if (choice.shanten == 0) choice.waits = replay::waits(left, calls);
  return choice;
}

int shanten_without(const KindCounts& hand, std::initializer_list<int> taken, int calls_after) {
  KindCounts left = hand;
  for (const int kind : taken) --left[static_cast<std::size_t>(kind)];
  return replay::shanten(left, calls_after);
}

bool has_yaku_path(const KindCounts& concealed, const KindCounts& called,
                   const std::array<bool, KIND_COUNT>& valued, bool open_tanyao) {
  int concealed_outer = 0, called_outer = 0;
  std::array<int, 4> concealed_by_group{}, called_by_group{};  // three suits, honours
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    const auto at = static_cast<std::size_t>(kind);
    if (valued[at] && (concealed[at] >= 2 || called[at] >= 3)) return true;
    if (is_terminal_or_honor(kind)) {
      concealed_outer += concealed[at];
      called_outer += called[at];
    }
    const auto group = static_cast<std::size_t>(std::min(kind / 9, 3));
    concealed_by_group[group] += concealed[at];
    called_by_group[group] += called[at];
  }
  if (open_tanyao && called_outer == 0 && concealed_outer <= TERMINALS_AND_HONOURS_TO_SHED) {
    return true;
  }
  for (std::size_t suit = 0; suit < 3; ++suit) {
    int called_off = 0, concealed_off = 0;
    for (std::size_t other = 0; other < 3; ++other) {
      if (other == suit) continue;
      called_off += called_by_group[other];
      concealed_off += concealed_by_group[other];
    }
    if (called_off == 0 && concealed_off <= OFF_SUIT_TO_SHED) return true;
  }
  return false;
}

}  // namespace loggen
