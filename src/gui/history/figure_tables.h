// The interval table and the comparison table of the history window. Both
// are made empty and filled once the bootstrap has given their figures.
#pragma once

#include <QTableWidget>

#include "history/history.h"

namespace history_qt {

// The shading and mark of a comparison row whose intervals do not meet.
inline constexpr const char* DIFFERS_COLOR = "#FFE8A0";

// 平均順位 to 平均得点 with 値, 下限, 上限.
QTableWidget* new_interval_table(QWidget* parent);
void fill_interval_table(QTableWidget& table, const history::SideFigures& figures);

// The mark, the label, and 値, 下限, 上限 of the recent games, then of the earlier ones.
QTableWidget* new_comparison_table(QWidget* parent);
void fill_comparison_table(QTableWidget& table, const history::Comparison& comparison);

// Every figure cell shows that it is being worked out.
void show_pending(QTableWidget& table);

}  // namespace history_qt
