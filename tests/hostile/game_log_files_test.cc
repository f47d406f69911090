// Game-log folders that hold more than game logs: bombs, enormous files,
// named pipes, files that vanish during a run, and error logs that cannot be
// written. None of them may stop a run, hang it or make it take memory
// beyond the reader's caps.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "counted_game.h"
#include "gamelog/file_bytes.h"
#include "gamelog/file_list.h"
#include "gamelog/log_text.h"
#include "gamelog/path_text.h"
#include "gamelog/walk.h"
#include "overall/overall.h"
#include "platform/folder_listing.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using gamelog::MAX_FILE_BYTES;
using gamelog::MAX_TEXT_BYTES;
using test_support::gzip;
using test_support::write_file;

using hostile_test::GAME;

// What a reader may hold at most: one file up to its cap and one text up to its cap.
constexpr std::size_t READER_MEMORY_BOUND = MAX_FILE_BYTES + 1 + MAX_TEXT_BYTES + 1;

// A file of `size` bytes that begins with `head`; the rest reads as zeros
// and, where the file system allows, takes no room on disk.
void write_large_file(const fs::path& path, std::string_view head, std::uintmax_t size) {
  write_file(path, head);
  fs::resize_file(path, size);
}

bool make_named_pipe(const fs::path& path) {
#ifdef _WIN32
  (void)path;
  return false;
#else
  return ::mkfifo(path.c_str(), 0600) == 0;
#endif
}

struct WalkResult {
  std::int64_t games = 0;
  std::vector<std::string> errors;
};

// Runs the overall statistics' walk over `folder`, newest first (so in a known order).
WalkResult walk_overall(const fs::path& folder, gamelog::ErrorLog& error_log) {
  overall::Aggregation aggregation(gamelog::PlayerFilter::four);
  EXPECT_EQ(gamelog::walk(folder.string(), {.recent = 1000}, gamelog::FileErrorFamily::e1,
                          error_log, aggregation, {1, {}})
                .status,
            gamelog::WalkStatus::completed);
  return {aggregation.game_count(), {}};
}

WalkResult walk_overall(const fs::path& folder, const fs::path& log_file) {
  WalkResult result;
  {
    gamelog::ErrorLog error_log(log_file);
    result = walk_overall(folder, error_log);
  }
  result.errors = test_support::error_messages(log_file);
  return result;
}

std::string line(std::string_view code, const fs::path& file) {
  return std::string(code) + " in [" + file.string() + "]";
}

class HostileFiles : public testing::Test {
 protected:
  fs::path logs() const { return dir.path() / "logs"; }
  fs::path log_file() const { return dir.path() / "errors.log"; }

  test_support::TempDir dir;
};

struct OversizedFile {
  std::string_view name;
  std::function<void(const fs::path&)> write;
};

TEST_F(HostileFiles, OversizedFilesAreSkippedWithTheirLineAndBoundedMemory) {
  const OversizedFile files[] = {
      // A bomb: a small file whose text is far above the cap.
      {"4&tw=0.mjlog",
       [](const fs::path& path) { write_file(path, gzip(std::string(4 * MAX_TEXT_BYTES, '\0'))); }},
      // Several members that only together pass the cap.
      {"3&tw=0.mjlog",
       [](const fs::path& path) {
         const std::string member = gzip(std::string(MAX_TEXT_BYTES / 2, '<'));
         write_file(path, member + member + member);
       }},
      // Enormous files, compressed and not.
      {"2&tw=0.mjlog",
       [](const fs::path& path) { write_large_file(path, "\x1f\x8b\x08", 4 * MAX_FILE_BYTES); }},
      {"1&tw=0.mjlog",
       [](const fs::path& path) { write_large_file(path, "<A/>", 4 * MAX_FILE_BYTES); }},
  };
  write_file(logs() / "5&tw=0.mjlog", gzip(GAME));
  std::vector<std::string> expected_errors;
  for (const OversizedFile& file : files) {
    const fs::path path = logs() / file.name;
    file.write(path);
    expected_errors.push_back(line("E1-7", path));

    gamelog::LogReader reader;
    EXPECT_EQ(gamelog::detail::read_and_filter(path.string(), {}, reader).fate,
              gamelog::detail::FileFate::unreadable)
        << file.name;
    EXPECT_LE(reader.buffer_capacity(), READER_MEMORY_BOUND) << file.name;
  }

  const WalkResult result = walk_overall(logs(), log_file());
  EXPECT_EQ(result.games, 1);
  EXPECT_EQ(result.errors, expected_errors);
}

