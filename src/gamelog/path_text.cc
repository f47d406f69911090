/*
 * Converts between filesystem paths and UTF-8 text; outside Windows the path's own bytes pass
 * through unchanged, without a check that they are UTF-8.
 */
#include "gamelog/path_text.h"

namespace gamelog {

std::string path_to_text(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
#else
  return path.native();
#endif
}

std::filesystem::path text_to_path(std::string_view text) {
#ifdef _WIN32
  // The char8_t string makes the path constructor read UTF-8; plain char would be read in the
  // system's code page.
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
  return std::filesystem::path(std::string(text));
#endif
}

}  // namespace gamelog
