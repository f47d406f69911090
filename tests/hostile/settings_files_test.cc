// Settings files that the ordinary way of reading and writing would lose or
// misplace: links and named pipes in the file's place, files without write
// permission or with narrow ones, disks that fill up, and files that the
// reader cannot take in whole. A save replaces nothing but the settings file,
// and never loses what the file held: it refuses, with a reason the window
// can show, and the run still starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "disk_limits.h"
#include "settings/settings.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using settings::SaveOutcome;
using settings::Settings;
using namespace std::string_literals;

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

class HostileSettings : public testing::Test {
 protected:
  fs::path file() const { return dir.path() / settings::SETTINGS_FILE; }

  // Names in the test's folder: a temporary file left behind shows up here.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  test_support::TempDir dir;
};

#ifndef _WIN32  // named pipes, permission bits, file-size limits, mounts

bool make_named_pipe(const fs::path& path) {
  return ::mkfifo(path.c_str(), 0600) == 0;
}

// What the settings file's name may lead to besides a file.
struct PlaceCase {
  std::string_view name;
  // Makes `file` lead to something that is no regular file; returns what
  // holds that something (the file itself, or a link's target).
  fs::path (*make)(const fs::path& file);
  fs::file_type kept_type;  // of what `make` returned, after the save

  friend std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.name; }
};

fs::path named_pipe_in_place(const fs::path& file) {
  make_named_pipe(file);
  return file;
}

fs::path link_to_named_pipe(const fs::path& file) {
  const fs::path target = file.parent_path() / "pipe";
  make_named_pipe(target);
  fs::create_symlink(target, file);
  return target;
}

fs::path link_to_folder(const fs::path& file) {
  const fs::path target = file.parent_path() / "folder";
  fs::create_directory(target);
  test_support::write_file(target / "inside", "kept");
  fs::create_symlink(target, file);
  return target;
}

fs::path dangling_link(const fs::path& file) {
  fs::create_symlink(file.parent_path() / "nowhere", file);
  return file;
}

class PlaceOfTheFile : public HostileSettings, public testing::WithParamInterface<PlaceCase> {};

// A link to a device once turned the device into a plain file: a save
// writes only to a regular file, through any links, or to a new one.
TEST_P(PlaceOfTheFile, ThatIsNoRegularFileRefusesTheSave) {
  const fs::path kept = GetParam().make(file());
  const bool is_link = fs::is_symlink(file());
  const std::vector<std::string> before = names();

  Settings settings = Settings::load(file());
  EXPECT_TRUE(settings.document().sections().empty());
  const settings::SaveResult result = settings.save(values_with_folder("D:/logs"));

  EXPECT_EQ(result.outcome, SaveOutcome::failed);
  EXPECT_FALSE(result.problem.empty());
  EXPECT_EQ(fs::symlink_status(kept).type(), GetParam().kept_type);
  EXPECT_EQ(fs::is_symlink(file()), is_link);
  EXPECT_EQ(names(), before);
  EXPECT_EQ(settings.stored(settings::FOLDER_KEY), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, PlaceOfTheFile,
    testing::Values(PlaceCase{"NamedPipe", named_pipe_in_place, fs::file_type::fifo},
                    PlaceCase{"LinkToNamedPipe", link_to_named_pipe, fs::file_type::fifo},
                    PlaceCase{"LinkToFolder", link_to_folder, fs::file_type::directory},
                    PlaceCase{"DanglingLink", dangling_link, fs::file_type::symlink}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(HostileSettings, LinkThroughLinksToAFileIsWrittenThroughAndStaysALink) {
  const fs::path target = dir.path() / "real.ini";
  test_support::write_file(target, "[OTHER]\nx = 1\n");
  fs::create_symlink(target, dir.path() / "middle.ini");
  fs::create_symlink(dir.path() / "middle.ini", file());

  Settings settings = Settings::load(file());
  ASSERT_EQ(settings.save(values_with_folder("D:/logs")).outcome, SaveOutcome::written);
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "middle.ini"));
  EXPECT_EQ(file_text(target), "[OTHER]\nx = 1\n\n" + std::string(STORED));
  EXPECT_EQ(names(), (std::vector<std::string>{"haineria.ini", "middle.ini", "real.ini"}));
}

// A file that nobody may write is the user's way of keeping it as it is.
TEST_F(HostileSettings, FileWithoutWritePermissionIsNotReplaced) {
  test_support::write_file(file(), STORED);
  fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Settings settings = Settings::load(file());

  const settings::SaveResult result = settings.save(values_with_folder("E:/other"));
  EXPECT_EQ(result.outcome, SaveOutcome::failed);
  EXPECT_NE(result.problem.find("write"), std::string::npos) << result.problem;
  EXPECT_EQ(file_text(file()), STORED);
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(names(), std::vector<std::string>{"haineria.ini"});
}

// A file that only its owner may read stays so: the new file takes the old one's bits.
TEST_F(HostileSettings, SaveKeepsThePermissionBits) {
  for (const fs::perms bits :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_all | fs::perms::group_all}) {
    fs::remove(file());
    test_support::write_file(file(), STORED);
    fs::permissions(file(), bits);
    Settings settings = Settings::load(file());
    ASSERT_EQ(settings.save(values_with_folder("E:/other")).outcome, SaveOutcome::written);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all, bits) << static_cast<int>(bits);
  }
}

