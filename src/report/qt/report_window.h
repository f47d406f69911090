// The report window: one new top-level window per run, holding the report's
// tables in four columns side by side.
#pragma once

#include <QString>
#include <QWidget>

#include "report/model.h"

namespace report_qt {

// Opens a new, non-modal report window titled `title` showing `report` and
// returns it. The window sets no size or position of its own, belongs to no
// other window and deletes itself when it is closed.
QWidget* open_report_window(const report::Report& report, const QString& title);

}  // namespace report_qt
