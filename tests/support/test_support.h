// Helpers for tests that need files on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string text() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// One gzip member holding `text`.
std::string gzip(std::string_view text);

// Writes `bytes` to `path`, creating the folders on the way.
void write_file(const std::filesystem::path& path, std::string_view bytes);

// Sets an environment variable of this process; an empty value removes it.
void set_environment(const char* name, const char* value);

// The messages of an error log (what follows "<time>:ERROR:"), one per line.
std::vector<std::string> error_messages(const std::filesystem::path& log_file);

}  // namespace test_support
