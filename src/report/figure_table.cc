/*
 * Lays figures out as table rows behind a label column. The title is both that column's heading
 * and the key by which add_figures() picks figures, so it must equal their table name exactly.
 * Rows gather in one Table that finish() moves out, so finish() comes last.
 */
#include "report/figure_table.h"

#include "report/format.h"

namespace report {

FigureTableBuilder::FigureTableBuilder(int column, std::string_view title,
                                       std::vector<FigureColumn> columns, int label_width)
    : title_(title), columns_(std::move(columns)) {
  table_.column = column;
  table_.widths = {label_width};
  table_.headings = {title_};
  for (const FigureColumn& c : columns_) {
    table_.widths.push_back(c.width);
    table_.headings.emplace_back(c.heading);
  }
}

void FigureTableBuilder::row(std::string label, const std::vector<std::string>& texts) {
  // The rows already present decide the band: the first row sees 0 and stays plain, the second
  // sees 1 and is banded.
  Row row{std::move(label), {}, table_.rows.size() % 2 == 1};
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // Texts beyond the last column are ignored.
    row.values.push_back(rjust(i < texts.size() ? texts[i] : "", columns_[i].chars));
  }
  table_.rows.push_back(std::move(row));
}

void FigureTableBuilder::add_figures(const std::vector<Figure>& figures) {
  for (const Figure& figure : figures) {
    if (figure.table == title_) row(figure.label, figure_texts(figure));
  }
}

std::vector<std::string> figure_texts(const Figure& figure) {
  switch (figure.kind) {
    case FigureKind::share:
      // Ends such as 0.250 and 0.750 join to "0.250-0.750", just the 11 characters of
      // INTERVAL_COLUMN.
      return {figure.value, integer_text(figure.count) + "/" + integer_text(figure.of),
              figure.of != 0 ? figure.low + "-" + figure.high : ""};
    case FigureKind::mean:
      return {figure.value, integer_text(figure.of), ""};
    case FigureKind::count:
      break;
  }
  return {figure.value, "", ""};
}

Table figure_table(int column, std::string_view title, const std::vector<Figure>& figures) {
  FigureTableBuilder builder(column, title, {VALUE_COLUMN, OUT_OF_COLUMN, INTERVAL_COLUMN});
  builder.add_figures(figures);
  return builder.finish();
}

}  // namespace report
