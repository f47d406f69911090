// Windows only: a handle that is closed when it goes, and the open that
// looks at what a path leads to.
#pragma once

#include <filesystem>

#include "platform/folder_listing.h"
#include "platform/windows.h"

namespace platform {

template <BOOL(WINAPI* Close)(HANDLE)>
class WindowsHandle {
 public:
  explicit WindowsHandle(HANDLE handle) : handle_(handle) {}
  ~WindowsHandle() {
    if (is_open()) Close(handle_);
  }
  WindowsHandle(const WindowsHandle&) = delete;
  WindowsHandle& operator=(const WindowsHandle&) = delete;
  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

using FileHandle = WindowsHandle<&CloseHandle>;
using FindHandle = WindowsHandle<&FindClose>;

// Opens what `path` leads to, links and junctions followed, to read its
// attributes; a folder opens only with backup semantics.
inline FileHandle open_for_attributes(const std::filesystem::path& path) {
  return FileHandle(CreateFileW(openable_path(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

}  // namespace platform
