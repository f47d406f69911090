#include "gui/app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "calendar/day.h"
#include "gamelog/error_log.h"
#include "gui/app/window_placement.h"
#include "loggen/loggen.h"
#include "settings/settings.h"
#include "statistics/statistics.h"
#include "support/generated_logs.h"
#include "support/test_support.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using test_support::platform_lines;

const std::string DEFAULT_FOLDER = "C:\\Users\\player" + std::string(test_support::LOGS_BELOW_HOME);
constexpr const char* LINK_ADDRESS = "https://haineria.example.org/";
// The settings file that a first run writes from the defaults.
const std::string DEFAULT_SETTINGS_TEXT =
    "[SETTINGS]\n"
    "dir = " + DEFAULT_FOLDER + "\n"
    "lobby_type = 0\n"
    "nan = 0\n"
    "sanma = 1\n"
    "recent = 0\n"
    "\n";

// The environment of a Windows user, whatever the machine running the tests.
std::optional<std::string> windows_environment(std::string_view name) {
  if (name == "HOMEDRIVE") return "C:";
  if (name == "HOMEPATH") return "\\Users\\player";
  return std::nullopt;
}

report::Report one_table_report() {
  return {"overall", {{1, {80, 75}, {"総合データ", ""}, {{"試合数", {"       1"}, false}}}}};
}

statistics::RunOutcome completed_run(statistics::RunCounts counts) {
  return {statistics::RunStatus::completed, one_table_report(), {}, counts};
}

// Holds the run's thread until the run is asked to stop (or a minute has
// passed, so that a window that never lets it stop fails instead of hanging).
void wait_for_stop(const gamelog::WalkOptions& walk) {
  std::mutex mutex;
  std::condition_variable_any never_notified;
  std::unique_lock lock(mutex);
  never_notified.wait_for(lock, walk.stop, std::chrono::minutes(1), [] { return false; });
}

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
    window_.reset();
    // Report windows delete themselves once the event loop would run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  fs::path settings_file() const { return folder_.path() / settings::SETTINGS_FILE; }

  void write_settings(std::string_view text) const {
    test_support::write_file(settings_file(), platform_lines(text));
  }

  std::optional<std::string> settings_text() const {
    std::ifstream in(settings_file(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Reads the settings file as the start-up does and builds the window.
  MainWindow& open_window() {
    window_.reset();
    settings_.emplace(settings::Settings::load(settings_file()));
    MainWindowServices services{
        .link_address = link_address_,
        .choose_folder =
            [this](QWidget*, const QString& start) {
              chooser_starts_.push_back(start);
              return chosen_folder_;
            },
        .open_page = [this](const QUrl& page) { opened_pages_.push_back(page); },
        // On the run's thread; the test reads what it records only once
        // the run has ended.
        .run =
            [this](const statistics::RunRequest& request, const gamelog::WalkOptions& walk) {
              runs_.push_back(request);
              return run_(request, walk);
            },
        .start_thread =
            [this](std::function<void()> work) { return start_thread_(std::move(work)); },
    };
    window_ = std::make_unique<MainWindow>(
        *settings_, settings::initial_window_values(*settings_, windows_environment),
        std::move(services));
    window_->show();
    return *window_;
  }

  QAbstractButton& button(const char* label) const {
    for (QAbstractButton* button : window_->findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(label)) return *button;
    }
    throw std::logic_error(std::string("no button ") + label);
  }

  void click(const char* label) const { button(label).click(); }

  // Waits until the window's run, if any, has ended.
  void wait_for_run_end() const {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->is_running(); }, 60'000));
  }

  // Clicks 解析開始 and waits for the run that it starts.
  void start() const {
    click("解析開始");
    wait_for_run_end();
  }

  QString status() const { return window_->findChild<QLabel*>(QStringLiteral("status"))->text(); }

  // The text beside the progress bar while the progress shows, else nothing.
  std::optional<std::string> progress_text() const {
    const auto* progress = window_->findChild<QWidget*>(QStringLiteral("progress"));
    if (!progress->isVisible()) return std::nullopt;
    return progress->findChild<QLabel*>()->text().toStdString();
  }

  QButtonGroup& group(const char* name) const {
    return *window_->findChild<QButtonGroup*>(QString::fromLatin1(name));
  }

  QAbstractButton& radio(const char* group_name, const char* label) const {
    for (QAbstractButton* button : group(group_name).buttons()) {
      if (button->text() == QString::fromUtf8(label)) return *button;
    }
    throw std::logic_error(std::string("no radio button ") + label);
  }

  // The labels of the group's checked buttons.
  std::vector<std::string> checked(const char* group_name) const {
    std::vector<std::string> labels;
    for (const QAbstractButton* button : group(group_name).buttons()) {
      if (button->isChecked()) labels.push_back(button->text().toStdString());
    }
    return labels;
  }

  QLineEdit& field(const char* name) const {
    return *window_->findChild<QLineEdit*>(QString::fromLatin1(name));
  }

  QLabel& link_label() const {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      if (label->text() == link_address_) return *label;
    }
    throw std::logic_error("no link label");
  }

  test_support::TempDir folder_;
  std::optional<settings::Settings> settings_;
  std::unique_ptr<MainWindow> window_;
  QString link_address_ = QString::fromLatin1(LINK_ADDRESS);
  QString chosen_folder_;
  std::vector<QString> chooser_starts_;
  std::vector<QUrl> opened_pages_;
  std::vector<statistics::RunRequest> runs_;
  // What each run does and returns.
  app::RunWork run_ = [](const statistics::RunRequest&, const gamelog::WalkOptions&) {
    return completed_run({1, 1, 0});
  };
  // How the run's thread is started.
  gamelog::ThreadStarter start_thread_ = gamelog::start_thread;
};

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
    start();
    EXPECT_EQ(field("recent").text().toStdString(), c.shown);
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back().filters.recent, c.limit);
  }
}

