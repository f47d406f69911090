// Outer spacing around a widget, the way both kinds of window place theirs:
// the widget sits in a parcel that adds the given pixels on each side, and the
// spacing of neighbouring parcels adds up.
#pragma once

#include <QBoxLayout>
#include <QWidget>

namespace report_qt {

// A layout holding `widget` alone, `horizontal` pixels to its left and right
// and `vertical` pixels above and below it. The caller's layout takes it over.
QBoxLayout* padded(QWidget* widget, int horizontal, int vertical);

}  // namespace report_qt
