// The program's edges with the operating system as the machine that runs the
// tests really has them: the system's text encoding (the ANSI code page on
// Windows) of the settings file and the error log, their line ends, the
// environment behind the default folder, and file names outside ASCII. The
// Windows build runs these under Wine twice, once with code page 932, where a
// Japanese folder name must round-trip byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include "platform/windows.h"
#endif

#include "encoding/system_text.h"
#include "gamelog/byte_buffer.h"
#include "gamelog/error_log.h"
#include "gamelog/file_bytes.h"
#include "gamelog/file_list.h"
#include "gamelog/path_text.h"
#include "settings/settings.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned UTF8_CODE_PAGE = 65001;

unsigned system_code_page() {
#ifdef _WIN32
  return GetACP();
#else
  return UTF8_CODE_PAGE;
#endif
}

// 麻雀 and ログ in the encodings that can write them; on a system whose code
// page is none of these (1252, say) neither can be written.
struct JapaneseBytes {
  unsigned code_page;
  std::string_view mahjong;
  std::string_view log;
};
constexpr JapaneseBytes JAPANESE_BYTES[] = {
    {UTF8_CODE_PAGE, "\xE9\xBA\xBB\xE9\x9B\x80", "\xE3\x83\xAD\xE3\x82\xB0"},
    {932, "\x96\x83\x90\x9D", "\x83\x8D\x83\x4F"},
};
constexpr std::string_view MAHJONG = "麻雀";
constexpr std::string_view LOG = "ログ";

std::optional<JapaneseBytes> japanese_bytes() {
  for (const JapaneseBytes& bytes : JAPANESE_BYTES) {
    if (bytes.code_page == system_code_page()) return bytes;
  }
  return std::nullopt;
}

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

// The folder is written in the system's encoding with the system's line ends,
// and read back as the same text; where the encoding cannot write it, the
// save fails and leaves no file (never a file that reads back otherwise).
TEST(SystemEncoding, SettingsFileKeepsAJapaneseFolder) {
  test_support::TempDir dir;
  const fs::path file = dir.path() / settings::SETTINGS_FILE;
  settings::WindowValues values;
  values.folder = joined({"C:\\Users\\", MAHJONG, "/Documents/", LOG});
  const settings::SaveResult result = settings::Settings::load(file).save(values);

  const std::optional<JapaneseBytes> bytes = japanese_bytes();
  if (!bytes) {
    EXPECT_EQ(result.outcome, settings::SaveOutcome::failed);
    EXPECT_FALSE(fs::exists(file));
    return;
  }
  ASSERT_EQ(result.outcome, settings::SaveOutcome::written) << result.problem;
  const std::string_view eol = encoding::LINE_END;
  EXPECT_EQ(read_all(file), joined({"[SETTINGS]", eol, "dir = C:\\Users\\", bytes->mahjong,
                                    "/Documents/", bytes->log, eol, "lobby_type = 0", eol,
                                    "nan = 0", eol, "sanma = 1", eol, "recent = 0", eol, eol}));
  EXPECT_EQ(settings::Settings::load(file).stored("dir"), values.folder);
}

// A settings file with either line end, as an editor on either system leaves
// it, reads the same: no carriage return stays in a value.
TEST(SystemEncoding, SettingsFileReadsWithEitherLineEnd) {
  const std::optional<JapaneseBytes> bytes = japanese_bytes();
  const std::string_view folder_bytes = bytes ? bytes->log : "logs";
  const std::string folder_text = bytes ? std::string(LOG) : "logs";
  for (const std::string_view eol : {"\n", "\r\n"}) {
    test_support::TempDir dir;
    const fs::path file = dir.path() / settings::SETTINGS_FILE;
    test_support::write_file(file, joined({"[SETTINGS]", eol, "dir = D:\\", folder_bytes, eol,
                                           "nan = 2", eol, "recent = 30", eol}));
    const settings::Settings loaded = settings::Settings::load(file);
    EXPECT_EQ(loaded.stored("dir"), "D:\\" + folder_text) << "line end " << eol.size();
    EXPECT_EQ(loaded.stored("nan"), "2");
    EXPECT_EQ(loaded.stored("recent"), "30");
  }
}

