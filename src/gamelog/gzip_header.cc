#include "gamelog/gzip_header.h"

#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gamelog {
namespace {

// RFC 1952: magic, method, flags, time, extra flags, system.
constexpr std::size_t FIXED_HEADER_BYTES = 10;
constexpr std::size_t FLAGS_AT = 3;
constexpr unsigned char FLAG_HEADER_CRC = 0x02;
constexpr unsigned char FLAG_EXTRA = 0x04;
constexpr unsigned char FLAG_NAME = 0x08;
constexpr unsigned char FLAG_COMMENT = 0x10;

unsigned two_bytes_at(const unsigned char* bytes) {
  return bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
}

}  // namespace

bool header_checksum_holds(std::string_view member) {
  if (member.size() <= FLAGS_AT) return true;  // the decompressor refuses what is left
  const auto* bytes = reinterpret_cast<const unsigned char*>(member.data());
  const unsigned char flags = bytes[FLAGS_AT];
  if ((flags & FLAG_HEADER_CRC) == 0) return true;

  // The optional fields run up to the checksum: an extra field of a given
  // length, then a name and a comment, each ended by a zero byte.
  std::size_t end = FIXED_HEADER_BYTES;
  if (end > member.size()) return false;
  if ((flags & FLAG_EXTRA) != 0) {
    if (member.size() - end < 2) return false;
    end += 2 + two_bytes_at(bytes + end);
    if (end > member.size()) return false;
  }
  for (const unsigned char field : {FLAG_NAME, FLAG_COMMENT}) {
    if ((flags & field) == 0) continue;
    const void* zero = std::memchr(bytes + end, 0, member.size() - end);
    if (zero == nullptr) return false;
    end = static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - bytes) + 1;
  }
  if (member.size() - end < 2) return false;
  const std::uint32_t crc = libdeflate_crc32(0, bytes, end);
  return (crc & 0xffffu) == two_bytes_at(bytes + end);
}

}  // namespace gamelog