TEST_F(HostileFiles, NamedPipesAreNeverOpened) {
  write_file(logs() / "2&tw=0.mjlog", gzip(GAME));
  const fs::path pipe = logs() / "1&tw=0.mjlog";
  if (!make_named_pipe(pipe)) GTEST_SKIP() << "no named pipes here";

  // A pipe in the folder is no game-log file: passed over silently.
  const WalkResult result = walk_overall(logs(), log_file());
  EXPECT_EQ(result.games, 1);
  EXPECT_TRUE(result.errors.empty());

  // A listed file that a pipe has replaced since cannot be read; opening it
  // in the ordinary way would wait for a writer for ever.
  gamelog::LogReader reader;
  EXPECT_EQ(gamelog::detail::read_and_filter(pipe.string(), {}, reader).fate,
            gamelog::detail::FileFate::unreadable);
}

// The overall statistics, but the first game added removes another file,
// after the walk listed it and before it reads it.
class RemovingAggregation {
 public:
  explicit RemovingAggregation(fs::path victim) : victim_(std::move(victim)) {}

  overall::GameResult scan(const gamelog::GameInput& game) const { return inner_.scan(game); }
  void add(overall::GameResult&& game, const gamelog::FileContext& context) {
    fs::remove(victim_);
    inner_.add(std::move(game), context);
  }
  std::int64_t game_count() const { return inner_.game_count(); }

 private:
  fs::path victim_;
  overall::Aggregation inner_{gamelog::PlayerFilter::four};
};

TEST_F(HostileFiles, FileRemovedDuringTheWalkIsSkippedWithItsLine) {
  for (const char* name : {"3&tw=0.mjlog", "2&tw=0.mjlog", "1&tw=0.mjlog"}) {
    write_file(logs() / name, gzip(GAME));
  }
  const fs::path victim = logs() / "2&tw=0.mjlog";
  RemovingAggregation aggregation(victim);
  {
    gamelog::ErrorLog error_log(log_file());
    // Newest first, one file at a time: 3 is added before 2 is read.
    EXPECT_EQ(gamelog::walk(logs().string(), {.recent = 1000}, gamelog::FileErrorFamily::e1,
                            error_log, aggregation, {1, {}})
                  .status,
              gamelog::WalkStatus::completed);
  }
  EXPECT_EQ(aggregation.game_count(), 2);
  EXPECT_EQ(test_support::error_messages(log_file()),
            std::vector<std::string>{line("E1-7", victim)});
}

TEST_F(HostileFiles, ErrorLogThatCannotBeWrittenStopsNothing) {
  write_file(logs() / "2.mjlog", gzip(GAME));  // no seat: a line to write
  write_file(logs() / "1&tw=0.mjlog", gzip(GAME));

  // A device that takes no bytes, as a full disk takes none.
  const fs::path full_device = "/dev/full";
  if (fs::exists(full_device)) {
    gamelog::ErrorLog error_log(full_device);
    EXPECT_EQ(walk_overall(logs(), error_log).games, 1);
  }
  // A named pipe that nobody reads: opening it for writing would wait for ever.
  const fs::path pipe = dir.path() / "pipe.log";
  if (make_named_pipe(pipe)) {
    gamelog::ErrorLog error_log(pipe);
    EXPECT_FALSE(error_log.is_open());
    EXPECT_EQ(walk_overall(logs(), error_log).games, 1);
  }
}

// Removes a chain of `depth` folders named `name` below `top`, deepest first:
// removing it from the top down would hold a listing open at every level.
void remove_chain(const fs::path& top, const fs::path& name, int depth) {
  std::vector<fs::path> levels{top};
  for (int i = 0; i < depth; ++i) levels.push_back(levels.back() / name);
  std::error_code ignored;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    for (const auto& entry : fs::directory_iterator(*level, ignored)) fs::remove(entry, ignored);
    fs::remove(*level, ignored);
  }
}

