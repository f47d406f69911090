// The list of games of the history window: one row per game, the columns of
// the game list in their order, every cell the text that the CSV holds.
// Sorting by a column orders by its value (numbers as numbers, absent values
// first), the game number deciding between equal values.
#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <span>
#include <vector>

#include "history/record.h"
#include "history/rolling.h"

namespace history_qt {

class GameListModel final : public QAbstractTableModel {
 public:
  GameListModel(std::shared_ptr<const std::vector<history::GameRecord>> games, QObject* parent);

  // The rolling figures of a new window size.
  void set_rolling(std::span<const history::RollingFigures> rolling);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  std::shared_ptr<const std::vector<history::GameRecord>> games_;
  std::vector<history::RollingFigures> rolling_;
  std::vector<std::size_t> order_;  // the game shown in each row
  int sort_column_ = 0;
  Qt::SortOrder sort_order_ = Qt::AscendingOrder;
};

}  // namespace history_qt
