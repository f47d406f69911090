// The texts of the history's figures, shared by the window and the
// command-line report.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "history/intervals.h"

namespace history {

// "+" in front of a value above zero, "0.0" (with `decimals` zeros) for a
// zero of either sign; a value below zero keeps its "-" even when it rounds
// to zero.
std::string signed_text(double value, int decimals);

// The labels of the interval and comparison rows, in the order of Figure.
extern const std::array<std::string_view, FIGURE_COUNT> FIGURE_LABELS;

inline constexpr std::string_view INFINITY_TEXT = "∞";

// Titles and headings of the history's tables, for the window and the
// command-line report alike.
inline constexpr std::string_view HISTORY_TITLE = "成績推移";
inline constexpr std::string_view INTERVALS_TITLE = "信頼区間 (95%)";
inline constexpr std::string_view COMPARISON_TITLE = "直近と以前の比較";
inline constexpr std::string_view VALUE_HEADING = "値";
inline constexpr std::string_view LOW_HEADING = "下限";
inline constexpr std::string_view HIGH_HEADING = "上限";
inline constexpr std::string_view RECENT_HEADING = "直近";
inline constexpr std::string_view EARLIER_HEADING = "以前";
// The mark of a comparison row whose two intervals do not meet.
inline constexpr std::string_view DIFFERS_MARK = "*";

// A stable rank as a number with 2 decimals, "∞" for +∞, "" when absent.
std::string stable_rank_number_text(const std::optional<double>& value);

struct EstimateTexts {
  std::string value, low, high;
};

// The texts of one row: 平均順位 and the rates with 3 decimals, 安定段位
// with 2 and "∞", 平均得点 with 2 and a sign; "" for what is absent.
EstimateTexts estimate_texts(Figure figure, const Estimate& estimate);

}  // namespace history
