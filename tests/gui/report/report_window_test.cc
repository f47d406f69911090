#include "gui/report/report_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "gamelog/error_log.h"
#include "gui/analysis/analysis_window.h"
#include "gui/report/result_table.h"
#include "loggen/loggen.h"
#include "statistics/statistics.h"
#include "support/generated_logs.h"
#include "support/test_support.h"

namespace report_qt {
namespace {

std::vector<std::string> headings_of(const QTreeWidget& view) {
  std::vector<std::string> headings;
  for (int column = 0; column < view.columnCount(); ++column) {
    headings.push_back(view.headerItem()->text(column).toStdString());
  }
  return headings;
}

std::vector<int> widths_of(const QTreeWidget& view) {
  std::vector<int> widths;
  for (int column = 0; column < view.columnCount(); ++column) {
    widths.push_back(view.header()->sectionSize(column));
  }
  return widths;
}

// Shows a label and its texts, and whether every cell is shaded BAND_COLOR,
// as one comparable row.
report::Row row_of(const QTreeWidgetItem& item) {
  report::Row row{item.text(0).toStdString(), {}, true};
  for (int column = 1; column < item.columnCount(); ++column) {
    row.values.push_back(item.text(column).toStdString());
  }
  for (int column = 0; column < item.columnCount(); ++column) {
    const QBrush background = item.background(column);
    if (background.style() == Qt::NoBrush) {
      row.banded = false;
    } else {
      EXPECT_EQ(background.color(), QColor(QString::fromLatin1(report_qt::BAND_COLOR)));
    }
  }
  return row;
}

void expect_rows(const QTreeWidget& view, const std::vector<report::Row>& rows) {
  ASSERT_EQ(view.topLevelItemCount(), static_cast<int>(rows.size()));
  for (int i = 0; i < view.topLevelItemCount(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    const report::Row shown = row_of(*view.topLevelItem(i));
    EXPECT_EQ(shown.label, rows[i].label);
    EXPECT_EQ(shown.values, rows[i].values);
    EXPECT_EQ(shown.banded, rows[i].banded);
  }
}

// The room that the style leaves between a cell's edges and its text, and
// between a heading's edges and its text, on each side.
int cell_text_margin(const QTreeWidget& view) {
  return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}
int heading_text_margin(const QTreeWidget& view) {
  return view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.header());
}

// No column is narrower than the report says, and every text of a column,
// heading included, fits whole inside it at the table font.
void expect_whole_texts(const QTreeWidget& view, const report::Table& table) {
  const QFontMetrics metrics(table_font());
  const std::vector<int> widths = widths_of(view);
  ASSERT_EQ(widths.size(), table.widths.size());
  for (std::size_t column = 0; column < widths.size(); ++column) {
    SCOPED_TRACE(testing::Message() << "column " << column + 1);
    EXPECT_GE(widths[column], table.widths[column]);
    const QString heading = QString::fromStdString(table.headings[column]);
    EXPECT_LE(metrics.horizontalAdvance(heading) + 2 * heading_text_margin(view), widths[column]);
    for (const report::Row& row : table.rows) {
      const QString text = QString::fromStdString(column == 0 ? row.label : row.values[column - 1]);
      EXPECT_LE(metrics.horizontalAdvance(text) + 2 * cell_text_margin(view), widths[column])
          << text.toStdString();
    }
  }
}

// Every row and column shows, with no space to spare and no scroll bar.
void expect_exact_fit(const QTreeWidget& view) {
  int width = 0;
  for (const int column_width : widths_of(view)) width += column_width;
  EXPECT_EQ(view.viewport()->width(), width);
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
  if (view.topLevelItemCount() == 0) return;
  const QRect last_row = view.visualItemRect(view.topLevelItem(view.topLevelItemCount() - 1));
  EXPECT_EQ(last_row.bottom() + 1, view.viewport()->height());
}

// Tables stand top-down in their column frame, in the order the report adds
// them, with 20 px to their left and 10 px above and below; the column is
// 20 px wider on the right than its widest table, and narrower ones keep to
// the left.
void expect_column_placement(const std::vector<const QTreeWidget*>& column) {
  int top = 10;
  int widest = 0;
  for (const QTreeWidget* view : column) {
    EXPECT_EQ(view->x(), 20);
    EXPECT_EQ(view->y(), top);
    top = view->geometry().bottom() + 1 + 20;
    widest = std::max(widest, view->width());
  }
  if (!column.empty()) {
    EXPECT_EQ(column.front()->parentWidget()->width(), widest + 40);
  }
}

// A report and the window that shows it: the play analysis has a window of
// its own, whose tables stand as in every report window.
struct ReportKind {
  const char* name;
  statistics::Method method;
  QWidget* (*open)(const report::Report& report, const QString& title);
};

// Test listings name a kind by its name.
void PrintTo(const ReportKind& kind, std::ostream* out) {
  *out << kind.name;
}

const ReportKind REPORT_KINDS[] = {
    {"Overall", statistics::Method::overall, open_report_window},
    {"Hands", statistics::Method::hands, open_report_window},
    {"Analysis", statistics::Method::analysis, analysis_qt::open_analysis_window},
};

// A small folder of generated logs, written once for all the cases.
class ReportWindowTest : public testing::TestWithParam<ReportKind> {
 protected:
  static void SetUpTestSuite() {
    loggen::Options options;
    options.games = 40;
    options.seed = 11;
    logs_ = std::make_unique<test_support::GeneratedLogs>(options);
  }
  static void TearDownTestSuite() { logs_.reset(); }

