/*
 * Runs the statistics over a folder of generated logs, once for each method, opens the report
 * window and compares every tree view in it with the report table it should show. Views and tables
 * are paired by column number and by their order within the column, after which texts, shading,
 * widths, font, size and position are checked. The last test builds a single table view and checks
 * that it ignores the user.
 */
#include "report/qt/report_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "gamelog/error_log.h"
#include "loggen/loggen.h"
#include "report/qt/result_table.h"
#include "statistics/statistics.h"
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

// Reads the widths the header really uses, which would differ from the table's if a section were
// stretched to fill the view.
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
  // Starts as banded, and a single cell without a background clears it, so a partly shaded row
  // compares as not banded. Column 0 is the label; the values start at column 1.
  report::Row row{item.text(0).toStdString(), {}, true};
  for (int column = 1; column < item.columnCount(); ++column) {
    row.values.push_back(item.text(column).toStdString());
  }
  for (int column = 0; column < item.columnCount(); ++column) {
    const QBrush background = item.background(column);
    if (background.style() == Qt::NoBrush) {
      row.banded = false;
    } else {
      EXPECT_EQ(background.color(), QColor(QString::fromLatin1(report::BAND_COLOR)));
    }
  }
  return row;
}

// The count is asserted first because the loop indexes rows by the view's items. A failed
// assertion leaves only this function, and the caller goes on with its other checks.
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

// Every row and column shows, with no space to spare and no scroll bar.
void expect_exact_fit(const QTreeWidget& view, const report::Table& table) {
  // The viewport must be as wide as all columns together, so widths of 80 and 75 call for 155 px.
  // A scroll bar maximum of 0 means there is nothing to scroll to.
  int width = 0;
  for (const int column_width : table.widths) width += column_width;
  EXPECT_EQ(view.viewport()->width(), width);
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
  // Without rows there is no last item whose place could be measured.
  if (table.rows.empty()) return;
  // QRect::bottom() is the last pixel inside the rectangle, so one more gives the height that the
  // rows take up.
  const QRect last_row = view.visualItemRect(view.topLevelItem(view.topLevelItemCount() - 1));
  EXPECT_EQ(last_row.bottom() + 1, view.viewport()->height());
}

// Tables stand top-down in their column frame, in the order the report adds
// them, with 20 px to their left and right and 10 px above and below.
void expect_column_placement(const std::vector<const QTreeWidget*>& column) {
  // Each step adds the 10 px below one table and the 10 px above the next. A view at y 10 with a
  // height of 100 has its bottom at 109, so the next must stand at 109 + 1 + 20 = 130.
  int top = 10;
  for (const QTreeWidget* view : column) {
    EXPECT_EQ(view->x(), 20);
    EXPECT_EQ(view->y(), top);
    // The frame is compared with each view in it, so all tables of one column must share the same
    // width.
    EXPECT_EQ(view->parentWidget()->width(), view->width() + 40);
    top = view->geometry().bottom() + 1 + 20;
  }
}

// A small folder of generated logs, written once for all the cases.
class ReportWindowTest : public testing::TestWithParam<statistics::Method> {
 protected:
  // Static, because googletest builds a new fixture object for each test while the logs are to be
  // written only once. logs_ is therefore a pointer, filled here and deleted in
  // TearDownTestSuite().
  static void SetUpTestSuite() {
    logs_ = new test_support::TempDir;
    loggen::Options options;
    options.games = 40;
    options.seed = 11;
    loggen::generate(options, logs_->path());
  }
  static void TearDownTestSuite() {
    delete logs_;
    logs_ = nullptr;
  }

  // Uses default filters and an error log without a file. value() throws if the run gave no
  // report, which fails the test at once.
  static report::Report run(statistics::Method method) {
    gamelog::ErrorLog no_log;
    return statistics::run({method, logs_->text(), {}}, {no_log, {}}).report.value();
  }

  static test_support::TempDir* logs_;
};

test_support::TempDir* ReportWindowTest::logs_ = nullptr;

TEST_P(ReportWindowTest, ShowsEveryTableOfTheReportInItsColumn) {
  const report::Report report = run(GetParam());
  ASSERT_FALSE(report.tables.empty());
  // The window has no parent to own it, and a QPointer turns null if the window is deleted.
  const QPointer<QWidget> window = open_report_window(report);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->parentWidget(), nullptr);
  // Lets pending show and layout events run, so that the sizes measured below are final.
  QCoreApplication::processEvents();

  std::vector<std::vector<const QTreeWidget*>> columns;
  for (int number = 1; number <= 4; ++number) {
    const auto* frame = window->findChild<QWidget*>(QStringLiteral("column%1").arg(number));
    ASSERT_NE(frame, nullptr);
    // Only direct children, in the order they were added to the frame; the pairing with the
    // report's tables relies on that order.
    const auto views = frame->findChildren<const QTreeWidget*>(Qt::FindDirectChildrenOnly);
    columns.emplace_back(views.begin(), views.end());
  }
  // Counts the views already paired in each column, which gives the index of the next one.
  std::vector<std::size_t> placed(4, 0);
  for (const report::Table& table : report.tables) {
    SCOPED_TRACE(table.headings.front());
    // Table columns count from 1. at() throws for a column outside 1 to 4, before the unchecked
    // index into placed is used.
    auto& column = columns.at(static_cast<std::size_t>(table.column - 1));
    std::size_t& index = placed[static_cast<std::size_t>(table.column - 1)];
    ASSERT_LT(index, column.size());
    const QTreeWidget& view = *column[index++];

    EXPECT_EQ(headings_of(view), table.headings);
    EXPECT_EQ(widths_of(view), table.widths);
    EXPECT_FALSE(view.rootIsDecorated());
    EXPECT_EQ(view.font().family(), QString::fromLatin1(report::TABLE_FONT));
    EXPECT_EQ(view.font().pointSize(), report::TABLE_FONT_SIZE);
    expect_rows(view, table.rows);
    expect_exact_fit(view, table);
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Views left over here belong to no table of the report.
    EXPECT_EQ(placed[i], columns[i].size()) << "column " << i + 1 << " holds other tables";
    expect_column_placement(columns[i]);
  }
  window->close();
}

INSTANTIATE_TEST_SUITE_P(BothMethods, ReportWindowTest,
                         testing::Values(statistics::Method::overall, statistics::Method::hands),
                         [](const testing::TestParamInfo<statistics::Method>& info) {
                           // Becomes the last part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return info.param == statistics::Method::hands ? "Hands" : "Overall";
                         });

TEST(ResultTable, IgnoresClicksAndEditing) {
  const report::Table table{1, {80, 75}, {"総合データ", ""}, {{"試合数", {"       3"}, true}}};
  const ResultTableView view(table, nullptr);
  EXPECT_EQ(view.selectionMode(), QAbstractItemView::NoSelection);
  EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(view.focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(view.header()->sectionsClickable());
  EXPECT_EQ(view.header()->sectionResizeMode(0), QHeaderView::Fixed);
  // Enabled and nothing else: the item cannot be selected, edited or dragged, yet its text is not
  // greyed out.
  EXPECT_EQ(view.topLevelItem(0)->flags(), Qt::ItemIsEnabled);
}

}  // namespace
}  // namespace report_qt