// A folder tree 1,100 levels deep is listed with one listing and one look at
// the identity per folder (and one per link), never anything per level above
// a folder: a folder known by its canonical path re-read every link above it,
// which made such a tree take minutes. The order stays a folder's own files
// first, depth first, and a link back to the top still ends.
TEST_F(HostileFiles, DeepFolderTreeTakesOneLookPerFolder) {
#ifdef _WIN32
  // Such a path is far beyond the 260 characters a Windows path may have
  // without the long-path prefix, and under Wine every level costs a
  // translation of the whole path, so building the tree alone takes minutes.
  GTEST_SKIP() << "no folder tree this deep on Windows";
#endif
  constexpr int DEPTH = 1100;
  const fs::path name = "d";
  fs::path folder = logs();
  std::string folder_text = logs().string();
  std::vector<std::string> expected;
  try {
    for (int level = 0; level <= DEPTH; ++level) {
      fs::create_directories(folder);
      if (level % 275 == 0) {
        write_file(folder / "x&tw=0.mjlog", "x");
        expected.push_back(folder_text + gamelog::PATH_SEPARATOR + "x&tw=0.mjlog");
      }
      if (level < DEPTH) {
        folder /= name;
        folder_text += gamelog::PATH_SEPARATOR + name.string();
      }
    }
  } catch (const fs::filesystem_error& error) {
    remove_chain(logs(), name, DEPTH);
    GTEST_SKIP() << "no folder tree this deep here: " << error.what();
  }
  std::error_code link_error;
  fs::create_directory_symlink(logs(), folder / "up", link_error);
  const std::size_t links = link_error ? 0 : 1;

  gamelog::ListingWork work;
  EXPECT_EQ(gamelog::list_game_logs(logs().string(), work), expected);
  EXPECT_EQ(work.folders_listed, std::size_t{DEPTH} + 1);
  EXPECT_EQ(work.folders_identified, std::size_t{DEPTH} + 1 + links);

  remove_chain(logs(), name, DEPTH);
}

// Folders and files made and removed through the path that reaches them on
// every system, for names that Windows does not reach by their plain path.
class MadeThroughOpenablePaths {
 public:
  MadeThroughOpenablePaths() = default;
  MadeThroughOpenablePaths(const MadeThroughOpenablePaths&) = delete;
  MadeThroughOpenablePaths& operator=(const MadeThroughOpenablePaths&) = delete;
  ~MadeThroughOpenablePaths() {
    std::error_code ignored;
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
      fs::remove(platform::openable_path(*made), ignored);
    }
  }
  // Makes the file and every folder above it up to `top`, which exists.
  void file(const fs::path& top, const fs::path& below, std::string_view bytes) {
    fs::path at = top;
    for (auto part = below.begin(); part != std::prev(below.end()); ++part) {
      at /= *part;
      std::error_code exists;
      if (fs::create_directory(platform::openable_path(at), exists)) made_.push_back(at);
    }
    std::ofstream(platform::openable_path(top / below), std::ios::binary) << bytes;
    made_.push_back(top / below);
  }

 private:
  std::vector<fs::path> made_;
};

// Windows reaches these only through the long-path form of the full path;
// each is listed, read and counted as everywhere else, the walked folder
// itself being one of more than 317 characters too.
TEST_F(HostileFiles, NamesThatWindowsCannotOpenPlainlyAreCounted) {
  const std::string part(60, 'p');
  const fs::path deep = fs::path(part) / part / part / part / part;
  struct Case {
    const char* name;
    fs::path below;  // the file's path below the folder walked
  };
  const Case cases[] = {
      {"a device name with an extension", "CON.&tw=1.mjlog"},
      {"a device name in small letters", "com1.&tw=2.mjlog"},
      {"a file inside a folder named as a device", fs::path("NUL") / "a&tw=0.mjlog"},
      {"a folder ending in a dot", fs::path("old.") / "b&tw=0.mjlog"},
      {"a folder ending in a blank", fs::path("old ") / "c&tw=0.mjlog"},
      {"a path of more than 260 characters", deep / "d&tw=0.mjlog"},
  };
  fs::create_directories(logs());
  MadeThroughOpenablePaths made;
  for (const Case& c : cases) made.file(logs(), c.below, gzip(GAME));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gamelog::ByteBuffer bytes;
    EXPECT_TRUE(gamelog::read_file_bytes(logs() / c.below, MAX_FILE_BYTES, bytes));
  }
  EXPECT_EQ(gamelog::list_game_logs(logs().string()).size(), std::size(cases));
  const WalkResult all = walk_overall(logs(), log_file());
  EXPECT_EQ(all.games, static_cast<std::int64_t>(std::size(cases)));
  EXPECT_EQ(all.errors, std::vector<std::string>{});

  const fs::path long_folder = logs() / deep;
  ASSERT_GT(long_folder.string().size(), 317u);
  EXPECT_EQ(walk_overall(long_folder, log_file()).games, 1);
}

}  // namespace
