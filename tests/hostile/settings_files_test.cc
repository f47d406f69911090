// Settings files that cannot be read or written the ordinary way: a named
// pipe in the file's place, and a write that fails part way. Both need POSIX
// (named pipes in the file system, file size limits).
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "settings/settings.h"
#include "support/test_support.h"

#ifndef _WIN32
namespace {

namespace fs = std::filesystem;
using settings::SaveOutcome;
using settings::Settings;

constexpr std::string_view STORED =
    "[SETTINGS]\ndir = D:/logs\nlobby_type = 0\nnan = 0\nsanma = 1\nrecent = 0\n\n";

std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

settings::WindowValues values_with_folder(std::string folder) {
  settings::WindowValues values;
  values.folder = std::move(folder);
  return values;
}

TEST(HostileSettings, NamedPipeInPlaceOfTheFileIsNotRead) {
  test_support::TempDir dir;
  const fs::path file = dir.path() / settings::SETTINGS_FILE;
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  // Opening the pipe to read it would wait for a writer for ever.
  Settings settings = Settings::load(file);
  EXPECT_TRUE(settings.document().sections().empty());

  // The save puts a settings file in the pipe's place.
  EXPECT_EQ(settings.save(values_with_folder("D:/logs")).outcome, SaveOutcome::written);
  EXPECT_EQ(Settings::load(file).stored(settings::FOLDER_KEY), "D:/logs");
}

// While it lives, no file of the process grows beyond `bytes`: a write past
// that fails as it does on a full disk, instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    if (active_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*previous_handler_)(int) = SIG_DFL;
  bool active_ = false;
};

TEST(HostileSettings, WriteThatFailsPartWayLeavesTheOldFileWhole) {
  test_support::TempDir dir;
  const fs::path file = dir.path() / settings::SETTINGS_FILE;
  test_support::write_file(file, STORED);
  Settings settings = Settings::load(file);
  const std::string long_folder = "D:/" + std::string(4096, 'x');

  settings::SaveResult result{};
  {
    // The new file's first bytes are written, the rest is refused.
    const FileSizeLimit limit(STORED.size() / 2);
    if (!limit.active()) GTEST_SKIP() << "cannot limit file sizes";
    result = settings.save(values_with_folder(long_folder));
  }
  EXPECT_EQ(result.outcome, SaveOutcome::failed);
  EXPECT_FALSE(result.problem.empty());
  EXPECT_EQ(file_text(file), STORED);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  EXPECT_EQ(settings.stored(settings::FOLDER_KEY), "D:/logs");

  // Once the disk takes bytes again, the same save goes through.
  EXPECT_EQ(settings.save(values_with_folder(long_folder)).outcome, SaveOutcome::written);
  EXPECT_EQ(Settings::load(file).stored(settings::FOLDER_KEY), long_folder);
}

}  // namespace
#endif
