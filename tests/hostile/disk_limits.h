// Disks that fill up, for the hostile tests of the files that the program
// writes: a file-size limit of the process, and a small file system of its own.
// POSIX only.
#pragma once

#ifndef _WIN32

#include <sys/mount.h>
#include <sys/resource.h>

#include <filesystem>
#include <system_error>

namespace hostile {

// While it lives, no file of the process grows beyond `bytes`: a write past
// that is cut short, then fails, as on a full disk. It leaves the signal that
// such a write raises as it is, so that code which does not ignore it ends
// the process, as it would for a user with a limit.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() { lift(); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool active() const { return active_; }
  void lift() {
    if (active_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    active_ = false;
  }

 private:
  rlimit saved_{};
  bool active_ = false;
};

// A file system of `bytes` mounted at `folder` (created) while the object
// lives: a disk that really fills up. Mounting needs privileges that a test
// often lacks; mounted() tells.
class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace hostile

#endif
