// The figures of the situations report as a list, in the order in which the command line's JSON
// gives them, each with its finished texts; the report's tables and charts show the same texts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/model.h"
#include "situations/counters.h"

namespace situations {

// The tables the figures belong to, in order.
inline constexpr std::string_view TOTALS_TABLE = "集計対象";
inline constexpr std::string_view LAST_ROUND_TABLE = "オーラス";
inline constexpr std::string_view FACING_RIICHI_TABLE = "他家立直";
inline constexpr std::string_view BY_SEAT_TABLE = "起家別";
inline constexpr std::string_view BY_HOUR_TABLE = "時間帯別";
inline constexpr std::string_view BY_WEEKDAY_TABLE = "曜日別";
inline constexpr std::string_view DEALER_TABLE = "親番";

// The names of the groups of the facing-riichi figures: every group together, then each
// ShantenGroup in order.
inline constexpr std::array<std::string_view, SHANTEN_GROUPS + 1> FACING_GROUP_NAMES = {
    "全体", "聴牌", "1向聴", "2向聴以上"};
inline constexpr std::array<std::string_view, MAX_SEATS> SEAT_NAMES = {"東家", "南家", "西家",
                                                                       "北家"};
inline constexpr std::array<std::string_view, HOUR_BANDS> HOUR_BAND_NAMES = {"0-5時", "6-11時",
                                                                             "12-17時", "18-23時"};
inline constexpr std::array<std::string_view, WEEKDAYS> WEEKDAY_NAMES = {
    "月曜", "火曜", "水曜", "木曜", "金曜", "土曜", "日曜"};

std::vector<report::Figure> figures(const Counters& counters);

// Labels of the figures, their parts joined by one space: "1位入り 平均着順".
std::string joined_label(std::string_view first, std::string_view second);
// "2位入り": games that entered the last round in that position, from 1.
std::string entering_label(int position);
// "2位入り→1着": those of them that finished in that place.
std::string final_label(int position, int placement);

}  // namespace situations
