// The window of the history (成績推移): charts of the games against their
// number, a choice of the window of games for the rolling figures, the
// intervals, the recent games against the earlier ones, and the game list
// with its export as CSV.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "history/aggregation.h"
#include "history/history.h"

class QComboBox;
class QLabel;
class QTableView;
class QTableWidget;

namespace history_qt {

class GameListModel;
class TrendChart;

// What the window asks of the desktop.
struct HistoryWindowServices {
  // The file to save the game list in, offered `suggested` first; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& suggested)> choose_csv_file;
  // Tells the user why something they asked for failed.
  std::function<void(QWidget* parent, const QString& message)> report_problem;
};

// The toolkit's save dialog and message box.
HistoryWindowServices desktop_history_services();

class HistoryWindow final : public QWidget {
 public:
  HistoryWindow(history::GameList list, HistoryWindowServices services);
  ~HistoryWindow() override;

  std::int64_t window_size() const { return window_; }
  // Rolling figures and the comparison over another window of games.
  void set_window_size(std::int64_t window);

  void save_clicked();  // CSV保存: asks for a file and saves the game list
  // Writes the game list as the command-line report's CSV; false, with the
  // reason told to the user, when the file cannot be written.
  bool save_csv(const QString& path);

  // The interval and comparison tables have the figures of the current window size.
  bool figures_ready() const { return figures_ready_; }

 private:
  struct Figures;

  void build_layout();
  QWidget* build_charts();
  QWidget* build_tables();
  QWidget* build_game_list();
  void show_rolling_figures();
  void work_out_figures();
  void show_figures(const Figures& figures);
  void show_games_everywhere(double first, double last);

  HistoryWindowServices services_;
  std::shared_ptr<const std::vector<history::GameRecord>> games_;
  history::RankForm form_;
  std::int64_t window_ = history::DEFAULT_WINDOW;
  std::vector<history::RollingFigures> rolling_;
  std::optional<history::SideFigures> whole_;  // the intervals, once worked out
  int generation_ = 0;                         // of the figures asked for last
  bool figures_ready_ = false;

  QComboBox* window_choice_ = nullptr;
  QLabel* figures_status_ = nullptr;
  std::vector<TrendChart*> charts_;
  TrendChart* placement_chart_ = nullptr;
  TrendChart* stable_rank_chart_ = nullptr;
  TrendChart* rates_chart_ = nullptr;
  std::size_t mean_placement_line_ = 0;
  std::size_t stable_rank_line_ = 0;
  std::vector<std::size_t> rate_lines_;
  QTableWidget* interval_table_ = nullptr;
  QTableWidget* comparison_table_ = nullptr;
  QLabel* comparison_sizes_ = nullptr;
  GameListModel* game_list_ = nullptr;
};

// Opens a new, non-modal history window over `list` with `title` and returns
// it. It belongs to no other window and deletes itself when it is closed.
QWidget* open_history_window(history::GameList list, const QString& title,
                             HistoryWindowServices services = desktop_history_services());

}  // namespace history_qt