// A save whose new file cannot be written whole leaves the old file as it
// was and no temporary file behind, and the process goes on.
void expect_failed_write_leaves_the_old_file(const fs::path& file, Settings& settings,
                                             const std::string& folder) {
  EXPECT_EQ(settings.save(values_with_folder(folder)).outcome, SaveOutcome::failed);
  EXPECT_EQ(file_text(file), STORED);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(settings.stored(settings::FOLDER_KEY), "D:/logs");
}

// A file-size limit once ended the program with a signal in the middle of the save.
TEST_F(HostileSettings, FileSizeLimitFailsTheSaveButNeverEndsTheProgram) {
  if (!hostile::FileSizeLimit(std::size_t{1} << 30).active()) GTEST_SKIP() << "no size limits";
  test_support::write_file(file(), STORED);
  const std::string long_folder = "D:/" + std::string(4096, 'x');
  EXPECT_EXIT(
      {
        Settings settings = Settings::load(file());
        {
          // The new file's first bytes are written, the rest is refused.
          const hostile::FileSizeLimit limit(STORED.size() / 2);
          expect_failed_write_leaves_the_old_file(file(), settings, long_folder);
        }
        // Once the disk takes bytes again, the same save goes through.
        if (settings.save(values_with_folder(long_folder)).outcome != SaveOutcome::written) {
          std::exit(3);
        }
        std::exit(testing::Test::HasFailure() ? 2 : 0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(Settings::load(file()).stored(settings::FOLDER_KEY), long_folder);
}

TEST_F(HostileSettings, FullDiskFailsTheSaveAndLeavesTheOldFile) {
  const fs::path disk_folder = dir.path() / "disk";
  const hostile::SmallDisk disk(disk_folder, 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  const fs::path on_disk = disk_folder / settings::SETTINGS_FILE;
  test_support::write_file(on_disk, STORED);
  Settings settings = Settings::load(on_disk);

  const fs::path filler = disk_folder / "filler";
  {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(512, '.');
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
  }
  const std::string long_folder = "D:/" + std::string(8192, 'x');
  EXPECT_EQ(settings.save(values_with_folder(long_folder)).outcome, SaveOutcome::failed);
  EXPECT_EQ(file_text(on_disk), STORED);
  fs::remove(filler);
  EXPECT_EQ(std::distance(fs::directory_iterator(disk_folder), fs::directory_iterator()), 1);

  EXPECT_EQ(settings.save(values_with_folder(long_folder)).outcome, SaveOutcome::written);
  EXPECT_EQ(Settings::load(on_disk).stored(settings::FOLDER_KEY), long_folder);
}

TEST_F(HostileSettings, FileThatCannotBeReadIsNotReplaced) {
  test_support::write_file(file(), STORED);
  fs::permissions(file(), fs::perms::owner_write);
  if (std::ifstream(file())) GTEST_SKIP() << "file permissions do not bind this user";
  Settings settings = Settings::load(file());
  const settings::SaveResult result = settings.save(values_with_folder("E:/other"));
  EXPECT_EQ(result.outcome, SaveOutcome::failed);
  EXPECT_FALSE(result.problem.empty());
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(file_text(file()), STORED);
}

#endif

// Files that the reader cannot take in whole and faithfully: a save would
// replace them by what little was read.
struct LossyCase {
  std::string_view name;
  std::string bytes;
  std::string_view folder_at_start;  // what the window starts with

  friend std::ostream& operator<<(std::ostream& out, const LossyCase& c) { return out << c.name; }
};

class LossyFile : public HostileSettings, public testing::WithParamInterface<LossyCase> {};

TEST_P(LossyFile, IsNeverReplacedAndTheSaveSaysWhy) {
  test_support::write_file(file(), GetParam().bytes);
  Settings settings = Settings::load(file());
  EXPECT_EQ(settings.stored(settings::FOLDER_KEY).value_or("(none)"), GetParam().folder_at_start);

  const settings::SaveResult result = settings.save(values_with_folder("E:/other"));
  EXPECT_EQ(result.outcome, SaveOutcome::failed);
  EXPECT_NE(result.problem.find(settings::SETTINGS_FILE), std::string::npos) << result.problem;
  EXPECT_TRUE(file_text(file()) == GetParam().bytes);
  EXPECT_EQ(names(), std::vector<std::string>{"haineria.ini"});
}

// Five megabytes: the settings, then a section of the user's own.
std::string larger_than_the_cap() {
  std::string bytes(STORED);
  bytes += "[MINE]\n";
  for (int i = 0; bytes.size() < 5'000'000; ++i) {
    bytes += "key" + std::to_string(i) + " = a value of the user's\n";
  }
  return bytes;
}

std::string utf16_little_endian(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) (bytes += c) += '\0';
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, LossyFile,
    testing::Values(
        LossyCase{"LargerThanTheReaderTakes", larger_than_the_cap(), "D:/logs"},
        // A NUL byte makes it no text file: nothing of it is read.
        LossyCase{"NulByteInAComment",
                  "[SETTINGS]\ndir = D:/logs\n# a note\0 cut\n[MINE]\nx = 1\n"s, "(none)"},
        LossyCase{"Utf16", utf16_little_endian(STORED), "(none)"},
#ifndef _WIN32
        LossyCase{"BytesThatAreNoText", "[MINE]\nx = caf\xE9\n" + std::string(STORED), "D:/logs"},
#endif
        LossyCase{"LineThatIsNeitherSectionNorKey",
                  std::string(STORED) + "[MINE]\nthe user's note without a delimiter\n", "D:/logs"},
        LossyCase{"KeyBeforeAnySection", "x = 1\n" + std::string(STORED), "D:/logs"}),
    [](const testing::TestParamInfo<LossyCase>& info) { return std::string(info.param.name); });

// Carriage returns alone end lines too, as on old Macs: such a file is read
// whole, so a save keeps all of it.
TEST_F(HostileSettings, CarriageReturnLineEndsAreLineEnds) {
  test_support::write_file(file(), "[SETTINGS]\rdir = D:/logs\rnan = 2\r[MINE]\rx = 1\r  y\r");
  Settings settings = Settings::load(file());
  EXPECT_EQ(settings.stored(settings::FOLDER_KEY), "D:/logs");
  EXPECT_EQ(settings.stored(settings::LENGTH_KEY), "2");

  settings::WindowValues values = values_with_folder("E:/other");
  values.length = settings::IntegerValue(2);
  ASSERT_EQ(settings.save(values).outcome, SaveOutcome::written);
  EXPECT_EQ(file_text(file()),
            test_support::platform_lines("[SETTINGS]\ndir = E:/other\nnan = 2\nlobby_type = 0\n"
                                         "sanma = 1\nrecent = 0\n\n[MINE]\nx = 1\n\ty\n\n"));
}

}  // namespace
