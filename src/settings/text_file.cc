#include "settings/text_file.h"

#include <chrono>
#include <fstream>
#include <ios>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace settings {
namespace {

namespace fs = std::filesystem;

std::string path_text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The file that a save of `target` writes, and whether it exists; or why a
// save must not write there.
struct Destination {
  fs::path path;
  bool exists = false;
  std::optional<std::string> refusal;
};

Destination destination_of(const fs::path& target) {
  std::error_code error;
  const fs::file_status own = fs::symlink_status(target, error);
  if (own.type() == fs::file_type::not_found) return {target, false, std::nullopt};
  if (error) return {target, false, "cannot be examined: " + error.message()};
  fs::path path = target;
  if (fs::is_symlink(own)) {
    // A link is written through, as opening it for writing would, rather
    // than replaced by a plain file.
    path = fs::canonical(target, error);
    if (error) return {target, false, "is a link that leads nowhere (" + error.message() + ")"};
  }
  if (!fs::is_regular_file(path, error)) {
    return {path, true, "is not a regular file: only a regular file is replaced"};
  }
  // A file that nobody may write is the user's way of keeping it as it is,
  // even from a process that could write it anyway.
  constexpr fs::perms ANY_WRITE =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((fs::status(path, error).permissions() & ANY_WRITE) == fs::perms::none) {
    return {path, true, "is read-only: nobody may write it"};
  }
  if (const std::optional<std::string> problem = platform::write_access_problem(path)) {
    return {path, true, "may not be written by this user (" + *problem + ")"};
  }
  return {path, true, std::nullopt};
}

// A fresh name in the folder of `target`, so that the rename stays on one volume.
fs::path temporary_path_beside(const fs::path& target) {
  fs::path temporary = target;
  temporary += ".tmp" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
  return temporary;
}

}  // namespace

TextFileReading read_text_file(const fs::path& file, std::size_t max_bytes) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return {};
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return {std::nullopt, "cannot be read: " + error.message()};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "cannot be read"};

  const bool capped = size > max_bytes;
  std::string bytes(capped ? max_bytes : static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {std::nullopt, "cannot be read"};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (!capped) return {std::move(bytes), std::nullopt};
  const std::size_t last_line_end = bytes.find_last_of("\n\r");
  bytes.resize(last_line_end == std::string::npos ? 0 : last_line_end + 1);
  return {std::move(bytes), "is larger than " + std::to_string(max_bytes >> 20) +
                                " MiB, of which only the beginning was read"};
}

std::optional<std::string> replace_file(const fs::path& target, std::string_view bytes) {
  const Destination destination = destination_of(target);
  if (destination.refusal) return path_text(destination.path) + " " + *destination.refusal;
  const fs::path temporary = temporary_path_beside(destination.path);
  if (const std::optional<std::string> problem = platform::create_file(
          temporary, bytes, destination.exists ? &destination.path : nullptr)) {
    return "cannot write " + path_text(temporary) + ": " + *problem;
  }
  if (const std::optional<std::string> problem =
          platform::replace_file(temporary, destination.path)) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return "cannot replace " + path_text(destination.path) + ": " + *problem;
  }
  return std::nullopt;
}

}  // namespace settings
