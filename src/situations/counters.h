// The tallies of the situations report (局面分析), from the player's side: every figure is a
// count, or a count or sum over a number of games, rounds or discards, worked out at the end.
#pragma once

#include <array>
#include <cstdint>

namespace situations {

inline constexpr int MAX_SEATS = 4;
inline constexpr int HOUR_BANDS = 4;  // 0-5, 6-11, 12-17 and 18-23 o'clock
inline constexpr int HOURS_PER_BAND = 6;
inline constexpr int WEEKDAYS = 7;  // Monday first

// Hands by their shanten: tenpai (0 or less), one from it, two or more.
enum class ShantenGroup : std::uint8_t { tenpai, one_away, further };
inline constexpr int SHANTEN_GROUPS = 3;

// Games and the sum of the player's placements in them.
struct PlacementTally {
  std::int64_t games = 0;
  std::int64_t placement_sum = 0;
  PlacementTally& operator+=(const PlacementTally& other);
  friend bool operator==(const PlacementTally&, const PlacementTally&) = default;
};

// Rounds from the moment another player's riichi was accepted while the player had not declared.
struct FacingRounds {
  std::int64_t rounds = 0;
  std::int64_t wins = 0;      // the player won the round
  std::int64_t deal_ins = 0;  // another player won on the player's tile after that moment
  FacingRounds& operator+=(const FacingRounds& other);
  friend bool operator==(const FacingRounds&, const FacingRounds&) = default;
};

// The player's discards in those rounds from that moment, up to the riichi declaration tile.
struct FacingDiscards {
  std::int64_t discards = 0;
  std::int64_t safe_held = 0;    // the hand before the discard held a kind safe against every
                                 // accepted riichi
  std::int64_t safe_chosen = 0;  // the discard was of such a kind
  FacingDiscards& operator+=(const FacingDiscards& other);
  friend bool operator==(const FacingDiscards&, const FacingDiscards&) = default;
};

struct Counters {
  std::int64_t games = 0;   // games whose every round replayed
  std::int64_t rounds = 0;  // round starts in those games

  // The last round (オーラス): games by the position the player entered it in and the final
  // placement, [position - 1][placement - 1].
  std::array<std::array<std::int64_t, MAX_SEATS>, MAX_SEATS> final_by_entering{};
  // Each game's own last place: 4th with four players, 3rd with three.
  std::int64_t entered_last = 0;
  std::int64_t avoided_last = 0;        // of those, finished above last
  std::int64_t entered_above_last = 0;  // entered in a better position than last
  std::int64_t fell = 0;                // of those, finished below the entering position

  // Facing another player's riichi, by the shanten group of the hand at the facing moment
  // (rounds) or of the best hand one discard leaves (discards).
  std::array<FacingRounds, SHANTEN_GROUPS> facing{};
  std::array<FacingDiscards, SHANTEN_GROUPS> facing_discards{};

  // By the player's seat (0 東家 … 3 北家), hour band and weekday of the game's date.
  std::array<PlacementTally, MAX_SEATS> by_seat{};
  std::array<PlacementTally, HOUR_BANDS> by_hour_band{};
  std::array<PlacementTally, WEEKDAYS> by_weekday{};

  // Rounds the player dealt; of those that another round of the game followed, the ones whose
  // next round the player dealt again.
  std::int64_t dealer_rounds = 0;
  std::int64_t dealer_rounds_followed = 0;
  std::int64_t dealer_repeats = 0;

  Counters& operator+=(const Counters& other);
  friend bool operator==(const Counters&, const Counters&) = default;
};

}  // namespace situations
