#include "settings/text_file.h"

#include <chrono>
#include <fstream>
#include <ios>
#include <string>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace settings {
namespace {

namespace fs = std::filesystem;

std::string path_text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The file that writing to `target` changes: a link is written through, as
// opening it for writing would, rather than replaced by a plain file.
fs::path write_destination(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

// A fresh name in the folder of `target`, so that the rename stays on one volume.
fs::path temporary_path_beside(const fs::path& target) {
  fs::path temporary = target;
  temporary += ".tmp" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
  return temporary;
}

std::optional<std::string> rename_over(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return std::nullopt;
  }
  return std::error_code(static_cast<int>(GetLastError()), std::system_category()).message();
#else
  std::error_code error;
  fs::rename(from, to, error);
  if (!error) return std::nullopt;
  return error.message();
#endif
}

}  // namespace

std::optional<std::string> read_text_file(const fs::path& file, std::size_t max_bytes) {
  // Anything but a regular file, a named pipe above all, is never opened.
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;

  const bool capped = size > max_bytes;
  std::string bytes(capped ? max_bytes : static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (capped) {
    const std::size_t last_line_end = bytes.rfind('\n');
    bytes.resize(last_line_end == std::string::npos ? 0 : last_line_end + 1);
  }
  if (bytes.find('\0') != std::string::npos) return std::nullopt;
  return bytes;
}

std::optional<std::string> replace_file(const fs::path& target, std::string_view bytes) {
  const fs::path destination = write_destination(target);
  const fs::path temporary = temporary_path_beside(destination);
  std::error_code ignored;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + path_text(temporary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(temporary, ignored);
      return "cannot write " + path_text(temporary);
    }
  }
  if (const std::optional<std::string> problem = rename_over(temporary, destination)) {
    fs::remove(temporary, ignored);
    return "cannot replace " + path_text(destination) + ": " + *problem;
  }
  return std::nullopt;
}

}  // namespace settings
