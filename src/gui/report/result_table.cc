#include "gui/report/result_table.h"

#include <QColor>
#include <QHeaderView>
#include <QStringList>
#include <algorithm>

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

// The width that shows every text of `column` whole, its heading's and each
// row's, as the header and the rows measure them at the table's font.
int content_width(const QTreeWidget& view, int column) {
  int width = view.header()->sectionSizeHint(column);
  for (int row = 0; row < view.topLevelItemCount(); ++row) {
    width = std::max(width, view.sizeHintForIndex(view.model()->index(row, column)).width());
  }
  return width;
}

// The report's widths are the least that a column takes: a longer text, or a
// wider font than the report was laid out for, widens its column instead of
// being cut.
void set_column_widths(QTreeWidget& view, const std::vector<int>& least) {
  QHeaderView& header = *view.header();
  header.setMinimumSectionSize(0);
  header.setStretchLastSection(false);
  header.setSectionResizeMode(QHeaderView::Fixed);
  for (std::size_t column = 0; column < least.size(); ++column) {
    const int index = static_cast<int>(column);
    header.resizeSection(index, std::max(least[column], content_width(view, index)));
  }
}

void add_rows(QTreeWidget& view, const std::vector<report::Row>& rows) {
  const QColor band(QString::fromLatin1(BAND_COLOR));
  for (const report::Row& row : rows) {
    QStringList texts{QString::fromStdString(row.label)};
    texts.append(to_qt(row.values));
    auto* item = new QTreeWidgetItem(&view, texts);
    item->setFlags(Qt::ItemIsEnabled);
    // The values' own leading spaces line them up only where every character
    // is as wide as a space; drawn against the right edge, full-width
    // characters line up too.
    for (int column = 1; column < view.columnCount(); ++column) {
      item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (row.banded) {
      for (int column = 0; column < view.columnCount(); ++column) item->setBackground(column, band);
    }
  }
}

}  // namespace

QFont table_font() {
  QFont font(QString::fromLatin1(TABLE_FONT), TABLE_FONT_SIZE);
  font.setFamilies({QString::fromLatin1(TABLE_FONT), QStringLiteral("Noto Sans Mono CJK JP"),
                    QStringLiteral("MS Gothic")});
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
  setHeaderLabels(to_qt(table.headings));
  add_rows(*this, table.rows);
  set_column_widths(*this, table.widths);
}

QSize ResultTableView::sizeHint() const {
  int width = 0;
  for (int column = 0; column < columnCount(); ++column) width += header()->sectionSize(column);
  int height = header()->sizeHint().height();
  for (int row = 0; row < topLevelItemCount(); ++row) {
    height += rowHeight(indexFromItem(topLevelItem(row)));
  }
  const int frame = 2 * frameWidth();
  return {width + frame, height + frame};
}

}  // namespace report_qt
