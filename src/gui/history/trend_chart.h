// One chart of the history window: figures against the game number, with
// the game's date under its number where the file name gives one. Every
// game's figure is kept; what is drawn is thinned to a few points per pixel
// column of the visible games, and drawn again when they change.
//
// Changes that come together (every line set while the window is built, the
// sizes that a layout passes through while the window is shown, a zoom that
// moves every chart) are drawn once, from the event loop, at the size and
// range that the chart has by then.
#pragma once

#include <QChartView>
#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "history/decimate.h"

class QAbstractAxis;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace history_qt {

class TrendChart final : public QChartView {
 public:
  // `axis_labels` names game i (from 0) under the game axis: its number and,
  // where known, its date, the two parted by <br>.
  TrendChart(const QString& title, std::function<QString(std::size_t)> axis_labels,
             std::size_t games, QWidget* parent);

  // The axis on the left, for the values of every series unless a series is given another.
  QValueAxis& value_axis() { return *value_axis_; }
  // A second value axis on the right.
  QAbstractAxis& add_right_axis(QAbstractAxis* axis);

  // A line of one value per game; a game without a value leaves a gap.
  // Returns the line's number for set_line.
  std::size_t add_line(const QString& name, const QColor& color, QAbstractAxis* axis = nullptr,
                       Qt::PenStyle style = Qt::SolidLine, qreal width = 1.5);
  void set_line(std::size_t line, std::vector<std::optional<double>> values);
  // Points with few distinct values, one per game (placements).
  void set_points(const QString& name, const QColor& color, std::vector<int> values);
  // A horizontal line at `level` across every game, dashed.
  void add_level(const QString& name, const QColor& color, double level);

  // Shows games [first, last), counted from 0.
  void show_games(double first, double last);
  std::pair<double, double> shown_games() const;
  // Called when the user zooms (rubber band, or a right click to zoom out).
  std::function<void(double first, double last)> on_zoom;

  // Points drawn in all, for checks that the drawing stays small.
  std::size_t drawn_points() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Line {
    QString name;
    QColor color;
    QAbstractAxis* axis;
    Qt::PenStyle style;
    qreal width;
    std::vector<std::optional<double>> values;
    std::vector<QLineSeries*> segments;  // drawn pieces; only the first in the legend
  };

  // Draws again once the event loop comes round; asking again before then asks for nothing more.
  void redraw_later();
  void redraw();
  void draw_line(Line& line, std::size_t first, std::size_t last, std::size_t columns);
  void label_game_axis();
  // Game i's label on the axis: its number, and its date below it where the chart is tall
  // enough to show both lines whole.
  QString game_label(std::size_t game) const;
  // How many labels the game axis has room for across the plot.
  double game_axis_labels() const;
  QLineSeries* new_segment(const Line& line, bool in_legend);
  std::size_t pixel_columns() const;

  std::function<QString(std::size_t)> axis_labels_;
  std::size_t games_;
  QCategoryAxis* game_axis_;
  QValueAxis* value_axis_;
  std::vector<Line> lines_;
  QScatterSeries* points_ = nullptr;
  std::vector<int> point_values_;
  std::vector<QLineSeries*> levels_;
  bool redrawing_ = false;
  bool redraw_pending_ = false;
};

}  // namespace history_qt
