/*
 * Shows one report table as a still picture built on a tree widget: the constructor fixes font,
 * columns and behaviour, then fills in headings and rows. With scroll bars off and a fixed size
 * policy, the view relies on sizeHint to make room for the whole table. The columns must exist
 * before their widths are set and before rows are banded, since both work by column number.
 */
#include "report/qt/result_table.h"

#include <QColor>
#include <QHeaderView>
#include <QStringList>
#include <numeric>

namespace report_qt {
namespace {

QStringList to_qt(const std::vector<std::string>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) list.append(QString::fromStdString(text));
  return list;
}

void make_inert(QTreeWidget& view) {
  view.setSelectionMode(QAbstractItemView::NoSelection);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.setFocusPolicy(Qt::NoFocus);
  view.setItemsExpandable(false);
  // No hover highlight, no clicks, no column dragging.
  view.viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
  view.header()->setAttribute(Qt::WA_TransparentForMouseEvents);
  view.header()->setSectionsClickable(false);
  view.header()->setSectionsMovable(false);
}

void set_column_widths(QTreeWidget& view, const std::vector<int>& widths) {
  QHeaderView& header = *view.header();
  // Without this, a width below the style's minimum section size would be raised to that minimum.
  header.setMinimumSectionSize(0);
  header.setStretchLastSection(false);
  header.setSectionResizeMode(QHeaderView::Fixed);
  for (std::size_t column = 0; column < widths.size(); ++column) {
    header.resizeSection(static_cast<int>(column), widths[column]);
  }
}

void add_rows(QTreeWidget& view, const std::vector<report::Row>& rows) {
  const QColor band(QString::fromLatin1(report::BAND_COLOR));
  for (const report::Row& row : rows) {
    QStringList texts{QString::fromStdString(row.label)};
    texts.append(to_qt(row.values));
    auto* item = new QTreeWidgetItem(&view, texts);
    // Enabled alone: the text is not greyed out, yet the row cannot be selected, edited or
    // dragged.
    item->setFlags(Qt::ItemIsEnabled);
    if (row.banded) {
      // Runs over the view's columns, not the row's texts, so the band has no gap where a row has
      // fewer values.
      for (int column = 0; column < view.columnCount(); ++column) item->setBackground(column, band);
    }
  }
}

}  // namespace

QFont table_font() {
  QFont font(QString::fromLatin1(report::TABLE_FONT), report::TABLE_FONT_SIZE);
  // Replaces the family given above, so that one is named again first. Values are justified with
  // spaces and line up only in a fixed-width font, hence the TypeWriter hint as last resort.
  font.setFamilies({QString::fromLatin1(report::TABLE_FONT),
                    QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("MS Gothic")});
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

ResultTableView::ResultTableView(const report::Table& table, QWidget* parent)
    : QTreeWidget(parent) {
  setFont(table_font());
  setColumnCount(static_cast<int>(table.widths.size()));
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  make_inert(*this);
  set_column_widths(*this, table.widths);
  setHeaderLabels(to_qt(table.headings));
  add_rows(*this, table.rows);
}

QSize ResultTableView::sizeHint() const {
  int width = 0;
  for (int column = 0; column < columnCount(); ++column) width += header()->sectionSize(column);
  int height = header()->sizeHint().height();
  for (int row = 0; row < topLevelItemCount(); ++row) {
    height += rowHeight(indexFromItem(topLevelItem(row)));
  }
  // The frame takes room on both sides: columns of 100, 50 and 50 with a frame of 1 give a width
  // of 202.
  const int frame = 2 * frameWidth();
  return {width + frame, height + frame};
}

}  // namespace report_qt
