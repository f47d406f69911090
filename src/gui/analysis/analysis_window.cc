#include "gui/analysis/analysis_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "analysis/reference.h"
#include "gui/analysis/by_turn_chart.h"
#include "gui/qt_text.h"
#include "gui/report/padded.h"
#include "gui/report/report_window.h"

namespace analysis_qt {
namespace {

QWidget* new_page(const report::Report& report) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("analysis_page"));
  QVBoxLayout* layout = report_qt::new_stack(*page);
  layout->addWidget(report_qt::new_table_columns(report, page));
  // The chart stands as far from the tables and the window's edges as the
  // tables stand from each other.
  layout->addLayout(report_qt::padded(new_by_turn_chart(report, page), report_qt::TABLE_PAD_X,
                                      report_qt::TABLE_PAD_Y));
  auto* source =
      new QLabel(QStringLiteral("破線: %1").arg(gui::qt_text(analysis::REFERENCE_SOURCE)), page);
  source->setObjectName(QStringLiteral("reference_source"));
  layout->addLayout(report_qt::padded(source, report_qt::TABLE_PAD_X, report_qt::TABLE_PAD_Y));
  layout->addStretch();
  return page;
}

}  // namespace

QWidget* open_analysis_window(const report::Report& report, const QString& title) {
  // Four columns of tables are wider than many screens.
  return report_qt::open_scrolling_report_window(new_page(report), title);
}

}  // namespace analysis_qt
