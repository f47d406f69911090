// The bits of the GO tag's type attribute that the generator writes.
#pragma once

namespace loggen::type_bits {

// NAN (east-south) is named EAST_SOUTH here: <cmath> defines NAN as a macro.
constexpr int MULTI = 1, NOAKA = 2, NOKUI = 4, EAST_SOUTH = 8, SANMA = 16, TOKU = 32, HIGH = 128;

}  // namespace loggen::type_bits
