/*
 * Builds two read-only tables of estimates with one row per history::Figure, so that a row number
 * serves as the figure and as the index into the results. Both come from new_table, which puts an
 * item in every cell and shows the pending sign. The fill functions later overwrite the texts in
 * place, and show_pending can put the sign back before a new calculation. The fill functions rely
 * on the column order that the headings set, a value followed by its low and high end.
 */
#include "gui/history/figure_tables.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QStringList>

#include "gui/qt_text.h"
#include "gui/report/result_table.h"
#include "history/texts.h"

namespace history_qt {
namespace {

using gui::qt_text;

constexpr int LABEL_COLUMN_INTERVALS = 0;
// Column 0 holds the mark of a row that differs.
constexpr int LABEL_COLUMN_COMPARISON = 1;
const QString PENDING = QStringLiteral("…");

// Where a table's figures begin: the column after its labels.
const char* const FIRST_FIGURE_COLUMN = "first_figure_column";

QTableWidget* new_table(const QStringList& headings, int label_column, QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(history::FIGURE_COUNT),
                                 static_cast<int>(headings.size()), parent);
  // show_pending serves both tables and reads from here where the figures start.
  table->setProperty(FIRST_FIGURE_COLUMN, label_column + 1);
  table->setFont(report_qt::table_font());
  table->setHorizontalHeaderLabels(headings);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignVCenter |
                             (column <= label_column ? Qt::AlignLeft : Qt::AlignRight));
      // Each cell gets its item here, since the code that fills the tables uses table.item()
      // without a null check.
      table->setItem(row, column, item);
    }
    table->item(row, label_column)
        ->setText(qt_text(history::FIGURE_LABELS[static_cast<std::size_t>(row)]));
  }
  show_pending(*table);
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(false);
  // With its scroll bars off, the table has to be as large as its contents for every cell to be
  // seen.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

// Writes value, low and high of `row` from column `at` on.
void set_estimate(QTableWidget& table, int row, int at, const history::Estimate& estimate) {
  // The row number is passed on as the figure, so the rows must stay in the order of
  // history::Figure.
  const history::EstimateTexts texts =
      history::estimate_texts(static_cast<history::Figure>(row), estimate);
  table.item(row, at)->setText(QString::fromStdString(texts.value));
  table.item(row, at + 1)->setText(QString::fromStdString(texts.low));
  table.item(row, at + 2)->setText(QString::fromStdString(texts.high));
}

}  // namespace

QTableWidget* new_interval_table(QWidget* parent) {
  auto* table = new_table({QString(), qt_text(history::VALUE_HEADING),
                           qt_text(history::LOW_HEADING), qt_text(history::HIGH_HEADING)},
                          LABEL_COLUMN_INTERVALS, parent);
  table->setObjectName(QStringLiteral("interval_table"));
  return table;
}

void fill_interval_table(QTableWidget& table, const history::SideFigures& figures) {
  for (int row = 0; row < table.rowCount(); ++row) {
    set_estimate(table, row, 1, figures.rows[static_cast<std::size_t>(row)]);
  }
  // The figures may be wider than the pending sign that the columns were fitted to.
  table.resizeColumnsToContents();
}

QTableWidget* new_comparison_table(QWidget* parent) {
  const QString recent = qt_text(history::RECENT_HEADING);
  const QString earlier = qt_text(history::EARLIER_HEADING);
  const QString low = qt_text(history::LOW_HEADING);
  const QString high = qt_text(history::HIGH_HEADING);
  auto* table = new_table({QString(), QString(), recent, low, high, earlier, low, high},
                          LABEL_COLUMN_COMPARISON, parent);
  table->setObjectName(QStringLiteral("comparison_table"));
  return table;
}

void fill_comparison_table(QTableWidget& table, const history::Comparison& comparison) {
  const QColor marked(QString::fromLatin1(DIFFERS_COLOR));
  for (int row = 0; row < table.rowCount(); ++row) {
    const auto index = static_cast<std::size_t>(row);
    // The recent games fill columns 2 to 4 and the earlier ones 5 to 7, as the headings stand.
    set_estimate(table, row, 2, comparison.recent.rows[index]);
    set_estimate(table, row, 5, comparison.earlier.rows[index]);
    // A change unlikely to be chance stands out: marked, bold and shaded.
    const bool differs = comparison.differs[index];
    table.item(row, 0)->setText(differs ? qt_text(history::DIFFERS_MARK) : QString());
    for (int column = 0; column < table.columnCount(); ++column) {
      QTableWidgetItem& item = *table.item(row, column);
      QFont font = table.font();
      // Set in both cases, as the table is filled again for another window size and a row that no
      // longer differs must lose its bold type and shading.
      font.setBold(differs);
      item.setFont(font);
      // An empty brush gives the cell back its usual background.
      item.setBackground(differs ? QBrush(marked) : QBrush());
    }
  }
  table.resizeColumnsToContents();
}

void show_pending(QTableWidget& table) {
  // The labels, and the marks of the comparison table, stand before this column and keep their
  // text.
  const int first_figure = table.property(FIRST_FIGURE_COLUMN).toInt();
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = first_figure; column < table.columnCount(); ++column) {
      table.item(row, column)->setText(PENDING);
    }
  }
}

}  // namespace history_qt
