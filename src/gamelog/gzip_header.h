// The one part of a gzip member's header that the decompressor does not
// check: its header checksum.
#pragma once

#include <string_view>

namespace gamelog {

// False when the member's header carries a header checksum (flag FHCRC) that
// does not match the header's bytes before it: the low 16 bits of their
// CRC-32. Such a member is damaged, as zlib and gzip(1) take it. A member
// without the flag costs one byte test. A header with the flag that ends
// before its checksum is damaged too.
bool header_checksum_holds(std::string_view member);

}  // namespace gamelog
