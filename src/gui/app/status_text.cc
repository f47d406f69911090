/*
 * Builds the Japanese status line texts from UTF-8 templates whose %1 and %2 Qt fills in. The
 * progress texts stand on their own. The text for the end of a run is chosen in a fixed order:
 * failure, then stop, then completion, where the counts decide the wording.
 */
#include "gui/app/status_text.h"

#include "gamelog/error_log.h"
#include "gui/qt_text.h"

namespace app {
namespace {

QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QString text(std::string_view utf8) {
  return gui::qt_text(utf8);
}

QString completed_status(const statistics::RunCounts& counts, bool folder_found) {
  if (counts.files_listed == 0) {
    return folder_found ? text("フォルダに天鳳のログファイル (.mjlog) がありません。")
                        : text("フォルダが見つかりません。");
  }
  QString status = text("%1試合を集計しました。").arg(counts.games_counted);
  // Left out at zero, so a run without unusable files gives a single line.
  if (counts.files_with_error_line > 0) {
    // A line of its own, so that a narrow window never breaks it in the middle.
    status += text("\n使えないファイル%1件を除外しました (%2 を参照)。")
                  .arg(counts.files_with_error_line)
                  .arg(text(gamelog::ERROR_LOG_FILE));
  }
  return status;
}

}  // namespace

QString empty_folder_status() {
  return text("フォルダを選択してください。");
}

QString settings_not_saved_status(std::string_view problem) {
  return text("設定を保存できませんでした: ") + text(problem);
}

QString searching_status() {
  return text("ログファイルを探しています…");
}

QString reading_status(std::size_t done, std::size_t listed) {
  return text("ログファイルを読んでいます… %1 / %2").arg(done).arg(listed);
}

QString stopping_status() {
  return text("中止しています…");
}

// A failure is reported with its problem even when `stopped` is set, and the counts are read only
// for a run that neither failed nor stopped.
QString run_end_status(const statistics::RunOutcome& outcome, bool stopped, bool folder_found) {
  if (outcome.status == statistics::RunStatus::failed) {
    return text("解析できませんでした: ") + text(outcome.problem);
  }
  if (stopped || outcome.status == statistics::RunStatus::stopped) return text("中止しました。");
  return completed_status(outcome.counts, folder_found);
}

}  // namespace app
