// Paths as the system shows them: UTF-8 text, in the error log and in the order
// of the walk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gamelog {

#ifdef _WIN32
inline constexpr char PATH_SEPARATOR = '\\';
#else
inline constexpr char PATH_SEPARATOR = '/';
#endif

// "/" separates on every system; the system's own separator too.
inline constexpr bool is_path_separator(char c) {
  return c == '/' || c == PATH_SEPARATOR;
}

std::string path_to_text(const std::filesystem::path& path);
std::filesystem::path text_to_path(std::string_view text);

}  // namespace gamelog
