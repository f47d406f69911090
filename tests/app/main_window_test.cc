/*
 * Drives the main window through its own buttons and fields and checks what comes out of it: the
 * settings file, the request handed to the run, the pages opened and the report windows. The
 * fixture's services record their arguments instead of showing a dialog, opening a browser or
 * reading logs. A test first prepares the settings file and project_url_, which are read when
 * open_window() builds the window; chosen_folder_ and run_fails_ are read only when a service is
 * called and may change later. Widgets are found by object name or by their visible text, so
 * changing either in the window means changing it here.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "support/test_support.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using test_support::platform_lines;

// What the folder field shows without a settings file: HOMEDRIVE and HOMEPATH from
// windows_environment(), joined, then "/Documents/My Tenhou/log". Backslashes and slashes stay
// mixed because nothing normalises the path.
constexpr std::string_view DEFAULT_FOLDER = "C:\\Users\\player/Documents/My Tenhou/log";
constexpr const char* PROJECT_URL = "https://haineria.example.org/";

// The environment of a Windows user, whatever the machine running the tests.
std::optional<std::string> windows_environment(std::string_view name) {
  // The two values are joined without a separator, so HOMEPATH has to bring its leading backslash.
  // Any other name counts as unset.
  if (name == "HOMEDRIVE") return "C:";
  if (name == "HOMEPATH") return "\\Users\\player";
  return std::nullopt;
}

// The smallest report worth showing: one table in column 1 with two columns, 80 and 75 px wide,
// and a single row without a band.
report::Report one_table_report() {
  return {"overall", {{1, {80, 75}, {"総合データ", ""}, {{"試合数", {"       1"}, false}}}}};
}

// Searches the whole application, since report windows have no parent to look under. A window that
// is closed but still waits for its deferred deletion is hidden and therefore not counted.
std::vector<QWidget*> visible_report_windows() {
  std::vector<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("report_window") && window->isVisible()) {
      windows.push_back(window);
    }
  }
  return windows;
}

// A main window over a settings file in a fresh folder, with a desktop and
// statistics that only record what they are asked.
class MainWindowTest : public testing::Test {
 protected:
  void TearDown() override {
    // Destroys the window while the settings it was built with and the members its services record
    // into still exist.
    window_.reset();
    // Report windows delete themselves once the event loop would run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  fs::path settings_file() const { return folder_.path() / settings::SETTINGS_FILE; }

  // The text goes through platform_lines(), as the texts compared with settings_text() do, so
  // tests can write plain "\n".
  void write_settings(std::string_view text) const {
    test_support::write_file(settings_file(), platform_lines(text));
  }

  // Binary mode keeps the line ends as they are on disk. No value means the file could not be
  // opened, which tells a file never written from an empty one.
  std::optional<std::string> settings_text() const {
    std::ifstream in(settings_file(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Reads the settings file as the start-up does and builds the window.
  MainWindow& open_window() {
    // The old window goes first, because emplace() below destroys the settings it was built with.
    // Tests that reopen the window in a loop depend on this order.
    window_.reset();
    settings_.emplace(settings::Settings::load(settings_file()));
    // project_url_ is copied here, so changing the member later has no effect on this window. The
    // callbacks capture the fixture itself and see its members as they are at the time of the
    // call.
    MainWindowServices services{
        .project_url = project_url_,
        .choose_folder =
            [this](QWidget*, const QString& start) {
              chooser_starts_.push_back(start);
              return chosen_folder_;
            },
        .open_page = [this](const QUrl& page) { opened_pages_.push_back(page); },
        .run =
            [this](const statistics::RunRequest& request) {
              // The cursor has to be looked at from inside the run, as it is already restored when
              // the click returns. overrideCursor() is null when none is set.
              const QCursor* cursor = QGuiApplication::overrideCursor();
              wait_cursor_during_run_ = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
              // Recorded before the throw, so a failing run still leaves its request in runs_.
              runs_.push_back(request);
              if (run_fails_) throw std::runtime_error("the run failed");
              return one_table_report();
            },
    };
    window_ = std::make_unique<MainWindow>(
        *settings_, settings::initial_window_values(*settings_, windows_environment),
        std::move(services));
    // Tests that expect the window to be hidden after its end prove something only if it was
    // visible before.
    window_->show();
    return *window_;
  }

  // Looks at push buttons only, so a radio button with the same text cannot match. An unknown
  // label throws and fails the test with the label in the message.
  QAbstractButton& button(const char* label) const {
    for (QAbstractButton* button : window_->findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(label)) return *button;
    }
    throw std::logic_error(std::string("no button ") + label);
  }

  // The click is handled before this returns, so the run, the save and the new report window can
  // be checked on the next line.
  void click(const char* label) const { button(label).click(); }

  QButtonGroup& group(const char* name) const {
    return *window_->findChild<QButtonGroup*>(QString::fromLatin1(name));
  }

  // The search stays inside one group because labels repeat: "全て" stands in both "room" and
  // "length".
  QAbstractButton& radio(const char* group_name, const char* label) const {
    for (QAbstractButton* button : group(group_name).buttons()) {
      if (button->text() == QString::fromUtf8(label)) return *button;
    }
    throw std::logic_error(std::string("no radio button ") + label);
  }

  // The labels of the group's checked buttons.
  std::vector<std::string> checked(const char* group_name) const {
    // An empty result is a valid answer: no button is checked when the stored value matches none
    // of them.
    std::vector<std::string> labels;
    for (const QAbstractButton* button : group(group_name).buttons()) {
      if (button->isChecked()) labels.push_back(button->text().toStdString());
    }
    return labels;
  }

  QLineEdit& field(const char* name) const {
    return *window_->findChild<QLineEdit*>(QString::fromLatin1(name));
  }

  // The label shows the address itself and is recognised by it, so project_url_ must still be what
  // it was at open_window().
  QLabel& link_label() const {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      if (label->text() == project_url_) return *label;
    }
    throw std::logic_error("no link label");
  }

  // Members are destroyed in reverse order, so the folder outlasts the settings and the window
  // below it.
  test_support::TempDir folder_;
  std::optional<settings::Settings> settings_;
  std::unique_ptr<MainWindow> window_;
  QString project_url_ = QString::fromLatin1(PROJECT_URL);
  // The chooser's answer; empty stands for a cancelled dialog.
  QString chosen_folder_;
  bool run_fails_ = false;
  std::vector<QString> chooser_starts_;
  std::vector<QUrl> opened_pages_;
  std::vector<statistics::RunRequest> runs_;
  // Set anew by each run, so it tells about the latest one only.
  bool wait_cursor_during_run_ = false;
};

// The folder is fresh, so no settings file exists and every value comes from the defaults.
TEST_F(MainWindowTest, StartsWithTheTitleAndTheDefaults) {
  MainWindow& window = open_window();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ハイネリア ver1.1"));
  EXPECT_EQ(field("folder").text().toStdString(), DEFAULT_FOLDER);
  EXPECT_EQ(field("recent").text(), QLatin1String("0"));
  EXPECT_EQ(checked("room"), std::vector<std::string>{"全て"});
  EXPECT_EQ(checked("length"), std::vector<std::string>{"全て"});
  EXPECT_EQ(checked("players"), std::vector<std::string>{"四麻"});
  EXPECT_EQ(checked("method"), std::vector<std::string>{"通常集計"});
}

// Only plain ASCII digits count as a number; a blank, sign, comma, letter or full-width digit
// turns the whole text into "0". Leading zeros go, so "007" shows "7" and limits to 7. Twenty
// nines exceed 64 bits: the field keeps its digits while the limit stops at the largest int64.
TEST_F(MainWindowTest, RecentGamesFieldShowsItsNormalisedTextAfterEachClick) {
  struct Case {
    const char* typed;
    const char* shown;
    std::int64_t limit;
  };
  const Case cases[] = {
      {"10", "10", 10},
      {"007", "7", 7},
      {"000", "0", 0},
      {"0", "0", 0},
      {"", "0", 0},
      {" 5", "0", 0},
      {"5 ", "0", 0},
      {"-3", "0", 0},
      {"1a", "0", 0},
      {"1,000", "0", 0},
      {"７", "0", 0},
      {"99999999999999999999", "99999999999999999999", std::numeric_limits<std::int64_t>::max()},
  };
  open_window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    field("recent").setText(QString::fromUtf8(c.typed));
    click("解析開始");
    EXPECT_EQ(field("recent").text().toStdString(), c.shown);
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back().filters.recent, c.limit);
  }
}

// The field turns "abc" into "0" even though the click goes no further: no save, no run, no
// window. Only a truly empty folder stops it, as blanks alone are handed to the run.
TEST_F(MainWindowTest, EmptyFolderOnlyNormalisesTheRecentGamesField) {
  open_window();
  field("folder").clear();
  field("recent").setText(QStringLiteral("abc"));
  click("解析開始");
  EXPECT_EQ(field("recent").text(), QLatin1String("0"));
  EXPECT_TRUE(runs_.empty());
  EXPECT_EQ(settings_text(), std::nullopt);
  EXPECT_TRUE(visible_report_windows().empty());
}

// A stored filter keeps its text: a button shows only when its value equals
// it, and the run receives its value all the same.
TEST_F(MainWindowTest, StoredFilterTextsSelectButtonsAndReachTheRun) {
  struct Case {
    const char* key;
    const char* stored;
    const char* group;
    std::vector<std::string> checked;
    // A pointer to member lets each case name the filter it checks, read below with .* from the
    // recorded request.
    std::int64_t gamelog::Filters::*filter;
    std::int64_t received;
  };
  using F = gamelog::Filters;
  // Buttons are matched by text, the run gets the number: "02" checks no button, yet the run
  // receives 2. Texts that are no whole number fall back to the default, so "x" gives length 0 and
  // "2.5" gives players 1, with their buttons checked.
  const Case cases[] = {
      {"lobby_type", "2", "room", {"特上"}, &F::room, 2},
      {"lobby_type", "7", "room", {}, &F::room, 7},
      {"lobby_type", "-1", "room", {}, &F::room, -1},
      {"lobby_type", "02", "room", {}, &F::room, 2},
      {"nan", "x", "length", {"全て"}, &F::length, 0},
      {"sanma", "3", "players", {}, &F::players, 3},
      {"sanma", "2.5", "players", {"四麻"}, &F::players, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    write_settings(std::string("[SETTINGS]\ndir = D:/logs\n") + c.key + " = " + c.stored + "\n");
    open_window();
    EXPECT_EQ(checked(c.group), c.checked);
    click("解析開始");
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back().filters.*c.filter, c.received);
  }
}

// The stored 7 matches no room button, and the click must replace it with 1 rather than leave it
// standing. The method has no key in the settings file, so it reaches the run from its buttons
// alone.
TEST_F(MainWindowTest, ClickedButtonsSetTheirValues) {
  write_settings("[SETTINGS]\nlobby_type = 7\n");
  open_window();
  radio("room", "鳳凰").click();
  radio("length", "東風").click();
  radio("players", "三麻").click();
  radio("method", "和了役集計").click();
  EXPECT_EQ(checked("room"), std::vector<std::string>{"鳳凰"});
  click("解析開始");
  ASSERT_EQ(runs_.size(), 1U);
  const statistics::RunRequest& run = runs_.front();
  EXPECT_EQ(run.method, statistics::Method::hands);
  EXPECT_EQ(run.filters.room, 1);
  EXPECT_EQ(run.filters.length, 2);
  EXPECT_EQ(run.filters.players, 2);
}

TEST_F(MainWindowTest, FolderIsHandedOverExactlyAsTyped) {
  open_window();
  for (const char* typed : {"   ", " D:/logs ", "/ログ/天鳳"}) {
    SCOPED_TRACE(typed);
    field("folder").setText(QString::fromUtf8(typed));
    click("解析開始");
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back().folder, typed);
  }
}

// All five keys are written, not just edited ones. The backslashes are not escaped, and a blank
// line closes the section.
TEST_F(MainWindowTest, FirstClickWritesTheSettingsFileFromTheDefaults) {
  open_window();
  click("解析開始");
  EXPECT_EQ(settings_text(), platform_lines("[SETTINGS]\n"
                                            "dir = C:\\Users\\player/Documents/My Tenhou/log\n"
                                            "lobby_type = 0\n"
                                            "nan = 0\n"
                                            "sanma = 1\n"
                                            "recent = 0\n"
                                            "\n"));
  ASSERT_EQ(runs_.size(), 1U);
  EXPECT_EQ(runs_.front().folder, DEFAULT_FOLDER);
}

TEST_F(MainWindowTest, ClickWithoutChangesWritesNothing) {
  open_window();
  click("解析開始");
  // Anything the program wrote would replace this text.
  write_settings("# left alone\n");
  click("解析開始");
  EXPECT_EQ(settings_text(), platform_lines("# left alone\n"));

  // One changed value is enough for the next click to save again. The run does not depend on the
  // save: three clicks give three runs.
  radio("length", "東風").click();
  click("解析開始");
  EXPECT_NE(settings_text()->find(platform_lines("nan = 2\n")), std::string::npos);
  EXPECT_EQ(runs_.size(), 3U);
}

// Keys the file lacked are added at the end of [SETTINGS], after the unknown "extra", and the
// foreign section keeps its place.
TEST_F(MainWindowTest, UnknownSectionsAndKeysSurviveASave) {
  write_settings("[other]\nkey = v\n\n[SETTINGS]\ndir = D:/logs\nextra = 1\n");
  open_window();
  EXPECT_EQ(field("folder").text(), QLatin1String("D:/logs"));
  click("解析開始");
  EXPECT_EQ(settings_text(), platform_lines("[other]\nkey = v\n\n"
                                            "[SETTINGS]\ndir = D:/logs\nextra = 1\n"
                                            "lobby_type = 0\nnan = 0\nsanma = 1\nrecent = 0\n\n"));
}

TEST_F(MainWindowTest, FailedSaveDoesNotStopTheRun) {
  // A folder where the settings file should be cannot be replaced.
  fs::create_directory(settings_file());
  // The folder is already there when the settings are loaded, so loading has to get by without a
  // readable file too.
  open_window();
  click("解析開始");
  EXPECT_EQ(runs_.size(), 1U);
  EXPECT_EQ(visible_report_windows().size(), 1U);
}

// The override cursor belongs to the whole application, so it must be restored even when the run
// throws. The settings file exists afterwards: a failed run does not cost the save.
TEST_F(MainWindowTest, RunShowsTheWaitCursorAndAFailedRunOpensNoWindow) {
  open_window();
  run_fails_ = true;
  click("解析開始");
  EXPECT_TRUE(wait_cursor_during_run_);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(visible_report_windows().empty());
  EXPECT_TRUE(settings_text().has_value());
}

TEST_F(MainWindowTest, FolderChooserStartsAtTheFieldAndCancelKeepsIt) {
  open_window();
  field("folder").setText(QStringLiteral("D:/logs"));
  chosen_folder_.clear();  // cancelled
  click("参照");
  EXPECT_EQ(field("folder").text(), QLatin1String("D:/logs"));
  chosen_folder_ = QStringLiteral("E:/tenhou/log");
  click("参照");
  EXPECT_EQ(field("folder").text(), chosen_folder_);
  // Both dialogs start at "D:/logs", the second because the cancelled first one left the field
  // alone.
  EXPECT_EQ(chooser_starts_,
            (std::vector<QString>{QStringLiteral("D:/logs"), QStringLiteral("D:/logs")}));
}

TEST_F(MainWindowTest, LeftPressOnTheLinkOpensOnlyWebPages) {
  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {
      {"https://haineria.example.org/", true}, {"http://haineria.example.org/help", true},
      {"ftp://haineria.example.org/", false},  {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},          {"not an address", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    project_url_ = QString::fromLatin1(c.address);
    opened_pages_.clear();
    open_window();
    // The right button comes first, while opened_pages_ is still empty, so a page found after the
    // left press can only come from that press.
    QTest::mouseClick(&link_label(), Qt::RightButton);
    EXPECT_TRUE(opened_pages_.empty());
    QTest::mouseClick(&link_label(), Qt::LeftButton);
    EXPECT_EQ(opened_pages_.size(), c.opened ? 1U : 0U);
    if (c.opened) {
      EXPECT_EQ(opened_pages_.front(), QUrl(project_url_));
    }
  }
}

// Each run opens a window of its own; ending the main window, by キャンセル
// or by closing it, ends every report window with it.
TEST_F(MainWindowTest, ReportWindowsStayUntilTheMainWindowEnds) {
  for (const bool by_cancel : {true, false}) {
    SCOPED_TRACE(by_cancel ? "キャンセル" : "closed");
    MainWindow& window = open_window();
    click("解析開始");
    click("解析開始");
    const std::vector<QWidget*> reports = visible_report_windows();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_NE(reports[0], reports[1]);

    if (by_cancel) {
      click("キャンセル");
    } else {
      window.close();
    }
    // Closing only hides the main window; window_ still owns it, so it can be asked.
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(visible_report_windows().empty());
    // The check above misses windows that are merely hidden. Once the deferred deletions are
    // delivered, no report window may remain at all.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top_level : QApplication::topLevelWidgets()) {
      EXPECT_NE(top_level->objectName(), QLatin1String("report_window"));
    }
  }
}

}  // namespace
}  // namespace app
