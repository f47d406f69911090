// Where the processor has SSE2 (every x86-64), the inner loops over log texts
// use it; elsewhere they go a byte at a time, with the same results.
#pragma once

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define HAINERIA_SSE2 1
#endif
