#include "overall/counters.h"

namespace overall {
namespace {

using Scalar = std::int64_t Counters::*;
using Room = PerRoom Counters::*;
using Pair = DealerPair Counters::*;

constexpr Scalar SCALARS[] = {
    &Counters::sum_game_cnt, &Counters::sum_cnt_1,    &Counters::sum_cnt_2, &Counters::sum_cnt_3,
    &Counters::sum_cnt_4,    &Counters::sum_init_cnt, &Counters::sum_dan,
};
constexpr Room ROOMS[] = {&Counters::sum_cnt_d_1, &Counters::sum_cnt_d_2, &Counters::sum_cnt_d_3,
                          &Counters::sum_cnt_d_4};
constexpr Pair PAIRS[] = {
    &Counters::sum_init,        &Counters::sum_agari,       &Counters::sum_houju,
    &Counters::sum_end,         &Counters::sum_end_sp,      &Counters::sum_yokoidou,
    &Counters::sum_tsumorare,   &Counters::sum_plus,        &Counters::sum_minus,
    &Counters::sum_r_cnt,       &Counters::sum_r_jun,       &Counters::sum_r_plus,
    &Counters::sum_r_minus,     &Counters::sum_r_agari,     &Counters::sum_r_soten,
    &Counters::sum_r_man,       &Counters::sum_r_agari_jun, &Counters::sum_r_tsumo,
    &Counters::sum_r_deagari,   &Counters::sum_r_i_tsumo,   &Counters::sum_r_i_deagari,
    &Counters::sum_r_ura,       &Counters::sum_r_houju,     &Counters::sum_r_end,
    &Counters::sum_agari_soten, &Counters::sum_agari_man,   &Counters::sum_agari_jun,
    &Counters::sum_agari_color, &Counters::sum_agari_pinfu, &Counters::sum_agari_dora,
    &Counters::sum_houju_soten, &Counters::sum_houju_man,   &Counters::sum_houju_jun,
    &Counters::sum_end_tenpai,  &Counters::sum_end_plus,    &Counters::sum_end_minus,
    &Counters::sum_n_cnt,       &Counters::sum_n_jun,       &Counters::sum_n_plus,
    &Counters::sum_n_minus,     &Counters::sum_n_agari,     &Counters::sum_n_soten,
    &Counters::sum_n_man,       &Counters::sum_n_agari_jun, &Counters::sum_n_houju,
};

// Every counter is listed above exactly once: a counter added to the struct
// without a place in the lists changes its size and stops the build here.
static_assert(sizeof(Counters) == sizeof(std::int64_t) * std::size(SCALARS) +
                                      sizeof(PerRoom) * std::size(ROOMS) +
                                      sizeof(DealerPair) * std::size(PAIRS) + 2 * sizeof(double));

}  // namespace

Counters& Counters::operator+=(const Counters& other) {
  for (const Scalar scalar : SCALARS) this->*scalar += other.*scalar;
  for (const Room room : ROOMS) {
    for (std::size_t i = 0; i < (this->*room).size(); ++i) (this->*room)[i] += (other.*room)[i];
  }
  for (const Pair pair : PAIRS) {
    (this->*pair)[0] += (other.*pair)[0];
    (this->*pair)[1] += (other.*pair)[1];
  }
  sum_rate += other.sum_rate;
  sum_pt += other.sum_pt;
  return *this;
}

}  // namespace overall
