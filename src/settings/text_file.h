// Whole small files: read with a cap, replaced whole or not at all.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The bytes of the regular file `file`. Nothing when it is missing, is no
// regular file, cannot be read, or holds a NUL byte within what is read (then
// it is no text file). Of a file longer than `max_bytes` only the complete
// lines within the first `max_bytes` are read.
std::optional<std::string> read_text_file(const std::filesystem::path& file, std::size_t max_bytes);

// Writes `bytes` to a new file beside `target` and renames it over `target`,
// so that `target` afterwards holds either its old or its new content whole.
// Nothing on success, else why it failed.
std::optional<std::string> replace_file(const std::filesystem::path& target,
                                        std::string_view bytes);

}  // namespace settings
