/*
 * Asks the system for the numbers that identify what a path leads to and packs them into 64-bit
 * fields that compare as plain integers. Any failed lookup gives an empty result, so a caller must
 * not take two empty results for the same folder. Nothing here checks that the path leads to a
 * folder: a plain file gets an identity too.
 */
#include "platform/folder_identity.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstring>
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

// A handle that is closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (is_open()) CloseHandle(handle_);
  }
  // A copy would close the same handle a second time.
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  // CreateFileW reports failure with this value, not with null.
  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

std::optional<FolderIdentity> folder_identity(const std::filesystem::path& path) {
  // A folder opens only with backup semantics; links and junctions are followed.
  const Handle folder(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.is_open()) return std::nullopt;
  // The 128-bit ID, unique also on ReFS; older systems have only the 64-bit index.
  FILE_ID_INFO id_info;
  if (GetFileInformationByHandleEx(folder.get(), FileIdInfo, &id_info, sizeof id_info)) {
    FolderIdentity identity;
    identity.device = id_info.VolumeSerialNumber;
    static_assert(sizeof id_info.FileId.Identifier == 2 * sizeof(std::uint64_t));
    // Copied as bytes, since the identifier is a byte array; its first eight bytes become
    // file_low, the rest file_high.
    std::memcpy(&identity.file_low, id_info.FileId.Identifier, sizeof identity.file_low);
    std::memcpy(&identity.file_high, id_info.FileId.Identifier + sizeof identity.file_low,
                sizeof identity.file_high);
    return identity;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(folder.get(), &info)) return std::nullopt;
  FolderIdentity identity;
  identity.device = info.dwVolumeSerialNumber;
  // Widened before the shift, which would otherwise be done in 32 bits: high 1 and low 2 give
  // 0x100000002. file_high stays 0.
  identity.file_low = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  return identity;
}

#else

std::optional<FolderIdentity> folder_identity(const std::filesystem::path& path) {
  struct stat info;
  // stat fills info only on success, so nothing is read from it before this check.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  FolderIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.file_low = static_cast<std::uint64_t>(info.st_ino);
  return identity;
}

#endif

}  // namespace platform