// The error log's line is in the system's encoding with its line end, the
// path as the walk made it; a path that the encoding cannot write keeps its
// line, with the path's own bytes.
TEST(SystemEncoding, ErrorLogLineOfAJapanesePath) {
  test_support::TempDir dir;
  const fs::path file = dir.path() / gamelog::ERROR_LOG_FILE;
  {
    gamelog::ErrorLog log(file);
    log.write(gamelog::ErrorCode::E1_1, joined({"C:/", LOG, "\\", MAHJONG, "\\a.mjlog"}));
    log.write(gamelog::ErrorCode::E3_1, "C:/log\\b.mjlog");
  }
  const std::string written = read_all(file);
  const std::string_view eol = encoding::LINE_END;
  const std::string ascii_line = joined({":ERROR:E3-1 in [C:/log\\b.mjlog]", eol});
  EXPECT_TRUE(written.ends_with(ascii_line)) << written;
  if (const std::optional<JapaneseBytes> bytes = japanese_bytes()) {
    const std::string japanese_line =
        joined({":ERROR:E1-1 in [C:/", bytes->log, "\\", bytes->mahjong, "\\a.mjlog]", eol});
    EXPECT_NE(written.find(japanese_line), std::string::npos) << written;
  } else {
    const std::string own_bytes_line =
        joined({":ERROR:E1-1 in [C:/", LOG, "\\", MAHJONG, "\\a.mjlog]", eol});
    EXPECT_NE(written.find(own_bytes_line), std::string::npos) << written;
  }
  EXPECT_EQ(test_support::error_messages(file).size(), 2u);
}

// The default folder of the window comes from the process's environment:
// HOMEDRIVE directly followed by HOMEPATH, else the user's home folder
// (USERPROFILE on Windows, HOME elsewhere), values outside ASCII included.
TEST(Environment, DefaultFolderFromTheProcessEnvironment) {
  struct Case {
    const char* name;
    std::string drive, path, home, folder;
  };
  const std::string user = joined({"\\Users\\", MAHJONG});
  const std::string home = joined({"/home/", MAHJONG});
  const Case cases[] = {
      {"drive and path", "C:", user, home, joined({"C:", user, test_support::LOGS_BELOW_HOME})},
      {"no drive", "", user, home, joined({home, test_support::LOGS_BELOW_HOME})},
      {"no path", "C:", "", home, joined({home, test_support::LOGS_BELOW_HOME})},
  };
  const std::string home_variable(settings::HOME_VARIABLE);
  for (const Case& c : cases) {
    test_support::set_environment("HOMEDRIVE", c.drive.c_str());
    test_support::set_environment("HOMEPATH", c.path.c_str());
    test_support::set_environment(home_variable.c_str(), c.home.c_str());
    const settings::Settings none = settings::Settings::load("no-such-folder/haineria.ini");
    EXPECT_EQ(settings::initial_window_values(none, encoding::environment_variable).folder,
              c.folder)
        << c.name;
  }
}

// A folder text with "/" and a trailing separator lists its files with the
// system's separator; the listed texts open the files, names outside ASCII
// included.
TEST(Paths, ListedJapaneseNamesUseTheSystemSeparatorAndOpen) {
  test_support::TempDir dir;
  const std::string root = gamelog::path_to_text(dir.path());
  const std::string name = joined({MAHJONG, "&tw=0.mjlog"});
  test_support::write_file(gamelog::text_to_path(joined({root, "/", LOG, "/", name})), "game");

  const std::string sep(1, gamelog::PATH_SEPARATOR);
  const std::vector<std::string> listed = gamelog::list_game_logs(root + "/");
  ASSERT_EQ(listed, std::vector<std::string>{joined({root, sep, LOG, sep, name})});
  gamelog::ByteBuffer bytes;
  ASSERT_TRUE(gamelog::read_file_bytes(gamelog::text_to_path(listed[0]), 100, bytes));
  EXPECT_EQ(bytes.view(), "game");
}

}  // namespace
