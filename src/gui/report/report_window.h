// The report window: one new top-level window per run, holding the report's
// tables in four columns side by side.
#pragma once

#include <QString>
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
// The report's tables in four columns side by side, each column a frame named
// "column1" to "column4", as one widget of `parent`.
QWidget* new_table_columns(const report::Report& report, QWidget* parent);

}  // namespace report_qt
