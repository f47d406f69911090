/*
 * Keeps a value and its button group in step: a click passes through the group's signal into the
 * setter, and the check marks are redrawn from the value after each change.
 */
#include "app/radio_value.h"

#include <string>

namespace app {

RadioValue::RadioValue(settings::IntegerValue initial, const QString& name, QObject* owner)
    : value_(std::move(initial)), group_(new QButtonGroup(owner)) {
  group_->setObjectName(name);
  // The connection ends with the group, not with this object, so this object must stay alive for
  // as long as its buttons can be clicked.
  QObject::connect(group_, &QButtonGroup::idClicked, group_,
                   [this](int value) { set(settings::IntegerValue(value)); });
}

QRadioButton* RadioValue::add_button(const QString& label, int value, QWidget* parent) {
  auto* button = new QRadioButton(label, parent);
  group_->addButton(button, value);
  // The new button may be the one that matches the value held since construction.
  show_value();
  return button;
}

void RadioValue::set(settings::IntegerValue value) {
  value_ = std::move(value);
  show_value();
}

void RadioValue::show_value() {
  // An exclusive group cannot be left without a checked button, and the
  // value may match none.
  group_->setExclusive(false);
  for (QAbstractButton* button : group_->buttons()) {
    // Text is compared, not numbers, so "01" does not check button 1. Checking a button from code
    // emits no click signal, so this does not lead back into the setter.
    button->setChecked(std::to_string(group_->id(button)) == value_.text());
  }
  group_->setExclusive(true);
}

}  // namespace app
