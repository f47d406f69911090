// What the tests of the windows' charts check of every axis: ticks at round numbers and labels
// drawn whole.
#pragma once

#include <QChartView>
#include <QValueAxis>
#include <string>
#include <vector>

namespace gui_test {

// Whether the axis ticks at round numbers: every tick a whole number of steps, the step 1, 2 or
// 5 times a power of ten.
bool ticks_at_round_numbers(const QValueAxis& axis);

// The texts that the view draws cut short ("..."), its axis labels among them.
std::vector<std::string> cut_texts(const QChartView& view);

}  // namespace gui_test