TEST_F(MainWindowTest, EmptyFolderOnlyNormalisesTheRecentGamesField) {
  open_window();
  field("folder").clear();
  field("recent").setText(QStringLiteral("abc"));
  start();
  EXPECT_EQ(field("recent").text(), QLatin1String("0"));
  EXPECT_TRUE(runs_.empty());
  EXPECT_EQ(settings_text(), std::nullopt);
  EXPECT_TRUE(visible_report_windows().empty());
  EXPECT_EQ(status().toStdString(), "フォルダを選択してください。");
}

// A stored filter keeps its text: a button shows only when its value equals
// it, and the run receives its value all the same.
TEST_F(MainWindowTest, StoredFilterTextsSelectButtonsAndReachTheRun) {
  struct Case {
    const char* key;
    const char* stored;
    const char* group;
    std::vector<std::string> checked;
    gamelog::Filters received;  // the room, length and player count of the run
  };
  using R = gamelog::RoomFilter;
  using P = gamelog::PlayerFilter;
  const Case cases[] = {
      {"lobby_type", "2", "room", {"特上"}, {.room = R::tokujou}},
      {"lobby_type", "7", "room", {}, {.room = R::ippan}},
      {"lobby_type", "-1", "room", {}, {.room = R::every}},
      {"lobby_type", "02", "room", {}, {.room = R::tokujou}},
      {"nan", "x", "length", {"全て"}, {.length = gamelog::LengthFilter::every}},
      {"sanma", "3", "players", {}, {.players = P::both}},
      {"sanma", "2.5", "players", {"四麻"}, {.players = P::four}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    write_settings(std::string("[SETTINGS]\ndir = D:/logs\n") + c.key + " = " + c.stored + "\n");
    open_window();
    EXPECT_EQ(checked(c.group), c.checked);
    start();
    ASSERT_FALSE(runs_.empty());
    const gamelog::Filters& received = runs_.back().filters;
    EXPECT_EQ(received.room, c.received.room);
    EXPECT_EQ(received.length, c.received.length);
    EXPECT_EQ(received.players, c.received.players);
  }
}

TEST_F(MainWindowTest, ClickedButtonsSetTheirValues) {
  write_settings("[SETTINGS]\nlobby_type = 7\n");
  open_window();
  radio("room", "鳳凰").click();
  radio("length", "東風").click();
  radio("players", "三麻").click();
  radio("method", "和了役集計").click();
  EXPECT_EQ(checked("room"), std::vector<std::string>{"鳳凰"});
  start();
  ASSERT_EQ(runs_.size(), 1U);
  const statistics::RunRequest& run = runs_.front();
  EXPECT_EQ(run.method, statistics::Method::hands);
  EXPECT_EQ(run.filters.room, gamelog::RoomFilter::houou);
  EXPECT_EQ(run.filters.length, gamelog::LengthFilter::east);
  EXPECT_EQ(run.filters.players, gamelog::PlayerFilter::three);
}

// Each button of 集計方法 runs its own statistics, and a completed run of the
// play analysis or of the situations opens its own report window, with its
// charts, titled like the others.
TEST_F(MainWindowTest, EachMethodButtonRunsItsMethodAndOpensItsWindow) {
  struct Case {
    const char* label;
    statistics::Method method;
    const char* chart;  // one of the window's charts, or nullptr for none
  };
  const Case cases[] = {
      {"詳細分析", statistics::Method::analysis, "by_turn_chart"},
      {"局面分析", statistics::Method::situations, "last_round_chart"},
      {"和了役集計", statistics::Method::hands, nullptr},
      {"通常集計", statistics::Method::overall, nullptr},
  };
  open_window();
  field("folder").setText(QStringLiteral("/data/log"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    radio("method", c.label).click();
    start();
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back().method, c.method);
    const std::vector<QWidget*> reports = visible_report_windows();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports.front()->windowTitle().toStdString(), std::string(c.label) + " — 四麻 — log");
    const QList<QChartView*> charts = reports.front()->findChildren<QChartView*>();
    if (c.chart != nullptr) {
      EXPECT_TRUE(std::any_of(charts.begin(), charts.end(), [&c](const QChartView* chart) {
        return chart->objectName() == QLatin1String(c.chart);
      }));
    } else {
      EXPECT_TRUE(charts.isEmpty());
    }
    reports.front()->close();
  }
}

