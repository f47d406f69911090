// The title of a report window, so that several reports side by side can be
// told apart: the method, the games it counted and the folder's last name,
// for instance "通常集計 — 鳳凰 東南 四麻 最近500試合 — log".
#pragma once

#include <QString>
#include <string_view>

#include "gamelog/walk.h"

namespace app {

// The filters are named by the games that they keep, the way the walk reads
// them: a filter that keeps every game is left out (room 0 or less, length or
// player count other than 1 and 2, limit 0, a period with no end set), a room
// above 4 is named 一般 as it counts as one, a period shows its days with an
// open end left empty, and "全試合" stands alone when nothing is left out.
QString report_title(const char* method_label, const gamelog::Filters& filters,
                     std::string_view folder);

// The last name of a folder text as typed, with trailing separators ignored;
// a text of separators only (a root folder) is returned whole.
std::string_view folder_last_name(std::string_view folder);

}  // namespace app
