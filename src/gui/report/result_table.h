// One result table of a report window: a label column and one or two value
// columns under a heading row, exactly as tall and wide as its rows and columns.
#pragma once

#include <QFont>
#include <QTreeWidget>

#include "gui/report/table_style.h"
#include "report/model.h"

namespace report_qt {

// TABLE_FONT at TABLE_FONT_SIZE points, for rows and headings alike. Where it is
// missing, a fixed-pitch font with Japanese glyphs stands in, so that values
// still line up by their leading spaces.
QFont table_font();

// A table view that shows every row and column of its table without scroll
// bars and ignores the mouse, the keyboard and editing. Each column is as wide
// as the table says, or as its widest text where that is wider; values stand
// against the right edge of their cells.
class ResultTableView final : public QTreeWidget {
 public:
  ResultTableView(const report::Table& table, QWidget* parent);

  // The frame, the heading row, every row and every column, nothing more.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace report_qt