// The fourth and fifth buttons are reached from the keyboard as the others
// are: Tab stops at the group, and the arrow keys move through it, checking
// the button they reach.
TEST_F(MainWindowTest, LaterMethodButtonsAreReachedByKeyboard) {
  struct Case {
    const char* label;
    int presses;  // of the right arrow from the first button
    statistics::Method method;
  };
  const Case cases[] = {
      {"詳細分析", 3, statistics::Method::analysis},
      {"局面分析", 4, statistics::Method::situations},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    runs_.clear();
    MainWindow& window = open_window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAbstractButton& first = radio("method", "通常集計");
    QAbstractButton& button = radio("method", c.label);
    EXPECT_TRUE(button.focusPolicy() & Qt::TabFocus);
    // Tab goes round the window and stops at the group's checked button.
    field("folder").setFocus();
    bool reached = false;
    for (int press = 0; press < 40 && !reached; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached = QApplication::focusWidget() == &first;
    }
    ASSERT_TRUE(reached);
    for (int press = 0; press < c.presses; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    EXPECT_EQ(QApplication::focusWidget(), &button);
    EXPECT_EQ(checked("method"), std::vector<std::string>{c.label});
    start();
    ASSERT_EQ(runs_.size(), 1U);
    EXPECT_EQ(runs_.front().method, c.method);
  }
}

// The method is not one of the stored values: a run of the play analysis or
// of the situations writes the same settings as any other, and the next start
// of the program begins at 通常集計 again.
TEST_F(MainWindowTest, LaterMethodsAreNotStored) {
  for (const char* method : {"詳細分析", "局面分析"}) {
    SCOPED_TRACE(method);
    open_window();
    radio("method", method).click();
    start();
    EXPECT_EQ(settings_text(), platform_lines(DEFAULT_SETTINGS_TEXT));
    open_window();
    EXPECT_EQ(checked("method"), std::vector<std::string>{"通常集計"});
  }
}

TEST_F(MainWindowTest, FolderIsHandedOverExactlyAsTyped) {
  open_window();
  for (const char* typed : {"   ", " D:/logs ", "/ログ/天鳳"}) {
    SCOPED_TRACE(typed);
    field("folder").setText(QString::fromUtf8(typed));
    start();
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back().folder, typed);
  }
}

TEST_F(MainWindowTest, FirstClickWritesTheSettingsFileFromTheDefaults) {
  open_window();
  start();
  EXPECT_EQ(settings_text(), platform_lines(DEFAULT_SETTINGS_TEXT));
  ASSERT_EQ(runs_.size(), 1U);
  EXPECT_EQ(runs_.front().folder, DEFAULT_FOLDER);
}

TEST_F(MainWindowTest, ClickWithoutChangesWritesNothing) {
  open_window();
  start();
  // Anything the program wrote would replace this text.
  write_settings("# left alone\n");
  start();
  EXPECT_EQ(settings_text(), platform_lines("# left alone\n"));

  radio("length", "東風").click();
  start();
  EXPECT_NE(settings_text()->find(platform_lines("nan = 2\n")), std::string::npos);
  EXPECT_EQ(runs_.size(), 3U);
}

TEST_F(MainWindowTest, UnknownSectionsAndKeysSurviveASave) {
  write_settings("[other]\nkey = v\n\n[SETTINGS]\ndir = D:/logs\nextra = 1\n");
  open_window();
  EXPECT_EQ(field("folder").text(), QLatin1String("D:/logs"));
  start();
  EXPECT_EQ(settings_text(), platform_lines("[other]\nkey = v\n\n"
                                            "[SETTINGS]\ndir = D:/logs\nextra = 1\n"
                                            "lobby_type = 0\nnan = 0\nsanma = 1\nrecent = 0\n\n"));
}

// The run starts all the same, and the status line says why the settings
// were not saved below what became of the run.
TEST_F(MainWindowTest, FailedSaveDoesNotStopTheRun) {
  // A folder where the settings file should be cannot be replaced.
  fs::create_directory(settings_file());
  open_window();
  start();
  EXPECT_EQ(runs_.size(), 1U);
  EXPECT_EQ(visible_report_windows().size(), 1U);
  const QStringList lines = status().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].toStdString(), "1試合を集計しました。");
  EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("設定を保存できませんでした: ")))
      << lines[1].toStdString();
  EXPECT_GT(lines[1].size(), QString::fromUtf8("設定を保存できませんでした: ").size());
}

