// The report window of the situations statistics (局面分析).
#pragma once

#include <QString>
#include <QWidget>

#include "report/model.h"

namespace situations_qt {

// Opens a new, non-modal report window titled `title` over a situations
// report and returns it: the tables as every report window shows them, and
// at the foot of their columns the charts of the last round, of facing
// riichi and of the placements by hour and weekday. Like every report window
// it sets no position of its own, belongs to no other window and deletes
// itself when it is closed; where the screen is too small for it, it scrolls.
QWidget* open_situations_window(const report::Report& report, const QString& title);

}  // namespace situations_qt
