// The texts of the main window's status line: what became of the last click
// on 解析開始, and the progress of a run.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

#include "statistics/statistics.h"

namespace app {

// The folder field was empty, so nothing ran.
QString empty_folder_status();

// The settings file could not be written; the run starts all the same.
QString settings_not_saved_status(std::string_view problem);

// A run in progress: before the first file is read, the files are being
// listed; after it, files read of files listed.
QString searching_status();
QString reading_status(std::size_t done, std::size_t listed);
QString stopping_status();

// How a run ended. `stopped` is the user's 中止, which wins over a run that
// completed meanwhile; `folder_found` is only looked at when no file was listed.
QString run_end_status(const statistics::RunOutcome& outcome, bool stopped, bool folder_found);

}  // namespace app
