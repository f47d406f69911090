/*
 * Turns the history's figures into display texts: estimate_texts picks one format by figure and
 * applies it alike to the value and both bounds, leaving an absent one empty.
 */
#include "history/texts.h"

#include <cmath>

#include "report/format.h"

namespace history {

std::string signed_text(double value, int decimals) {
  if (value == 0) return report::fixed_text(0.0, decimals);
  // The sign follows the value before rounding: 0.001 with 2 decimals gives "+0.00".
  std::string text = value > 0 ? "+" : "";
  text += report::fixed_text(value, decimals);
  return text;
}

const std::array<std::string_view, FIGURE_COUNT> FIGURE_LABELS = {
    "平均順位", "安定段位", "和了率", "放銃率", "立直率", "副露率", "流局率", "平均得点",
};

std::string stable_rank_number_text(const std::optional<double>& value) {
  if (!value) return "";
  // Taken out before the formatting, so that an infinity never reaches fixed_text.
  if (std::isinf(*value)) return std::string(INFINITY_TEXT);
  return report::fixed_text(*value, 2);
}

EstimateTexts estimate_texts(Figure figure, const Estimate& estimate) {
  const auto text = [figure](const std::optional<double>& value) -> std::string {
    if (!value) return "";
    switch (figure) {
      case Figure::stable_rank:
        return stable_rank_number_text(value);
      case Figure::mean_points:
        return signed_text(*value, 2);
      default:
        return report::fixed_text(*value, 3);
    }
  };
  return {text(estimate.value), text(estimate.low), text(estimate.high)};
}

}  // namespace history
