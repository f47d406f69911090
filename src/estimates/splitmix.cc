#include "estimates/splitmix.h"

// Every output is a function of its number alone, so a stretch of them makes
// one loop without a carried dependency. Where the compiler can build a
// function for AVX-512 alone, processors that have it take eight 64-bit
// products per instruction. Windows keeps the plain loop: its compiler does
// not align the stack for the wide registers.
#if !defined(HAINERIA_SCALAR_ONLY) && !defined(_WIN32) && defined(__x86_64__) && \
    (defined(__GNUC__) || defined(__clang__))
#define HAINERIA_AVX512_DISPATCH 1
#endif

namespace estimates {
namespace {

inline void outputs_from(std::uint64_t seed, std::uint64_t skipped, std::uint64_t* out,
                         std::size_t count) {
  const std::uint64_t first = seed + skipped * SplitMix64::GAMMA;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint64_t z = first + (i + 1) * SplitMix64::GAMMA;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    out[i] = z ^ (z >> 31);
  }
}

#ifdef HAINERIA_AVX512_DISPATCH
__attribute__((target("avx512f,avx512dq,avx512vl"))) void outputs_avx512(std::uint64_t seed,
                                                                         std::uint64_t skipped,
                                                                         std::uint64_t* out,
                                                                         std::size_t count) {
  outputs_from(seed, skipped, out, count);
}

bool has_avx512() {
  static const bool available = __builtin_cpu_supports("avx512f") != 0 &&
                                __builtin_cpu_supports("avx512dq") != 0 &&
                                __builtin_cpu_supports("avx512vl") != 0;
  return available;
}
#endif

}  // namespace

void splitmix_outputs(std::uint64_t seed, std::uint64_t skipped, std::span<std::uint64_t> out) {
#ifdef HAINERIA_AVX512_DISPATCH
  if (has_avx512()) return outputs_avx512(seed, skipped, out.data(), out.size());
#endif
  outputs_from(seed, skipped, out.data(), out.size());
}

}  // namespace estimates
