// Where the processor has SSE2 (every x86-64), the inner loops over log texts
// use it; elsewhere they go a byte at a time, with the same results. A build
// with HAINERIA_SCALAR_ONLY takes the byte-at-a-time loops everywhere, so
// that the tests can check them on any machine.
#pragma once

#if !defined(HAINERIA_SCALAR_ONLY) && (defined(__SSE2__) || defined(_M_X64))
#include <emmintrin.h>
#define HAINERIA_SSE2 1
#endif
