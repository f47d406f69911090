/*
 * Asks the system for the numbers that identify what a path leads to, so two paths can be compared
 * without looking at their spelling. Each platform branch fills the same struct, and a failed open
 * or query gives nothing rather than a zeroed identity.
 */
#include "platform/folder_identity.h"

#ifdef _WIN32
#include <cstring>

#include "platform/windows_handle.h"
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef _WIN32

std::optional<FolderIdentity> folder_identity(const std::filesystem::path& path) {
  const FileHandle folder = open_for_attributes(path);
  if (!folder.is_open()) return std::nullopt;
  // The 128-bit ID, unique also on ReFS; older systems have only the 64-bit index.
  FILE_ID_INFO id_info;
  if (GetFileInformationByHandleEx(folder.get(), FileIdInfo, &id_info, sizeof id_info)) {
    FolderIdentity identity;
    identity.device = id_info.VolumeSerialNumber;
    // The two copies below must cover the whole ID: bytes 0 to 7 go to the low half, 8 to 15 to
    // the high.
    static_assert(sizeof id_info.FileId.Identifier == 2 * sizeof(std::uint64_t));
    std::memcpy(&identity.file_low, id_info.FileId.Identifier, sizeof identity.file_low);
    std::memcpy(&identity.file_high, id_info.FileId.Identifier + sizeof identity.file_low,
                sizeof identity.file_high);
    return identity;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(folder.get(), &info)) return std::nullopt;
  FolderIdentity identity;
  identity.device = info.dwVolumeSerialNumber;
  // Widened before the shift, since shifting a 32-bit value by 32 is undefined; high 1 and low 2
  // give 0x100000002.
  identity.file_low = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  return identity;
}

#else

std::optional<FolderIdentity> folder_identity(const std::filesystem::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  FolderIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  // The inode fits the low half, so file_high stays 0.
  identity.file_low = static_cast<std::uint64_t>(info.st_ino);
  return identity;
}

#endif

}  // namespace platform
