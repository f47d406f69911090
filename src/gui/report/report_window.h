// The report window: one new top-level window per run, holding the report's
// tables in four columns side by side.
#pragma once

#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include "report/model.h"

namespace report_qt {

// Outer spacing of a table within its column: pixels to its left and right,
// and above and below it. Whatever else a report window shows keeps the same.
inline constexpr int TABLE_PAD_X = 20;
inline constexpr int TABLE_PAD_Y = 10;

// Opens a new, non-modal report window titled `title` showing `report` and
// returns it. The window sets no size or position of its own, belongs to no
// other window and deletes itself when it is closed.
QWidget* open_report_window(const report::Report& report, const QString& title);

// The parts of a report window, for a window that shows more than the
// tables. A new, hidden report window titled `title` that deletes itself
// when it is closed.
QWidget* new_report_window(const QString& title);
// A layout that stacks the parts of `widget` top-down, edge to edge: without
// margins or spacing of its own, so that the parts' padding alone spaces them.
QVBoxLayout* new_stack(QWidget& widget);
// The report's tables in four columns side by side, each column a frame named
// "column1" to "column4", as one widget of `parent`.
QWidget* new_table_columns(const report::Report& report, QWidget* parent);
// Adds `widget` at the foot of column `number` (1 to 4) of `table_columns`,
// below its tables and as far from the column's edges as they are. The feet
// of the columns line up, whatever the height of their tables.
void add_to_column_foot(QWidget& table_columns, int number, QWidget* widget);
// Opens a new, non-modal report window titled `title` over `page` (which it
// takes over) and returns it. The window is as large as the page where the
// screen has the room, and scrolls to what lies beyond it where not, rather
// than cutting off what does not fit; otherwise it is like every report window.
QWidget* open_scrolling_report_window(QWidget* page, const QString& title);

}  // namespace report_qt
