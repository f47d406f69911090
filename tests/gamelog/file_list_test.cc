/*
 * Checks which files are found below a folder, in what order, and how the list is sorted
 * afterwards. The tests build small trees in a temporary folder and compare the paths returned as
 * text, since that text is what callers receive. They cover nested and hidden entries, folders
 * that cannot be read, and links that lead back to a folder already entered.
 */
#include "gamelog/file_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::write_file;

// Used where the order of entries within one folder is left to the file system, so that a
// comparison checks the set of paths alone.
std::vector<std::string> sorted(std::vector<std::string> paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(FileList, FindsLogFilesAtAnyDepth) {
  test_support::TempDir dir;
  const fs::path root = dir.path();
  // The extension counts in either case but must come last, so "x.mjlog.bak" is out. A leading dot
  // hides a file, and on a folder it hides what lies inside: "g.mjlog" has a plain name but is not
  // listed.
  for (const char* name :
       {"a.mjlog", "B.MJLOG", "c.MjLog", "sub/d.mjlog", "sub/deep/e.mjlog", "other/f.mjlog",
        "note.txt", "x.mjlog.bak", ".old.mjlog", ".hidden/g.mjlog", "sub/.h.mjlog"}) {
    write_file(root / name, "x");
  }
  fs::create_directories(root / "folder.mjlog");  // a folder is no log file

  const std::string base = dir.text();
  const std::vector<std::string> files = gamelog::list_game_logs(base);
  const auto in = [&](std::string_view relative) {
    return test_support::walk_path(base, relative);
  };
  EXPECT_EQ(sorted(files), sorted({in("B.MJLOG"), in("a.mjlog"), in("c.MjLog"), in("sub/d.mjlog"),
                                   in("sub/deep/e.mjlog"), in("other/f.mjlog")}));

  // A folder's own files come before those of its subfolders, depth first.
  const auto position = [&](std::string_view relative) {
    // The index in the unsorted list. A path that is absent would give the list's size, but the
    // comparison above has already shown that these are present.
    return std::find(files.begin(), files.end(), in(relative)) - files.begin();
  };
  for (const char* own : {"a.mjlog", "B.MJLOG", "c.MjLog"}) {
    EXPECT_LT(position(own), position("sub/d.mjlog"));
    EXPECT_LT(position(own), position("other/f.mjlog"));
  }
  // "sub" holds one file and the folder "deep", so its walk must go on into "deep" directly. If
  // "other" were visited in between, the distance would be 2.
  EXPECT_EQ(position("sub/deep/e.mjlog"), position("sub/d.mjlog") + 1);

  // Trailing separators of the folder text are not repeated in the paths.
  EXPECT_EQ(sorted(gamelog::list_game_logs(base + "//")), sorted(files));
}

TEST(FileList, MissingOrUnusableFoldersGiveNothing) {
  test_support::TempDir dir;
  write_file(dir.path() / "file", "x");
  // A missing folder, a plain file and an empty text all give an empty list, not an exception.
  EXPECT_TRUE(gamelog::list_game_logs(dir.text() + "/missing").empty());
  EXPECT_TRUE(gamelog::list_game_logs(dir.text() + "/file").empty());
  EXPECT_TRUE(gamelog::list_game_logs("").empty());

  fs::create_directories(dir.path() / "closed");
  write_file(dir.path() / "closed" / "a.mjlog", "x");
  write_file(dir.path() / "open.mjlog", "x");
  fs::permissions(dir.path() / "closed", fs::perms::none);
  // Whether the permissions took effect is tried out rather than assumed, because an account they
  // do not bind could still list the folder and would find "a.mjlog" as well.
  std::error_code list_error;
  fs::directory_iterator probe(dir.path() / "closed", list_error);
  const bool can_still_list = !list_error;  // permissions do not bind the superuser
  const std::vector<std::string> files = gamelog::list_game_logs(dir.text());
  if (!can_still_list) {
    // The closed folder is passed over and the walk goes on to what else is there.
    EXPECT_EQ(files, std::vector<std::string>{test_support::walk_path(dir.text(), "open.mjlog")});
  }
  // Gives the permissions back, since the contents of a folder without them cannot be removed.
  fs::permissions(dir.path() / "closed", fs::perms::owner_all);
}

TEST(FileList, FollowsLinksButEntersEachFolderOnce) {
  test_support::TempDir dir;
  const fs::path root = dir.path();
  write_file(root / "logs" / "a.mjlog", "x");
  std::error_code error;
  // The link points at the folder that contains it, so a walk that did not remember the folders it
  // had entered would find "a.mjlog" again under "loop".
  fs::create_directory_symlink(root / "logs", root / "logs" / "loop", error);
  if (error) GTEST_SKIP() << "no symbolic links here";
  // A link to a file is listed under its own path beside its target, while one whose target is
  // missing is left out.
  fs::create_symlink(root / "logs" / "a.mjlog", root / "logs" / "link.mjlog");
  fs::create_symlink(root / "nowhere", root / "logs" / "broken.mjlog");

  EXPECT_EQ(
      sorted(gamelog::list_game_logs((root / "logs").string())),
      sorted({(root / "logs").string() + "/a.mjlog", (root / "logs").string() + "/link.mjlog"}));
}

TEST(FileList, NewestFirstIsDescendingPathText) {
  std::vector<std::string> paths = {"d/2019&tw=0.mjlog", "d/sub/2018&tw=1.mjlog",
                                    "d/2020&tw=2.mjlog", "d/\xE3\x81\x82.mjlog"};
  // The whole path decides, not the date in the name: "d/sub/2018" comes before "d/2020" because
  // "s" is a greater byte than "2". The byte E3 is greater still, as bytes compare unsigned.
  // Within one folder, names that begin with the date do come newest first.
  gamelog::sort_newest_first(paths);
  EXPECT_EQ(paths, (std::vector<std::string>{"d/\xE3\x81\x82.mjlog", "d/sub/2018&tw=1.mjlog",
                                             "d/2020&tw=2.mjlog", "d/2019&tw=0.mjlog"}));
}

}  // namespace
