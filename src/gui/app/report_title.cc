/*
 * Composes a report window's title from the method label, the filters that narrow the games, and
 * the last part of the folder path. Filters that keep everything add nothing, and if none narrows
 * the games a single text for all games takes their place.
 */
#include "gui/app/report_title.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "calendar/day.h"
#include "gamelog/path_text.h"
#include "gui/app/choices.h"
#include "gui/qt_text.h"

namespace app {
namespace {

constexpr const char* TITLE_SEPARATOR = " — ";
constexpr const char* EVERY_GAME = "全試合";

// The label of a filter that keeps only some games; nothing where it keeps
// every game, which its value 0 stands for.
template <typename Filter>
void add_choice(QStringList& parts, std::span<const Choice> choices, Filter filter) {
  const int kept = choice_value(filter);
  if (kept == 0) return;
  // A value without a label in the choices is left out of the title.
  if (const char* label = label_of(choices, kept)) parts.append(QString::fromUtf8(label));
}

// The period's days with an open end left empty: "2024-01-01〜2024-03-31", "2024-01-01〜".
QString period_text(const gamelog::Period& period) {
  const auto end = [](const std::optional<calendar::Day>& day) {
    return day ? QString::fromStdString(calendar::day_text(*day)) : QString();
  };
  return end(period.first) + QString::fromUtf8("〜") + end(period.last);
}

}  // namespace

std::string_view folder_last_name(std::string_view folder) {
  // Trailing separators are skipped first, so "/logs/2024/" gives "2024". A path of separators
  // alone, such as "/", is returned whole. The result is a view into the caller's text and must
  // not outlive it.
  std::size_t end = folder.size();
  while (end > 0 && gamelog::is_path_separator(folder[end - 1])) --end;
  if (end == 0) return folder;
  std::size_t begin = end;
  while (begin > 0 && !gamelog::is_path_separator(folder[begin - 1])) --begin;
  return folder.substr(begin, end - begin);
}

QString report_title(const char* method_label, const gamelog::Filters& filters,
                     std::string_view folder) {
  QStringList games;
  add_choice(games, ROOM_CHOICES, filters.room);
  add_choice(games, LENGTH_CHOICES, filters.length);
  add_choice(games, PLAYER_CHOICES, filters.players);
  // Zero means no limit; a limit of 100 adds "最近100試合".
  if (filters.recent > 0) {
    games.append(QStringLiteral("最近%1試合").arg(filters.recent));
  }
  if (!filters.period.is_open()) games.append(period_text(filters.period));
  if (games.isEmpty()) games.append(QString::fromUtf8(EVERY_GAME));

  const QString separator = QString::fromUtf8(TITLE_SEPARATOR);
  // With that limit and an open-ended period, the middle part reads "最近100試合 2024-01-01〜".
  return QString::fromUtf8(method_label) + separator + games.join(QLatin1Char(' ')) + separator +
         gui::qt_text(folder_last_name(folder));
}

}  // namespace app
