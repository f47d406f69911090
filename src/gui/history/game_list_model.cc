/*
 * Presents the shared games as table rows through order_, a permutation that maps a row to a game
 * index, so that sorting moves indexes and never the games. The same game index picks the game's
 * entry in rolling_, which therefore has to hold one entry per game. Until set_rolling has
 * supplied them, cells are empty and a sort request for a list with games is ignored. Sorting
 * works out one key per game, reorders the indexes and then moves the views' persistent indexes
 * along with their games.
 */
#include "gui/history/game_list_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <variant>

#include "gui/qt_text.h"
#include "history/game_columns.h"

namespace history_qt {
namespace {

using history::GameRecord;
using history::RollingFigures;

// What a column sorts by: a number, or the bytes of a text.
using SortKey = std::variant<double, std::string>;

// Absent figures sort below every number; an infinite stable rank above.
double number_or_lowest(const std::optional<double>& value) {
  return value ? *value : -std::numeric_limits<double>::infinity();
}

SortKey sort_key(const history::GameColumn& column, const GameRecord& g, const RollingFigures& r) {
  // Count columns bring their own accessor; the others are told apart by key.
  if (column.is_count()) return static_cast<double>(column.count(g));
  const std::string_view key = column.key;
  if (key == "points") return g.points;
  // Sorted by its index, as the titles in text order need not follow the ranks.
  if (key == "rank") return static_cast<double>(g.rank_index);
  if (key == "rate") return g.rate;
  if (key == "mean_placement") return r.mean_placement;
  if (key == "stable_rank") return number_or_lowest(r.stable_rank);
  if (key == "win_rate") return number_or_lowest(r.win_rate);
  if (key == "deal_in_rate") return number_or_lowest(r.deal_in_rate);
  if (key == "riichi_rate") return number_or_lowest(r.riichi_rate);
  if (key == "call_rate") return number_or_lowest(r.call_rate);
  if (key == "total_points") return r.total_points;
  return history::cell_text(column, g, r);  // date, path, room and length: their texts
}

bool is_text_column(std::string_view key) {
  // The rank sorts as a number but is shown as a title, so it is aligned as text.
  return key == "date" || key == "path" || key == "room" || key == "length" || key == "rank";
}

}  // namespace

// order_ takes its size from games_, so games_ has to stay declared before it.
GameListModel::GameListModel(std::shared_ptr<const std::vector<GameRecord>> games, QObject* parent)
    : QAbstractTableModel(parent), games_(std::move(games)), order_(games_->size()) {
  std::iota(order_.begin(), order_.end(), std::size_t{0});
}

void GameListModel::set_rolling(std::span<const RollingFigures> rolling) {
  beginResetModel();
  rolling_.assign(rolling.begin(), rolling.end());
  endResetModel();
  // New figures can change the order of the column last sorted by. The starting state, column 0
  // ascending, is left as it stands. sort() sends layout signals of its own, so it runs after the
  // reset has ended.
  if (sort_column_ != 0 || sort_order_ != Qt::AscendingOrder) sort(sort_column_, sort_order_);
}

int GameListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int GameListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(history::GAME_COLUMNS.size());
}

QVariant GameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || rolling_.size() != games_->size()) return {};
  const history::GameColumn& column =
      history::GAME_COLUMNS.at(static_cast<std::size_t>(index.column()));
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignVCenter |
                               (is_text_column(column.key) ? Qt::AlignLeft : Qt::AlignRight));
  }
  if (role != Qt::DisplayRole) return {};
  const std::size_t game = order_.at(static_cast<std::size_t>(index.row()));
  return QString::fromStdString(history::cell_text(column, (*games_)[game], rolling_[game]));
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return gui::qt_text(history::GAME_COLUMNS.at(static_cast<std::size_t>(section)).key);
}

void GameListModel::sort(int column, Qt::SortOrder order) {
  // A refused request leaves the remembered column and order untouched.
  if (column < 0 || column >= columnCount() || rolling_.size() != games_->size()) return;
  sort_column_ = column;
  sort_order_ = order;
  const history::GameColumn& sorted_by = history::GAME_COLUMNS[static_cast<std::size_t>(column)];
  std::vector<SortKey> keys;
  keys.reserve(games_->size());
  for (std::size_t game = 0; game < games_->size(); ++game) {
    keys.push_back(sort_key(sorted_by, (*games_)[game], rolling_[game]));
  }

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Read after the signal above, as views may save their selection in persistent indexes when they
  // receive it.
  const QModelIndexList before = persistentIndexList();
  // The rows are about to show other games, so the game behind each index is noted while order_
  // still tells it.
  std::vector<std::size_t> games_before;
  for (const QModelIndex& index : before)
    games_before.push_back(order_[static_cast<std::size_t>(index.row())]);
  // Games in their order where the values are equal, either way round.
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    // Descending swaps the operands instead of reversing the result: keys 5, 7, 5 give games 1, 0,
    // 2, with the two equal ones still in game order.
    return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  // The inverse of order_: {2, 0, 1} gives {1, 2, 0}.
  std::vector<int> row_of_game(order_.size());
  for (std::size_t row = 0; row < order_.size(); ++row)
    row_of_game[order_[row]] = static_cast<int>(row);
  QModelIndexList after;
  for (std::size_t i = 0; i < games_before.size(); ++i) {
    after.append(index(row_of_game[games_before[i]], before[static_cast<qsizetype>(i)].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace history_qt
