// What tells folders apart however they are reached: through links and
// junctions, or by different spellings of their path.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// A folder's device and inode, or on Windows its volume and 128-bit file ID.
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t file_high = 0;
  std::uint64_t file_low = 0;
  auto operator<=>(const FolderIdentity&) const = default;
};

// The identity of what `path` leads to, links followed; nothing when it
// cannot be looked at. One look at the folder itself (stat, or an open and a
// query on Windows), whatever the depth of the path and the links on it.
std::optional<FolderIdentity> folder_identity(const std::filesystem::path& path);

}  // namespace platform
