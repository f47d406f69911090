#include "gui/situations/situations_window.h"

#include <QVBoxLayout>

#include "gui/report/report_window.h"
#include "gui/situations/situation_charts.h"
#include "situations/charts.h"

namespace situations_qt {
namespace {

// Each chart stands below the tables whose figures it draws: the last round
// under column 1, facing riichi under column 2, the placements by hour and
// weekday under column 3.
QWidget* new_page(const report::Report& report) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("situations_page"));
  QVBoxLayout* layout = report_qt::new_stack(*page);
  QWidget* columns = report_qt::new_table_columns(report, page);
  const situations::Charts charts = situations::chart_data(report);
  report_qt::add_to_column_foot(*columns, 1, new_last_round_chart(charts, columns));
  report_qt::add_to_column_foot(*columns, 2, new_facing_riichi_chart(charts, columns));
  report_qt::add_to_column_foot(*columns, 3, new_placement_chart(charts, columns));
  layout->addWidget(columns);
  layout->addStretch();
  return page;
}

}  // namespace

QWidget* open_situations_window(const report::Report& report, const QString& title) {
  return report_qt::open_scrolling_report_window(new_page(report), title);
}

}  // namespace situations_qt