// After each run the status line says what became of it; a run that ends
// without a report, for whatever reason, opens no window.
TEST_F(MainWindowTest, StatusLineSaysHowTheRunEnded) {
  using statistics::RunStatus;
  struct Case {
    const char* name;
    std::string folder;
    app::RunWork run;
    const char* status;
    bool report;
  };
  const auto returning = [](statistics::RunOutcome outcome) -> app::RunWork {
    return
        [outcome](const statistics::RunRequest&, const gamelog::WalkOptions&) { return outcome; };
  };
  const Case cases[] = {
      {"games counted", folder_.text(), returning(completed_run({12, 1234, 0})),
       "1234試合を集計しました。", true},
      {"files with error lines", folder_.text(), returning(completed_run({12, 1234, 3})),
       "1234試合を集計しました。\n使えないファイル3件を除外しました (haineria_error.log を参照)。",
       true},
      {"no game-log file", folder_.text(), returning(completed_run({0, 0, 0})),
       "フォルダに天鳳のログファイル (.mjlog) がありません。", true},
      {"no folder", (folder_.path() / "missing").string(), returning(completed_run({0, 0, 0})),
       "フォルダが見つかりません。", true},
      {"failed", folder_.text(),
       returning({RunStatus::failed, std::nullopt, "a reader failed", {3, 0, 0}}),
       "解析できませんでした: a reader failed", false},
      {"thrown", folder_.text(),
       [](const statistics::RunRequest&, const gamelog::WalkOptions&) -> statistics::RunOutcome {
         throw std::runtime_error("out of luck");
       },
       "解析できませんでした: out of luck", false},
      {"stopped", folder_.text(), returning({RunStatus::stopped, std::nullopt, {}, {3, 1, 0}}),
       "中止しました。", false},
  };
  open_window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t reports_before = visible_report_windows().size();
    field("folder").setText(QString::fromStdString(c.folder));
    run_ = c.run;
    start();
    EXPECT_EQ(status().toStdString(), c.status);
    EXPECT_EQ(visible_report_windows().size(), reports_before + (c.report ? 1 : 0));
  }
}

// A run whose thread the system cannot start ends at once, told like any
// failed run, and the next click runs again.
TEST_F(MainWindowTest, RunWithoutAThreadIsToldInTheStatusLine) {
  const std::system_error no_thread(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "no thread");
  start_thread_ = [&no_thread](std::function<void()>) -> std::jthread { throw no_thread; };
  open_window();
  start();
  EXPECT_EQ(status().toStdString(), std::string("解析できませんでした: ") + no_thread.what());
  EXPECT_TRUE(runs_.empty());
  EXPECT_TRUE(visible_report_windows().empty());
  EXPECT_TRUE(button("解析開始").isEnabled());

  start_thread_ = gamelog::start_thread;
  start();
  EXPECT_EQ(runs_.size(), 1u);
  EXPECT_EQ(visible_report_windows().size(), 1u);
}

// The Japanese folder comes from a settings file that begins with UTF-8's
// byte order mark, which every system reads as UTF-8 whatever its code page.
TEST_F(MainWindowTest, ReportWindowIsTitledWithItsMethodFiltersAndFolder) {
  write_settings("\xEF\xBB\xBF[SETTINGS]\ndir = D:/logs/天鳳\nrecent = 500\n");
  open_window();
  radio("room", "鳳凰").click();
  radio("length", "東南").click();
  start();
  radio("method", "和了役集計").click();
  radio("players", "三麻").click();
  field("recent").setText(QStringLiteral("0"));
  start();
  std::vector<std::string> titles;
  for (const QWidget* report : visible_report_windows()) {
    titles.push_back(report->windowTitle().toStdString());
  }
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"和了役集計 — 鳳凰 東南 三麻 — 天鳳",
                                              "通常集計 — 鳳凰 東南 四麻 最近500試合 — 天鳳"}));
}

