#include "gui/app/radio_value.h"

#include <string>
#include <utility>

namespace app {

RadioValue::RadioValue(settings::IntegerValue initial, const QString& name, QObject* owner)
    : given_(std::move(initial)), group_(new QButtonGroup(owner)) {
  group_->setObjectName(name);
}

QRadioButton* RadioValue::add_button(const QString& label, int value, QWidget* parent) {
  auto* button = new QRadioButton(label, parent);
  group_->addButton(button, value);
  if (std::to_string(value) == given_.text()) button->setChecked(true);
  return button;
}

settings::IntegerValue RadioValue::value() const {
  // Asked of the buttons rather than followed through their clicks: a button
  // can be checked without a click, and what shows checked is what counts.
  if (group_->checkedButton() == nullptr) return given_;
  return settings::IntegerValue(group_->checkedId());
}

}  // namespace app
