// Whole small files: read with a cap, replaced whole or not at all, and never
// anything but a regular file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

struct TextFileReading {
  // The bytes read: nothing when the file is missing or no regular file.
  std::optional<std::string> bytes;
  // Why `bytes` are not the whole file, when they are not: a file that cannot
  // be read, or one longer than the cap, of which only the complete lines
  // within the cap are read.
  std::optional<std::string> not_whole;
};

// Reads the regular file `file` (links followed). Anything else, a named pipe
// above all, is never opened.
[[nodiscard]] TextFileReading read_text_file(const std::filesystem::path& file,
                                             std::size_t max_bytes);

// Replaces the content of `target` by `bytes`: writes a new file beside it and
// renames it over the old one, so that `target` afterwards holds either its
// old or its new content whole. A link is written through to the regular file
// it leads to; a link to anything else, or one that leads nowhere, refuses, as
// does a file that the process may not write. The new file keeps the old
// one's permission bits. Nothing on success, else why it failed; no new file
// is left behind then.
[[nodiscard]] std::optional<std::string> replace_file(const std::filesystem::path& target,
                                                      std::string_view bytes);

}  // namespace settings