// While a run goes on the window keeps turning: its values cannot change,
// it shows files read of files listed, and 中止 ends the run without a report,
// even one that the run completes meanwhile.
TEST_F(MainWindowTest, RunShowsItsProgressAndStopsWithoutAReport) {
  run_ = [](const statistics::RunRequest&, const gamelog::WalkOptions& walk) {
    walk.progress(3, 10);
    wait_for_stop(walk);
    return completed_run({10, 3, 0});
  };
  MainWindow& window = open_window();
  click("解析開始");
  EXPECT_TRUE(window.is_running());
  EXPECT_FALSE(field("folder").isEnabled());
  EXPECT_FALSE(field("recent").isEnabled());
  EXPECT_FALSE(radio("room", "鳳凰").isEnabled());
  EXPECT_FALSE(radio("method", "和了役集計").isEnabled());
  EXPECT_FALSE(button("解析開始").isEnabled());
  EXPECT_TRUE(button("キャンセル").isEnabled());

  ASSERT_TRUE(QTest::qWaitFor([this] { return progress_text().has_value(); }, 60'000));
  EXPECT_EQ(progress_text(), "ログファイルを読んでいます… 3 / 10");

  click("中止");
  wait_for_run_end();
  EXPECT_EQ(status().toStdString(), "中止しました。");
  EXPECT_EQ(progress_text(), std::nullopt);
  EXPECT_TRUE(visible_report_windows().empty());
  EXPECT_TRUE(field("folder").isEnabled());
  EXPECT_TRUE(radio("room", "鳳凰").isEnabled());
  EXPECT_TRUE(button("解析開始").isEnabled());
}

// キャンセル during a run ends the program as always: the run is stopped and
// its thread joined first, and its end opens nothing afterwards.
TEST_F(MainWindowTest, CancelDuringARunStopsItFirst) {
  std::atomic<bool> stopped{false};
  run_ = [&stopped](const statistics::RunRequest&, const gamelog::WalkOptions& walk) {
    wait_for_stop(walk);
    stopped = walk.stop.stop_requested();
    return completed_run({10, 3, 0});
  };
  MainWindow& window = open_window();
  click("解析開始");
  ASSERT_TRUE(window.is_running());
  click("キャンセル");
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.is_running());
  EXPECT_TRUE(stopped);
  QCoreApplication::processEvents();
  EXPECT_TRUE(visible_report_windows().empty());
}

// What a run uses is what the buttons show checked, whichever way they were
// chosen: a screen reader's toggle action checks a button without a click.
TEST_F(MainWindowTest, ValuesAreTheCheckedButtonsHoweverChosen) {
  struct Way {
    const char* name;
    void (*choose)(QAbstractButton& button);
  };
  const Way ways[] = {
      {"mouse", [](QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
      {"keyboard", [](QAbstractButton& button) { QTest::keyClick(&button, Qt::Key_Space); }},
      {"accessibility",
       [](QAbstractButton& button) {
         QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
         ASSERT_NE(accessible, nullptr);
         QAccessibleActionInterface* actions = accessible->actionInterface();
         ASSERT_NE(actions, nullptr);
         ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
         actions->doAction(QAccessibleActionInterface::toggleAction());
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    runs_.clear();
    open_window();
    way.choose(radio("room", "鳳凰"));
    way.choose(radio("length", "東風"));
    way.choose(radio("players", "三麻"));
    way.choose(radio("method", "和了役集計"));
    EXPECT_EQ(checked("room"), std::vector<std::string>{"鳳凰"});
    EXPECT_EQ(checked("method"), std::vector<std::string>{"和了役集計"});
    start();
    ASSERT_EQ(runs_.size(), 1U);
    EXPECT_EQ(runs_.front().method, statistics::Method::hands);
    EXPECT_EQ(runs_.front().filters.room, gamelog::RoomFilter::houou);
    EXPECT_EQ(runs_.front().filters.length, gamelog::LengthFilter::east);
    EXPECT_EQ(runs_.front().filters.players, gamelog::PlayerFilter::three);
    EXPECT_NE(settings_text()->find(platform_lines("lobby_type = 1\nnan = 2\nsanma = 2\n")),
              std::string::npos);
  }
}

// A screen reader names the two fields by what they hold.
TEST_F(MainWindowTest, FieldsHaveAccessibleNames) {
  open_window();
  for (const auto& [name, spoken] : {std::pair{"folder", "天鳳ログファイルのあるフォルダ"},
                                     std::pair{"recent", "最近の試合数 (0で全試合)"}}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field(name));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), spoken);
  }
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
  EXPECT_EQ(chooser_starts_,
            (std::vector<QString>{QStringLiteral("D:/logs"), QStringLiteral("D:/logs")}));
}

// Web pages and installed HTML pages open; no other address does, since the desktop would
// start a program or open any file that a file address named.
TEST_F(MainWindowTest, LeftPressOnTheLinkOpensOnlyPages) {
  const test_support::TempDir installed;
  test_support::write_file(installed.path() / "haineria-guide.html", "<!DOCTYPE html>");
  test_support::write_file(installed.path() / "haineria.exe", "MZ");
  fs::create_directories(installed.path() / "folder.html");
  const auto file_address = [&](const char* name) {
    return QUrl::fromLocalFile(QString::fromStdString((installed.path() / name).string()))
        .toString();
  };
  struct Case {
    QString address;
    bool opened;
  };
  const Case cases[] = {
      {QStringLiteral("https://haineria.example.org/"), true},
      {QStringLiteral("http://haineria.example.org/help"), true},
      {file_address("haineria-guide.html"), true},
      {file_address("missing.html"), false},
      {file_address("haineria.exe"), false},
      {file_address("folder.html"), false},
      {QStringLiteral("ftp://haineria.example.org/"), false},
      {QStringLiteral("file:///etc/passwd"), false},
      {QStringLiteral("javascript:alert(1)"), false},
      {QStringLiteral("haineria-guide.html"), false},
      {QStringLiteral("not an address"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    link_address_ = c.address;
    opened_pages_.clear();
    open_window();
    QTest::mouseClick(&link_label(), Qt::RightButton);
    EXPECT_TRUE(opened_pages_.empty());
    QTest::mouseClick(&link_label(), Qt::LeftButton);
    EXPECT_EQ(opened_pages_.size(), c.opened ? 1U : 0U);
    if (c.opened) {
      EXPECT_EQ(opened_pages_.front(), QUrl(link_address_));
    }
  }
}

// Each run opens a window of its own; ending the main window, by キャンセル
// or by closing it, ends every report window with it.
TEST_F(MainWindowTest, ReportWindowsStayUntilTheMainWindowEnds) {
  for (const bool by_cancel : {true, false}) {
    SCOPED_TRACE(by_cancel ? "キャンセル" : "closed");
    MainWindow& window = open_window();
    start();
    start();
    const std::vector<QWidget*> reports = visible_report_windows();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_NE(reports[0], reports[1]);

    if (by_cancel) {
      click("キャンセル");
    } else {
      window.close();
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(visible_report_windows().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top_level : QApplication::topLevelWidgets()) {
      EXPECT_NE(top_level->objectName(), QLatin1String("report_window"));
    }
  }
}

// Each report window opens wholly on the main window's screen, a step on
// from the one before it, the first a step on from the main window; one that
// a step would take past the screen's edge starts again at its top left.
TEST_F(MainWindowTest, ReportWindowsCascadeOnTheScreen) {
  struct Case {
    const char* name;
    bool main_window_at_bottom_right;
    QPoint first;  // from the screen's top left
  };
  const Case cases[] = {
      {"FromTheMainWindow", false, QPoint(app::CASCADE_STEP, app::CASCADE_STEP)},
      {"PastTheEdge", true, QPoint(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow& window = open_window();
    const QRect available = window.screen()->availableGeometry();
    // Near the bottom right, a step leaves no room for a report window.
    const QPoint near_the_corner =
        available.bottomRight() - QPoint(2 * app::CASCADE_STEP, 2 * app::CASCADE_STEP);
    window.move(c.main_window_at_bottom_right ? near_the_corner : available.topLeft());
    std::vector<QWidget*> seen = visible_report_windows();
    QPoint expected = available.topLeft() + c.first;
    for (int run = 0; run < 3; ++run) {
      start();
      std::vector<QWidget*> now = visible_report_windows();
      std::erase_if(now, [&seen](QWidget* report) { return std::ranges::count(seen, report) > 0; });
      ASSERT_EQ(now.size(), 1U);
      const QRect frame = now.front()->frameGeometry();
      EXPECT_TRUE(available.contains(frame)) << run;
      EXPECT_EQ(frame.topLeft(), expected) << run;
      seen.push_back(now.front());
      expected += QPoint(app::CASCADE_STEP, app::CASCADE_STEP);
    }
    window.close();
  }
}

// Several thousand generated logs, written once, read by the real statistics
// with an error log of the test's own.
class MainWindowOverLogsTest : public MainWindowTest {
 protected:
  static constexpr std::size_t GAMES = 3000;

  static void SetUpTestSuite() {
    loggen::Options options;
    options.games = GAMES;
    options.seed = 13;
    options.three_player_share = 0.0;  // every game passes the default 四麻 filter
    options.subfolders = 3;
    options.compression_level = 1;  // quick to write; the reading is the same
    logs_ = std::make_unique<test_support::GeneratedLogs>(options);
  }
  static void TearDownTestSuite() { logs_.reset(); }

  void SetUp() override {
    run_ = [this](const statistics::RunRequest& request, const gamelog::WalkOptions& walk) {
      return statistics::run(request, {error_log_, walk});
    };
  }

  static inline std::unique_ptr<test_support::GeneratedLogs> logs_;
  gamelog::ErrorLog error_log_{folder_.path() / gamelog::ERROR_LOG_FILE};
};

TEST_F(MainWindowOverLogsTest, RunCountsEveryGameAndOpensATitledReport) {
  open_window();
  field("folder").setText(QString::fromStdString(logs_->text()));
  start();
  EXPECT_EQ(status().toStdString(), std::to_string(GAMES) + "試合を集計しました。");
  const std::vector<QWidget*> reports = visible_report_windows();
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(reports.front()->windowTitle().toStdString(),
            "通常集計 — 四麻 — " + logs_->path().filename().string());
}

// The walking thread is held a third of the way through: the window goes on
// handling events meanwhile, shows how far the run got, and 中止 ends it.
TEST_F(MainWindowOverLogsTest, RunKeepsTheWindowTurningAndStops) {
  constexpr std::size_t HELD_AT = GAMES / 3;
  run_ = [this](const statistics::RunRequest& request, const gamelog::WalkOptions& walk) {
    gamelog::WalkOptions held = walk;
    held.progress = [walk](std::size_t done, std::size_t listed) {
      walk.progress(done, listed);
      if (done == HELD_AT) wait_for_stop(walk);
    };
    return statistics::run(request, {error_log_, held});
  };
  MainWindow& window = open_window();
  field("folder").setText(QString::fromStdString(logs_->text()));
  int ticks = 0;
  QTimer ticking;
  QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
  ticking.start(10);

  click("解析開始");
  ASSERT_TRUE(window.is_running());
  const std::string held_text =
      "ログファイルを読んでいます… " + std::to_string(HELD_AT) + " / " + std::to_string(GAMES);
  ASSERT_TRUE(QTest::qWaitFor([&] { return progress_text() == held_text; }, 60'000));
  EXPECT_TRUE(window.is_running());
  EXPECT_GT(ticks, 0);

  click("中止");
  wait_for_run_end();
  EXPECT_EQ(status().toStdString(), "中止しました。");
  EXPECT_TRUE(visible_report_windows().empty());
}

// Over a folder that does not exist, or one that holds no game-log file the
// walk would read, the real statistics still open their report of nothing,
// and the status line says plainly why it is empty.
TEST_F(MainWindowTest, StatusLineSaysWhenTheFolderHoldsNoGameLog) {
  struct Case {
    const char* name;
    std::vector<std::string> files;  // written below the folder; none: no folder
    const char* status;
  };
  const Case cases[] = {
      {"no folder", {}, "フォルダが見つかりません。"},
      {"empty folder", {"sub/"}, "フォルダに天鳳のログファイル (.mjlog) がありません。"},
      {"other files only",
       {"notes.txt", "2024010100gm-0009-0000-00000000&tw=0.mjlog.gz", ".hidden&tw=0.mjlog"},
       "フォルダに天鳳のログファイル (.mjlog) がありません。"},
  };
  gamelog::ErrorLog no_log;
  run_ = [&no_log](const statistics::RunRequest& request, const gamelog::WalkOptions& walk) {
    return statistics::run(request, {no_log, walk});
  };
  open_window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path logs = folder_.path() / c.name;
    for (const std::string& file : c.files) {
      if (file.back() == '/') {
        fs::create_directories(logs / file);
      } else {
        test_support::write_file(logs / file, "x");
      }
    }
    field("folder").setText(QString::fromStdString(logs.string()));
    start();
    EXPECT_EQ(status().toStdString(), c.status);
    const std::vector<QWidget*> reports = visible_report_windows();
    ASSERT_EQ(reports.size(), 1U);
    reports.front()->close();
  }
}

// The texts of a report window's tables as they stand, column by column:
// each table's headings, then each row's label and values.
std::vector<std::string> shown_texts(const QWidget& report_window) {
  std::vector<std::string> texts;
  for (const QTreeWidget* view : report_window.findChildren<QTreeWidget*>()) {
    for (int column = 0; column < view->columnCount(); ++column) {
      texts.push_back(view->headerItem()->text(column).toStdString());
    }
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
      for (int column = 0; column < view->columnCount(); ++column) {
        texts.push_back(view->topLevelItem(row)->text(column).toStdString());
      }
    }
  }
  return texts;
}

// The same texts of a report, in the order in which its window places them.
std::vector<std::string> report_texts(report::Report report) {
  std::stable_sort(
      report.tables.begin(), report.tables.end(),
      [](const report::Table& a, const report::Table& b) { return a.column < b.column; });
  std::vector<std::string> texts;
  for (const report::Table& table : report.tables) {
    texts.insert(texts.end(), table.headings.begin(), table.headings.end());
    for (const report::Row& row : table.rows) {
      texts.push_back(row.label);
      texts.insert(texts.end(), row.values.begin(), row.values.end());
    }
  }
  return texts;
}

// A run off the window's thread counts and writes what the statistics do when
// called directly: the same tables and the same error-log lines in the same
// order, for each method with a report, over generated logs with two files
// that each method passes over, which the status line counts.
TEST_F(MainWindowTest, WindowRunGivesTheReportAndErrorLinesOfADirectRun) {
  const test_support::TempDir logs;
  loggen::Options options;
  options.games = 200;
  options.seed = 7;
  options.subfolders = 2;
  loggen::generate(options, logs.path());
  // A name without the player's seat, and a download cut short.
  test_support::write_file(logs.path() / "2024010100gm-0009-0000-00000000.mjlog", "not a log");
  test_support::write_file(logs.path() / "2024010101gm-0009-0000-11111111&tw=0.mjlog",
                           test_support::gzip("<mjloggm ver=\"2.3\"></mjloggm>").substr(0, 20));

  open_window();
  field("folder").setText(QString::fromStdString(logs.text()));
  for (const char* method : {"通常集計", "和了役集計", "詳細分析", "局面分析"}) {
    SCOPED_TRACE(method);
    const fs::path window_log = folder_.path() / (std::string(method) + "-window.log");
    const fs::path direct_log = folder_.path() / (std::string(method) + "-direct.log");
    run_ = [&window_log](const statistics::RunRequest& request, const gamelog::WalkOptions& walk) {
      gamelog::ErrorLog error_log(window_log);
      return statistics::run(request, {error_log, walk});
    };
    radio("method", method).click();
    start();
    const std::vector<QWidget*> reports = visible_report_windows();
    ASSERT_EQ(reports.size(), 1U);

    ASSERT_FALSE(runs_.empty());
    gamelog::ErrorLog error_log(direct_log);
    const statistics::RunOutcome direct = statistics::run(runs_.back(), {error_log, {}});
    ASSERT_TRUE(direct.report.has_value());
    EXPECT_EQ(shown_texts(*reports.front()), report_texts(*direct.report));
    EXPECT_EQ(test_support::error_messages(window_log), test_support::error_messages(direct_log));
    EXPECT_EQ(test_support::error_messages(window_log).size(), 2U);
    EXPECT_EQ(status().toStdString(),
              std::to_string(direct.counts.games_counted) +
                  "試合を集計しました。\n使えないファイル2件を除外しました (haineria_error.log "
                  "を参照)。");
    reports.front()->close();
  }
}

// The period's fields: a day as typed (blanks dropped) reaches the run and
// the settings; any other text is an open end, and the field shows it empty.
TEST_F(MainWindowTest, PeriodFieldsReachTheRunAndTheSettings) {
  using calendar::Day;
  struct Case {
    const char* since;
    const char* until;
    const char* shown_since;
    const char* shown_until;
    std::optional<Day> first, last;
  };
  const Case cases[] = {
      {"2023-01-05", "", "2023-01-05", "", Day{2023, 1, 5}, std::nullopt},
      {" 2023-01-05 ", "2023-02-29", "2023-01-05", "", Day{2023, 1, 5}, std::nullopt},
      {"2023/01/05", "2024-12-31", "", "2024-12-31", std::nullopt, Day{2024, 12, 31}},
      {"2024-12-31", "2024-01-01", "2024-12-31", "2024-01-01", Day{2024, 12, 31},
       Day{2024, 1, 1}},  // a first day after the last: a run of no game
      {"", "", "", "", std::nullopt, std::nullopt},
  };
  open_window();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.since) + " / " + c.until);
    field("since").setText(QString::fromUtf8(c.since));
    field("until").setText(QString::fromUtf8(c.until));
    start();
    EXPECT_EQ(field("since").text().toStdString(), c.shown_since);
    EXPECT_EQ(field("until").text().toStdString(), c.shown_until);
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back().filters.period.first, c.first);
    EXPECT_EQ(runs_.back().filters.period.last, c.last);
  }
  // Once set, the period's keys stay in the file, empty for open ends.
  const std::string text = *settings_text();
  EXPECT_NE(text.find(platform_lines("recent = 0\nsince = \nuntil = \n")), std::string::npos);
}

// Stored ends fill the fields; one that is no day is read as an open end.
TEST_F(MainWindowTest, StoredPeriodFillsTheFields) {
  write_settings("[SETTINGS]\nsince = 2023-01-01\nuntil = junk\n");
  open_window();
  EXPECT_EQ(field("since").text(), QStringLiteral("2023-01-01"));
  EXPECT_EQ(field("until").text(), QString());
}

// 成績推移 runs the history and opens its window beside the reports, titled
// like them with the period it covers.
TEST_F(MainWindowTest, HistoryMethodOpensTheTitledHistoryWindow) {
  run_ = [](const statistics::RunRequest&, const gamelog::WalkOptions&) {
    statistics::RunOutcome outcome;
    outcome.games = history::GameList{};
    return outcome;
  };
  open_window();
  field("folder").setText(QStringLiteral("/data/log"));
  field("since").setText(QStringLiteral("2024-01-01"));
  radio("method", "成績推移").click();
  start();
  ASSERT_EQ(runs_.size(), 1U);
  EXPECT_EQ(runs_.front().method, statistics::Method::history);
  std::vector<std::string> titles;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("history_window") && window->isVisible()) {
      titles.push_back(window->windowTitle().toStdString());
    }
  }
  EXPECT_EQ(titles, std::vector<std::string>{"成績推移 — 四麻 2024-01-01〜 — log"});
  EXPECT_TRUE(visible_report_windows().empty());
  window_->close();
}

}  // namespace
}  // namespace app
