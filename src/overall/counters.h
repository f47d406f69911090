// The counters of the overall statistics.
#pragma once

#include <array>
#include <cstdint>

namespace overall {

// Two counters indexed by `oya_code`: 0 for rounds in which the player is dealer, 1 for the others.
using DealerPair = std::array<std::int64_t, 2>;
// Nine counters indexed by the room code `lobby_code`.
using PerRoom = std::array<std::int64_t, 9>;

inline std::int64_t all(const DealerPair& pair) {
  return pair[0] + pair[1];
}

struct Counters {
  // Games.
  std::int64_t sum_game_cnt = 0;
  std::int64_t sum_cnt_1 = 0, sum_cnt_2 = 0, sum_cnt_3 = 0, sum_cnt_4 = 0;
  PerRoom sum_cnt_d_1{}, sum_cnt_d_2{}, sum_cnt_d_3{}, sum_cnt_d_4{};
  std::int64_t sum_init_cnt = 0;
  std::int64_t sum_dan = 0;
  double sum_rate = 0.0;
  double sum_pt = 0.0;

  // Round totals.
  DealerPair sum_init{}, sum_agari{}, sum_houju{}, sum_end{}, sum_end_sp{};
  DealerPair sum_yokoidou{}, sum_tsumorare{}, sum_plus{}, sum_minus{};
  // Riichi.
  DealerPair sum_r_cnt{}, sum_r_jun{}, sum_r_plus{}, sum_r_minus{}, sum_r_agari{};
  DealerPair sum_r_soten{}, sum_r_man{}, sum_r_agari_jun{}, sum_r_tsumo{}, sum_r_deagari{};
  DealerPair sum_r_i_tsumo{}, sum_r_i_deagari{}, sum_r_ura{}, sum_r_houju{}, sum_r_end{};
  // Wins.
  DealerPair sum_agari_soten{}, sum_agari_man{}, sum_agari_jun{};
  DealerPair sum_agari_color{}, sum_agari_pinfu{}, sum_agari_dora{};
  // Deal-ins.
  DealerPair sum_houju_soten{}, sum_houju_man{}, sum_houju_jun{};
  // Draws.
  DealerPair sum_end_tenpai{}, sum_end_plus{}, sum_end_minus{};
  // Calls.
  DealerPair sum_n_cnt{}, sum_n_jun{}, sum_n_plus{}, sum_n_minus{}, sum_n_agari{};
  DealerPair sum_n_soten{}, sum_n_man{}, sum_n_agari_jun{}, sum_n_houju{};

  // Adds another set of counters, a game's, to these. The fractional sums
  // take the other's value in one addition, so adding games one by one gives
  // the same sums as counting them here directly.
  Counters& operator+=(const Counters& other);
};

}  // namespace overall
