/*
 * Tests that settings survive the trip from file to window values and back, and that a save which
 * cannot succeed leaves the old file as it was. Each test gets a folder of its own, puts bytes
 * there, loads them into a Settings, derives the window's start values from it and a faked
 * environment, changes some and saves. The Settings remembers what was loaded or last saved, and a
 * save is judged against that memory: it reports written, unchanged or failed. Parameterised
 * fixtures run the same steps over tables of start values, rewrites and damaged files.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/system_text.h"
#include "settings_test_helpers.h"
#include "support/test_support.h"

namespace settings {
namespace {

namespace fs = std::filesystem;
using test_support::platform_lines;
using namespace std::string_literals;
using namespace std::string_view_literals;

// The folder expected when no dir is stored: "C:" and "\Users\player" are the HOMEDRIVE and
// HOMEPATH of the fixture's environment_, so the two must change together.
const std::string DEFAULT_FOLDER = "C:\\Users\\player" + std::string(test_support::LOGS_BELOW_HOME);

// Only for texts that from_text accepts, since the result is unwrapped unchecked.
IntegerValue integer(std::string_view text) {
  return IntegerValue::from_text(text).value();
}

// A fresh folder per test holding the settings file.
class SettingsFile : public testing::Test {
 protected:
  // Binary mode keeps line ends and odd bytes exactly as given. The stream closes on return, so a
  // load right after it sees the whole text.
  void write_file(std::string_view bytes) const {
    std::ofstream out(file_, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // Binary as well, so line ends are compared as they are on disk. A file that cannot be opened
  // gives an empty text, not an error.
  std::string read_file() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Names in the folder: a leftover temporary file shows up here.
  std::vector<std::string> folder_names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    // The order of a directory_iterator is unspecified. The callers expect a single name, so no
    // sorting is needed; a test with several names would have to sort.
    return names;
  }

  // Reads the file anew on each call, as the next start of the program would.
  Settings load() const { return Settings::load(file_); }

  WindowValues start_values(const Settings& settings) const {
    return initial_window_values(settings, environment_);
  }

  // Members are initialised in the order of declaration: folder_ refers into dir_, and file_ is
  // built from folder_, so these three must stay in this order.
  test_support::TempDir dir_;
  const fs::path& folder_ = dir_.path();
  const fs::path file_ = folder_ / SETTINGS_FILE;
  EnvironmentLookup environment_ =
      fake_environment({{"HOMEDRIVE", "C:"}, {"HOMEPATH", "\\Users\\player"}});
};

TEST_F(SettingsFile, FirstSaveOfTheDefaultsWritesSixLinesAndAnEmptySeventh) {
  Settings settings = load();
  const WindowValues values = start_values(settings);
  EXPECT_EQ(values.folder, DEFAULT_FOLDER);

  EXPECT_EQ(settings.save(values).outcome, SaveOutcome::written);
  EXPECT_EQ(read_file(), platform_lines("[SETTINGS]\n"
                                        "dir = " + DEFAULT_FOLDER + "\n"
                                        "lobby_type = 0\n"
                                        "nan = 0\n"
                                        "sanma = 1\n"
                                        "recent = 0\n"
                                        "\n"));
  // The settings file alone is left, so whatever the save used on its way is gone.
  EXPECT_EQ(folder_names(), std::vector<std::string>{std::string(SETTINGS_FILE)});
}

TEST_F(SettingsFile, SaveWithoutChangeLeavesTheFileUntouched) {
  Settings settings = load();
  const WindowValues values = start_values(settings);
  ASSERT_EQ(settings.save(values).outcome, SaveOutcome::written);
  // With the file gone, only the remembered values can tell the second save that nothing changed.
  // Had it written anyway, the file would be back.
  fs::remove(file_);
  EXPECT_EQ(settings.save(values).outcome, SaveOutcome::unchanged);
  EXPECT_FALSE(fs::exists(file_));
}

// All six keys are present with values unlike the defaults. If one of them were altered on its way
// through the window values, the save would report written.
TEST_F(SettingsFile, ValuesReadAtStartSaveWithoutChange) {
  write_file("[SETTINGS]\ndir = D:/logs\nlobby_type = 7\nnan = 2\nsanma = 3\nrecent = 15\n");
  Settings settings = load();
  EXPECT_EQ(settings.save(start_values(settings)).outcome, SaveOutcome::unchanged);
}

// The period's ends are kept once a period has been set, and only then: the
// file of a user who never sets one stays as it was. A stored end that is no
// day starts as an open end.
TEST_F(SettingsFile, PeriodEndsAreStoredOnceSet) {
  Settings settings = load();
  WindowValues values = start_values(settings);
  ASSERT_EQ(settings.save(values).outcome, SaveOutcome::written);
  EXPECT_EQ(read_file().find("since"), std::string::npos);

  values.until = "2024-06-30";
  ASSERT_EQ(settings.save(values).outcome, SaveOutcome::written);
  // The new key goes behind recent, the last of the six, while the end that was never set still
  // gets no line.
  EXPECT_NE(read_file().find(platform_lines("recent = 0\nuntil = 2024-06-30\n")),
            std::string::npos);
  EXPECT_EQ(read_file().find("since"), std::string::npos);

  // Clearing an end that was stored keeps its key with an empty value; the line does not vanish
  // again.
  values.until.clear();
  ASSERT_EQ(settings.save(values).outcome, SaveOutcome::written);
  EXPECT_NE(read_file().find(platform_lines("until = \n")), std::string::npos);
  EXPECT_EQ(settings.save(values).outcome, SaveOutcome::unchanged);

  // 2023 is no leap year, so 29 February is no day and until starts empty. The second blank before
  // the since date is dropped on reading.
  write_file("[SETTINGS]\nsince =  2023-01-05\nuntil = 2023-02-29\n");
  const WindowValues stored = start_values(load());
  EXPECT_EQ(stored.since, "2023-01-05");
  EXPECT_EQ(stored.until, "");
}

// The members of expected are given by position: folder, room, length, players, recent. Those left
// out keep the defaults, so {DEFAULT_FOLDER} stands for a start with nothing stored.
struct StartCase {
  std::string_view name;
  std::string_view file;
  WindowValues expected;

  friend std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one that SettingsFile already has.
class StartValues : public SettingsFile, public testing::WithParamInterface<StartCase> {};

TEST_P(StartValues, AreTheStoredTextsElseTheDefaults) {
  write_file(GetParam().file);
  EXPECT_EQ(start_values(load()), GetParam().expected);
}

// Keys match in any case but the section name only as [SETTINGS]. An empty dir counts as stored
// and does not fall back to the default folder, whereas a filter that is no integer does fall
// back. Recent stays a text, so "007" keeps its zeros.
INSTANTIATE_TEST_SUITE_P(
    Stored, StartValues,
    testing::Values(
        StartCase{"EmptyFile", "", {DEFAULT_FOLDER}},
        StartCase{"DirOnly", "[SETTINGS]\ndir = D:/logs\n", {"D:/logs"}},
        StartCase{"DirInCapitals", "[SETTINGS]\nDIR = D:/logs\n", {"D:/logs"}},
        StartCase{"LowerCaseSection", "[settings]\ndir = D:/logs\n", {DEFAULT_FOLDER}},
        StartCase{"EmptyDir", "[SETTINGS]\ndir =\n", {""}},
        StartCase{"RoomAndPlayersOutsideTheButtons",
                  "[SETTINGS]\nlobby_type = 7\nsanma = 3\n",
                  {DEFAULT_FOLDER, integer("7"), IntegerValue(0), integer("3")}},
        StartCase{"NegativeRoom",
                  "[SETTINGS]\nlobby_type = -1\n",
                  {DEFAULT_FOLDER, integer("-1")}},
        StartCase{"FiltersThatAreNoIntegers",
                  "[SETTINGS]\nlobby_type = one\nnan = 1.5\nsanma =\n",
                  {DEFAULT_FOLDER}},
        StartCase{"RecentKeptAsTyped",
                  "[SETTINGS]\nrecent = 007\n",
                  {DEFAULT_FOLDER, IntegerValue(0), IntegerValue(0), IntegerValue(1),
                   "007"}}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The change is applied to the start values before the save. The text in after uses plain "\n";
// the test turns it into the platform's line ends.
struct RewriteCase {
  std::string_view name;
  std::string_view before;
  std::function<void(WindowValues&)> change;
  std::string after;

  friend std::ostream& operator<<(std::ostream& out, const RewriteCase& c) { return out << c.name; }
};

class Rewrite : public SettingsFile, public testing::WithParamInterface<RewriteCase> {};

// The outcome must be written even for NO_CHANGE, so such a case needs a file that by itself
// differs from what a save stores, such as one with missing keys.
TEST_P(Rewrite, WritesTheWholeSettingsInTheirOrder) {
  write_file(GetParam().before);
  Settings settings = load();
  WindowValues values = start_values(settings);
  GetParam().change(values);
  EXPECT_EQ(settings.save(values).outcome, SaveOutcome::written);
  EXPECT_EQ(read_file(), platform_lines(GetParam().after));
}

// The layout a save produces, with defaults for all but dir, closed by an empty line. It serves
// both as a starting file and as an expected result.
constexpr const char* STORED_D_LOGS =
    "[SETTINGS]\ndir = D:/logs\nlobby_type = 0\nnan = 0\nsanma = 1\nrecent = 0\n\n";

const auto NO_CHANGE = [](WindowValues&) {};

// A save rewrites the whole document: comments go, "x: 1" becomes "x = 1", and foreign keys and
// sections keep their places. Integers lose a plus sign or the sign of "-0", but
// 99999999999999999999, too large for 64 bits, keeps every digit. A section [settings] is foreign
// too, so its dir is not taken over and the new section gets the default folder.
INSTANTIATE_TEST_SUITE_P(
    Saves, Rewrite,
    testing::Values(
        RewriteCase{"MissingKeysAddedBehindDir", "[SETTINGS]\ndir = D:/logs\n", NO_CHANGE,
                    STORED_D_LOGS},
        RewriteCase{"KeyInCapitalsWrittenInLowerCase", "[SETTINGS]\nDIR = D:/logs\n", NO_CHANGE,
                    STORED_D_LOGS},
        RewriteCase{
            "OnlyLengthChanged", STORED_D_LOGS,
            [](WindowValues& values) { values.length = IntegerValue(2); },
            "[SETTINGS]\ndir = D:/logs\nlobby_type = 0\nnan = 2\nsanma = 1\nrecent = 0\n\n"},
        RewriteCase{"LowerCaseSectionKeptAndSectionAddedBehind", "[settings]\ndir = D:/logs\n",
                    NO_CHANGE,
                    "[settings]\ndir = D:/logs\n\n"
                    "[SETTINGS]\ndir = " + DEFAULT_FOLDER + "\n"
                    "lobby_type = 0\nnan = 0\nsanma = 1\nrecent = 0\n\n"},
        RewriteCase{"CommentsDroppedOtherKeysAndSectionsKept",
                    "# mine\n[OTHER]\nx: 1\n[SETTINGS]\n; where the logs are\ndir = D:/logs\n"
                    "extra = kept\nlobby_type = 2\nnan = 0\nsanma = 1\nrecent = 0\n",
                    [](WindowValues& values) { values.recent = "30"; },
                    "[OTHER]\nx = 1\n\n[SETTINGS]\ndir = D:/logs\nextra = kept\nlobby_type = 2\n"
                    "nan = 0\nsanma = 1\nrecent = 30\n\n"},
        RewriteCase{"IntegersWrittenInCanonicalDecimal",
                    "[SETTINGS]\ndir = D:/logs\nlobby_type = 99999999999999999999\nnan = +2\n"
                    "sanma = -0\nrecent = 0\n",
                    NO_CHANGE,
                    "[SETTINGS]\ndir = D:/logs\nlobby_type = 99999999999999999999\nnan = 2\n"
                    "sanma = 0\nrecent = 0\n\n"},
        RewriteCase{"FiltersThatAreNoIntegersWrittenAsDefaults",
                    "[SETTINGS]\ndir = D:/logs\nlobby_type = one\nnan = 1.5\nsanma =\n"
                    "recent = 0\n",
                    NO_CHANGE, STORED_D_LOGS}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

// The folders hold what the file's syntax could misread: percent signs, a line break, brackets, a
// comment sign and both separators.
TEST_F(SettingsFile, EveryFolderTextReadsBackUnchanged) {
  for (const std::string_view folder :
       {"C:/100%/%%x%", "C:/%(dir)s", "D:/ログ/天鳳", "a\nb", "[x]", "#x", "x = y: z"}) {
    if (!encoding::encode_system_text(folder))
      continue;  // characters that this system cannot store
    // Each round starts without a file, so the save has something to write whatever the round
    // before left.
    fs::remove(file_);
    Settings settings = load();
    WindowValues values = start_values(settings);
    values.folder = folder;
    ASSERT_EQ(settings.save(values).outcome, SaveOutcome::written) << folder;
    // Saving the same values after a reload finds no difference, which covers the other keys as
    // well as the folder.
    Settings reloaded = load();
    EXPECT_EQ(reloaded.stored(FOLDER_KEY), folder);
    EXPECT_EQ(reloaded.save(values).outcome, SaveOutcome::unchanged) << folder;
  }
}

// The bytes are an owning string because some cases hold NULs or are built at run time up to the
// size cap.
struct DamagedCase {
  std::string_view name;
  std::string bytes;
  std::vector<IniSection> expected;

  friend std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.name; }
};

class DamagedFile : public SettingsFile, public testing::WithParamInterface<DamagedCase> {};

// Compares the parsed sections and not the start values, where defaults would hide what was lost.
TEST_P(DamagedFile, LoadsWhatCanBeRead) {
  write_file(GetParam().bytes);
  const Settings settings = load();
  EXPECT_EQ(settings.document().sections(), GetParam().expected);
}

// Builds a text whose first MAX_SETTINGS_FILE_BYTES bytes end exactly at a line end, followed by
// beyond_the_cap. A filler line has 19 bytes, so the loop leaves 0 to 18 bytes over; with 5 left,
// the comment is "####" and a line break. The head must fit within the cap, or the subtraction for
// the rest would wrap around.
std::string enormous_file(std::string_view head, std::string_view beyond_the_cap) {
  constexpr std::string_view FILLER = "filler = some text\n";
  std::string bytes(head);
  while (bytes.size() + FILLER.size() <= MAX_SETTINGS_FILE_BYTES) bytes += FILLER;
  // A comment line fills up to the cap, so that the cap falls between two lines.
  const std::size_t rest = MAX_SETTINGS_FILE_BYTES - bytes.size();
  // With nothing left over, rest - 1 would wrap to a huge length.
  if (rest > 0) (bytes += std::string(rest - 1, '#')) += '\n';
  return bytes + std::string(beyond_the_cap);
}

// A key given twice keeps its first place and takes the last value, and a repeated section is
// merged into the first. In the undecodable bytes, FF and FE become one replacement character each
// and the broken-off E3 81 a single one. The s suffix keeps the NULs in the binary text, which
// empties the whole result despite the valid section behind them. A line cut by the cap is dropped
// whole, so no shortened number is read.
INSTANTIATE_TEST_SUITE_P(
    NeverFails, DamagedFile,
    testing::Values(
        DamagedCase{"KeyBeforeAnySection",
                    "dir = X\n[SETTINGS]\nnan = 2\n",
                    {{"SETTINGS", {{"nan", "2"}}}}},
        DamagedCase{"KeyAndSectionGivenTwice",
                    "[SETTINGS]\ndir = A\nnan = 1\n[OTHER]\n[SETTINGS]\ndir = B\n",
                    {{"SETTINGS", {{"dir", "B"}, {"nan", "1"}}}, {"OTHER", {}}}},
#ifndef _WIN32
        DamagedCase{"UndecodableBytesReplaced",
                    "[SETTINGS]\ndir = D:/\xFF\xFE\xE3\x81log\n",
                    {{"SETTINGS", {{"dir", "D:/\uFFFD\uFFFD\uFFFDlog"}}}}},
#endif
        DamagedCase{"ByteOrderMarkDropped",
                    "\xEF\xBB\xBF[SETTINGS]\ndir = A\n",
                    {{"SETTINGS", {{"dir", "A"}}}}},
        DamagedCase{"BinaryFileReadAsNothing", "\x1F\x8B\x08\x00\x00\n[SETTINGS]\ndir = A\n"s, {}},
        DamagedCase{"EnormousFileReadToTheLastWholeLineWithinTheCap",
                    enormous_file("[SETTINGS]\ndir = A\n", "nan = 2\n"),
                    {{"SETTINGS", {{"dir", "A"}, {"filler", "some text"}}}}},
        DamagedCase{
            "EnormousLineCutOff",
            "[SETTINGS]\ndir = A\nnan = " + std::string(MAX_SETTINGS_FILE_BYTES, '2') + "\n",
            {{"SETTINGS", {{"dir", "A"}}}}}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, FileThatCannotBeReadLoadsNothing) {
  write_file(STORED_D_LOGS);
  fs::permissions(file_, fs::perms::none);
  // A privileged user such as root can open the file regardless of its permissions, and then there
  // is nothing to test.
  if (std::ifstream(file_)) GTEST_SKIP() << "file permissions do not bind this user";
  EXPECT_TRUE(load().document().sections().empty());
}

TEST_F(SettingsFile, FolderInPlaceOfTheFileIsNeitherReadNorReplaced) {
  fs::create_directory(file_);
  // The file inside would be lost if the save cleared the folder to make room for itself.
  std::ofstream(file_ / "inside") << "kept";
  Settings settings = load();
  EXPECT_TRUE(settings.document().sections().empty());

  const WindowValues values = start_values(settings);
  const SaveResult result = settings.save(values);
  EXPECT_EQ(result.outcome, SaveOutcome::failed);
  EXPECT_FALSE(result.problem.empty());
  EXPECT_TRUE(fs::is_regular_file(file_ / "inside"));
  EXPECT_EQ(folder_names(), std::vector<std::string>{std::string(SETTINGS_FILE)});

  // The failed save stored nothing, so the same values are saved once the file can be written.
  EXPECT_EQ(settings.stored(FOLDER_KEY), std::nullopt);
  fs::remove_all(file_);
  EXPECT_EQ(settings.save(values).outcome, SaveOutcome::written);
  EXPECT_EQ(load().stored(FOLDER_KEY), DEFAULT_FOLDER);
}

// A save does not create the folder that should hold the file.
TEST_F(SettingsFile, MissingFolderIsAFailedSave) {
  Settings settings = Settings::load(folder_ / "missing" / SETTINGS_FILE);
  EXPECT_EQ(settings.save(start_values(settings)).outcome, SaveOutcome::failed);
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(SettingsFile, FolderThatCannotBeWrittenLeavesTheOldFileWhole) {
  write_file(STORED_D_LOGS);
  Settings settings = load();
  // Without write permission no new file can be made in the folder, yet the old one can still be
  // reached and read.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  if (std::ofstream(folder_ / "probe")) GTEST_SKIP() << "folder permissions do not bind this user";

  WindowValues values = start_values(settings);
  values.length = IntegerValue(2);
  EXPECT_EQ(settings.save(values).outcome, SaveOutcome::failed);
  // Compared without platform_lines, because these must still be the very bytes that write_file
  // put there.
  EXPECT_EQ(read_file(), STORED_D_LOGS);
}

TEST_F(SettingsFile, ValueThatWouldReadBackOtherwiseLeavesTheOldFileWhole) {
  write_file(STORED_D_LOGS);
  Settings settings = load();
  // A NUL would make the next start read the file as no text, and lose every setting.
  for (const std::string_view folder : {"D:/a\n\nb"sv, "D:/a\n b"sv, "D:/a\0b"sv}) {
    WindowValues values = start_values(settings);
    values.folder = folder;
    // This change could be saved by itself; the unchanged file below shows that one bad value
    // holds back the whole save.
    values.length = IntegerValue(2);
    const SaveResult result = settings.save(values);
    EXPECT_EQ(result.outcome, SaveOutcome::failed) << '"' << folder << '"';
    // The message has to name the key whose value was refused.
    EXPECT_NE(result.problem.find("\"dir\""), std::string::npos) << result.problem;
    EXPECT_EQ(read_file(), STORED_D_LOGS);
  }
  EXPECT_EQ(settings.stored(FOLDER_KEY), "D:/logs");
}

// Lines read as "k=v" are written as "k = v": a file just within the cap grows
// beyond it, and the next start would read only part of what was saved.
TEST_F(SettingsFile, SaveThatWouldOutgrowTheCapLeavesTheOldFileWhole) {
  std::string bytes(STORED_D_LOGS);
  bytes += "[MINE]\n";
  // Each line "k12=v" grows by two bytes when written as "k12 = v". The loop stops with at most 16
  // bytes to spare, so nine such lines are enough to pass the cap.
  for (int key = 0; bytes.size() + 16 < MAX_SETTINGS_FILE_BYTES; ++key) {
    bytes += "k" + std::to_string(key) + "=v\n";
  }
  write_file(bytes);
  Settings settings = load();
  WindowValues values = start_values(settings);
  values.length = IntegerValue(2);
  const SaveResult result = settings.save(values);
  EXPECT_EQ(result.outcome, SaveOutcome::failed);
  EXPECT_NE(result.problem.find("bytes"), std::string::npos) << result.problem;
  // EXPECT_TRUE instead of EXPECT_EQ, which would print both huge texts on a failure.
  EXPECT_TRUE(read_file() == bytes);
  // A fresh load gives the length still on disk; the Settings must not remember the 2 that was
  // never written.
  EXPECT_EQ(settings.stored(LENGTH_KEY), load().stored(LENGTH_KEY));
}

// Unlike the folders refused above, this one is written although it reads back differently: "dir =
// " followed by the three blanks.
TEST_F(SettingsFile, FolderOfBlanksIsSavedLikeAnyFolder) {
  write_file(STORED_D_LOGS);
  Settings settings = load();
  WindowValues values = start_values(settings);
  values.folder = "   ";
  EXPECT_EQ(settings.save(values).outcome, SaveOutcome::written);
  EXPECT_EQ(
      read_file(),
      platform_lines("[SETTINGS]\ndir =    \nlobby_type = 0\nnan = 0\nsanma = 1\nrecent = 0\n\n"));
  // Blanks around a value are dropped on reading: the next start finds an empty folder.
  EXPECT_EQ(load().stored(FOLDER_KEY), "");
}

TEST_F(SettingsFile, LinkedFileIsWrittenThroughTheLink) {
  const fs::path linked = folder_ / "linked.ini";
  // Only dir is stored, so the missing keys give the save something to write.
  std::ofstream(linked, std::ios::binary) << "[SETTINGS]\ndir = D:/logs\n";
  std::error_code error;
  // The overload with an error code does not throw on a system error, so a system that refuses
  // links skips the test instead of failing it.
  fs::create_symlink(linked, file_, error);
  if (error) GTEST_SKIP() << "no symbolic links here";

  Settings settings = load();
  ASSERT_EQ(settings.save(start_values(settings)).outcome, SaveOutcome::written);
  // Had the save put a new file in place of the link, the text would match but linked.ini would be
  // left behind with the old settings.
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(read_file(), platform_lines(STORED_D_LOGS));
}

}  // namespace
}  // namespace settings
