// Reading a whole file into a reused buffer with as few system calls as the
// platform allows: an open, a size query and, for most files, one read.
#pragma once

#include <cstddef>
#include <filesystem>

#include "gamelog/byte_buffer.h"

namespace gamelog {

// Reads the file into `out`, or its first `limit` + 1 bytes when it is
// longer (the caller then knows it is too long). False when the file cannot
// be opened or read, or is no regular file.
[[nodiscard]] bool read_file_bytes(const std::filesystem::path& path, std::size_t limit,
                                   ByteBuffer& out);

}  // namespace gamelog
