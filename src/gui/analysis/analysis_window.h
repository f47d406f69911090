// The report window of the play analysis (詳細分析).
#pragma once

#include <QString>
#include <QWidget>

#include "report/model.h"

namespace analysis_qt {

// Opens a new, non-modal report window titled `title` over a play-analysis
// report and returns it: the tables as every report window shows them, and
// below them the by-turn chart with the source of its reference line. Like
// every report window it sets no position of its own, belongs to no other
// window and deletes itself when it is closed.
QWidget* open_analysis_window(const report::Report& report, const QString& title);

}  // namespace analysis_qt
