#include "gui/report/report_window.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "gui/report/padded.h"
#include "gui/report/result_table.h"

namespace report_qt {
namespace {

constexpr int COLUMN_COUNT = 4;
// Room on the screen for the frame and title that the desktop puts around a window.
constexpr QSize WINDOW_FRAME_ALLOWANCE{16, 64};

QString column_name(int number) {
  return QStringLiteral("column%1").arg(number);
}

QVBoxLayout* add_column_frame(QWidget& columns_widget, QHBoxLayout& columns, int number) {
  auto* frame = new QWidget(&columns_widget);
  frame->setObjectName(column_name(number));
  QVBoxLayout* tables = new_stack(*frame);
  columns.addWidget(frame);
  return tables;
}

}  // namespace

QWidget* new_report_window(const QString& title) {
  // The window owns itself: it is deleted when the user or the main window closes it.
  auto* window = new QWidget;
  window->setObjectName(QStringLiteral("report_window"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(title);
  return window;
}

QVBoxLayout* new_stack(QWidget& widget) {
  auto* layout = new QVBoxLayout(&widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

QWidget* new_table_columns(const report::Report& report, QWidget* parent) {
  auto* widget = new QWidget(parent);
  auto* columns = new QHBoxLayout(widget);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  std::array<QVBoxLayout*, COLUMN_COUNT> frames{};
  for (int number = 1; number <= COLUMN_COUNT; ++number) {
    frames[number - 1] = add_column_frame(*widget, *columns, number);
  }
  columns->addStretch();  // columns keep to the left

  // Tables stand top-down in their column, in the order in which the report
  // adds them. A column number outside 1 to 4 goes to the nearest column.
  for (const report::Table& table : report.tables) {
    const int column = std::clamp(table.column, 1, COLUMN_COUNT);
    QVBoxLayout& frame = *frames[column - 1];
    auto* view = new ResultTableView(table, frame.parentWidget());
    QBoxLayout* parcel = padded(view, TABLE_PAD_X, TABLE_PAD_Y);
    // A table narrower than its column's widest keeps to the left with the rest.
    parcel->setAlignment(view, Qt::AlignLeft);
    frame.addLayout(parcel);
  }
  for (QVBoxLayout* frame : frames) frame->addStretch();  // tables keep to the top
  return widget;
}

void add_to_column_foot(QWidget& table_columns, int number, QWidget* widget) {
  auto* frame = table_columns.findChild<QWidget*>(column_name(std::clamp(number, 1, COLUMN_COUNT)),
                                                  Qt::FindDirectChildrenOnly);
  // Below the stretch that keeps the tables to the top.
  static_cast<QBoxLayout*>(frame->layout())->addLayout(padded(widget, TABLE_PAD_X, TABLE_PAD_Y));
}

QWidget* open_scrolling_report_window(QWidget* page, const QString& title) {
  QWidget* window = new_report_window(title);
  auto* scroll = new QScrollArea(window);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(page);  // the scroll area owns the page
  new_stack(*window)->addWidget(scroll);
  const QSize room = window->screen()->availableSize() - WINDOW_FRAME_ALLOWANCE;
  window->resize(page->sizeHint().boundedTo(room));
  window->show();
  return window;
}

QWidget* open_report_window(const report::Report& report, const QString& title) {
  QWidget* window = new_report_window(title);
  new_stack(*window)->addWidget(new_table_columns(report, window));
  window->show();
  return window;
}

}  // namespace report_qt
