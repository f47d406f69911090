// An integer window value shown by a group of radio buttons.
#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <QString>

#include "settings/window_values.h"

namespace app {

// The value is the checked button's, however the button came to be checked:
// by the mouse, the keyboard or an assistive technology's toggle action. While
// no button is checked it is the text that it was given (a stored "7" stays
// "7"). At the start, the button whose value, written in decimal, equals that
// text is checked, and no button is when none does.
class RadioValue {
 public:
  // The group is named `name` and owned by `owner`.
  RadioValue(settings::IntegerValue initial, const QString& name, QObject* owner);
  RadioValue(const RadioValue&) = delete;
  RadioValue& operator=(const RadioValue&) = delete;

  // A new button of the group, shown in `parent`.
  QRadioButton* add_button(const QString& label, int value, QWidget* parent);

  settings::IntegerValue value() const;

 private:
  settings::IntegerValue given_;  // the value while no button is checked
  QButtonGroup* group_;           // owned by the owner given at construction
};

}  // namespace app
