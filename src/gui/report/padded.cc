/*
 * Wraps one widget in a zero-spacing horizontal box layout whose margins alone supply the padding.
 */
#include "gui/report/padded.h"

namespace report_qt {

QBoxLayout* padded(QWidget* widget, int horizontal, int vertical) {
  auto* parcel = new QHBoxLayout;
  parcel->setContentsMargins(horizontal, vertical, horizontal, vertical);
  parcel->setSpacing(0);
  parcel->addWidget(widget);
  return parcel;
}

}  // namespace report_qt
