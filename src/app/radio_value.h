// An integer window value shown by a group of radio buttons.
#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <QString>

#include "settings/window_values.h"

namespace app {

// The value keeps the text it was given (a stored "7" stays "7"): the button
// whose value, written in decimal, equals that text is checked, and no button
// is when none does. Clicking a button sets the value to the button's value.
class RadioValue {
 public:
  // The group is named `name` and owned by `owner`.
  RadioValue(settings::IntegerValue initial, const QString& name, QObject* owner);
  RadioValue(const RadioValue&) = delete;
  RadioValue& operator=(const RadioValue&) = delete;

  // A new button of the group, shown in `parent`.
  QRadioButton* add_button(const QString& label, int value, QWidget* parent);

  const settings::IntegerValue& value() const { return value_; }
  void set(settings::IntegerValue value);

 private:
  void show_value();

  settings::IntegerValue value_;
  QButtonGroup* group_;  // owned by the owner given at construction
};

}  // namespace app
