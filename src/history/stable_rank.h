// The stable rank (安定段位) as a number, over any set of games: the rolling
// windows, the sides of the comparison and the bootstrap resamples.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace history {

// Which form of the stable rank a run uses: four players for the
// player-count filter 1, three players for every other value.
enum class RankForm { four_player, three_player };
RankForm rank_form(std::int64_t players_filter);

inline constexpr std::size_t ROOM_CODES = 9;
inline constexpr std::size_t PLACES = 4;

// Games by placement (1st to 4th) and room code: all the stable rank reads.
struct PlacementCounts {
  std::array<std::array<std::int64_t, ROOM_CODES>, PLACES> by_place{};

  // The slot of a game with `placement` 1 to 4 and `room_code` 0 to 8.
  static std::size_t slot(int placement, int room_code) {
    return static_cast<std::size_t>(placement - 1) * ROOM_CODES +
           static_cast<std::size_t>(room_code);
  }
  std::int64_t& at(std::size_t slot) { return by_place[slot / ROOM_CODES][slot % ROOM_CODES]; }
};

// The dan number of the overall report's 安定段位 (1 for 初段): nothing where
// that shows "---" (no game outside room code 8), +∞ where it shows "∞段.00"
// (no last place outside room code 8).
std::optional<double> stable_rank(const PlacementCounts& counts, RankForm form);

}  // namespace history
