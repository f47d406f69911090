// Where a new report window goes: wholly on the screen, each a step down and
// to the right of the one before.
#pragma once

#include <QRect>
#include <QWidget>

namespace app {

// How far each new window stands from the one before it, down and to the right.
inline constexpr int CASCADE_STEP = 30;

// The frame of a new window `frame_size` large (title bar and borders
// included) placed one step from `anchor`, the frame of the window before
// it: wholly inside `available`, the screen's area that windows may take.
// Where the step would take it past the area's edge it starts again at the
// area's top left; a window larger than the area gets the area's size there.
QRect cascaded_frame(QSize frame_size, const QRect& anchor, const QRect& available);

// Moves and, where it does not fit, shrinks the shown top-level `window` to
// the cascaded frame from `anchor` on the screen area `available`.
void place_window(QWidget& window, const QRect& anchor, const QRect& available);

}  // namespace app
