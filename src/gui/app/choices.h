// The choices of the main window's radio groups, as data: each row of the
// window and the title of each report are built from these tables.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "gamelog/filters.h"
#include "statistics/statistics.h"

namespace app {

// One radio button: its label and the value that it stands for.
struct Choice {
  const char* label;
  int value;
};

inline constexpr Choice ROOM_CHOICES[] = {
    {"全て", 0}, {"鳳凰", 1}, {"特上", 2}, {"上級", 3}, {"一般", 4}};
inline constexpr Choice LENGTH_CHOICES[] = {{"全て", 0}, {"東南", 1}, {"東風", 2}};
inline constexpr Choice PLAYER_CHOICES[] = {{"四麻", 1}, {"三麻", 2}};

// The value of the button that stands for a filter: the filters take the
// values of the buttons.
template <typename Filter>
constexpr int choice_value(Filter filter) {
  static_assert(std::is_enum_v<Filter>);
  return static_cast<int>(filter);
}

// The label of the choice with `value`, or nullptr when no button has it.
inline const char* label_of(std::span<const Choice> choices, std::int64_t value) {
  for (const Choice& choice : choices) {
    if (choice.value == value) return choice.label;
  }
  return nullptr;
}

// One kind of statistics (集計方法): its button and what a run of it does.
struct MethodChoice {
  const char* label;
  int value;
  statistics::Method method;
};

inline constexpr MethodChoice METHOD_CHOICES[] = {
    {"通常集計", 0, statistics::Method::overall},
    {"和了役集計", 1, statistics::Method::hands},
    {"成績推移", 2, statistics::Method::history},
    {"詳細分析", 3, statistics::Method::analysis},
    {"局面分析", 4, statistics::Method::situations},
};

// The method that every start of the program begins with.
inline constexpr const MethodChoice& FIRST_METHOD = METHOD_CHOICES[0];

}  // namespace app