  static report::Report run(statistics::Method method) {
    gamelog::ErrorLog no_log;
    return statistics::run({method, logs_->text(), {}}, {no_log, {}}).report.value();
  }

  static inline std::unique_ptr<test_support::GeneratedLogs> logs_;
};

TEST_P(ReportWindowTest, ShowsEveryTableOfTheReportInItsColumn) {
  const report::Report report = run(GetParam().method);
  ASSERT_FALSE(report.tables.empty());
  const QString title = QStringLiteral("通常集計 — 四麻 — log");
  const QPointer<QWidget> window = GetParam().open(report, title);
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->parentWidget(), nullptr);
  QCoreApplication::processEvents();

  std::vector<std::vector<const QTreeWidget*>> columns;
  for (int number = 1; number <= 4; ++number) {
    const auto* frame = window->findChild<QWidget*>(QStringLiteral("column%1").arg(number));
    ASSERT_NE(frame, nullptr);
    const auto views = frame->findChildren<const QTreeWidget*>(Qt::FindDirectChildrenOnly);
    columns.emplace_back(views.begin(), views.end());
  }
  std::vector<std::size_t> placed(4, 0);
  for (const report::Table& table : report.tables) {
    SCOPED_TRACE(table.headings.front());
    auto& column = columns.at(static_cast<std::size_t>(table.column - 1));
    std::size_t& index = placed[static_cast<std::size_t>(table.column - 1)];
    ASSERT_LT(index, column.size());
    const QTreeWidget& view = *column[index++];

    EXPECT_EQ(headings_of(view), table.headings);
    expect_whole_texts(view, table);
    EXPECT_FALSE(view.rootIsDecorated());
    EXPECT_EQ(view.font().family(), QString::fromLatin1(report_qt::TABLE_FONT));
    EXPECT_EQ(view.font().pointSize(), report_qt::TABLE_FONT_SIZE);
    expect_rows(view, table.rows);
    expect_exact_fit(view);
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(placed[i], columns[i].size()) << "column " << i + 1 << " holds other tables";
    expect_column_placement(columns[i]);
  }
  window->close();
  // Deleted now, as the event loop would delete it, and not left to the end of the program.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(EveryReport, ReportWindowTest, testing::ValuesIn(REPORT_KINDS),
                         [](const testing::TestParamInfo<ReportKind>& info) {
                           return std::string(info.param.name);
                         });

// A column is as wide as the report says while its texts fit, and as wide as
// its longest text, heading included, where one does not: long sums, ranks
// far off the table and full-width characters show whole.
TEST(ResultTable, ColumnsTakeTheirWidthOrTheirLongestText) {
  struct Case {
    const char* name;
    report::Table table;
    std::vector<bool> wider;  // per column: wider than the report's width
  };
  const Case cases[] = {
      {"short texts keep the widths",
       {1, {80, 75}, {"総合データ", ""}, {{"試合数", {"     226"}, false}}},
       {false, false}},
      {"a long point total",
       {1, {80, 75}, {"総合データ", ""}, {{"得点", {"+2147699704.0"}, false}}},
       {false, true}},
      {"a stable rank far off the table",
       {1, {80, 75}, {"総合データ", ""}, {{"安定段位", {"4569119段.47"}, false}}},
       {false, true}},
      {"a long heading",
       {1, {80, 75}, {"とても長い見出しの付いた表", ""}, {{"試合数", {"       1"}, false}}},
       {true, false}},
      {"a long label and both value columns",
       {3,
        {100, 75, 75},
        {"役", "回数", "率"},
        {{"役牌 (自風・場風・三元牌)", {"123456789012", "100.00%"}, true}}},
       {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultTableView view(c.table, nullptr);
    expect_whole_texts(view, c.table);
    const std::vector<int> widths = widths_of(view);
    for (std::size_t column = 0; column < widths.size(); ++column) {
      SCOPED_TRACE(testing::Message() << "column " << column + 1);
      EXPECT_EQ(widths[column] > c.table.widths[column], c.wider[column]);
    }
  }
}

// The values' texts are drawn as the report justifies them, against the right
// edge of their cells, so that full-width characters line up with the rest;
// labels stay at the left.
TEST(ResultTable, ValuesStandAgainstTheRightEdge) {
  const report::Table table{1,
                            {80, 75},
                            {"総合データ", ""},
                            {{"安定段位", {"  八段.34"}, false}, {"x", {"   0.50枚"}, true}}};
  const ResultTableView view(table, nullptr);
  expect_rows(view, table.rows);
  for (int row = 0; row < view.topLevelItemCount(); ++row) {
    const QTreeWidgetItem& item = *view.topLevelItem(row);
    const auto alignment = [&item](int column) {
      return item.data(column, Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    EXPECT_FALSE(alignment(0) & Qt::AlignRight);
    EXPECT_TRUE(alignment(1) == (Qt::AlignRight | Qt::AlignVCenter));
  }
}

TEST(ResultTable, IgnoresClicksAndEditing) {
  const report::Table table{1, {80, 75}, {"総合データ", ""}, {{"試合数", {"       3"}, true}}};
  const ResultTableView view(table, nullptr);
  EXPECT_EQ(view.selectionMode(), QAbstractItemView::NoSelection);
  EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(view.focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(view.header()->sectionsClickable());
  EXPECT_EQ(view.header()->sectionResizeMode(0), QHeaderView::Fixed);
  EXPECT_EQ(view.topLevelItem(0)->flags(), Qt::ItemIsEnabled);
}

}  // namespace
}  // namespace report_qt
