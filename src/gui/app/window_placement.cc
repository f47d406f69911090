#include "gui/app/window_placement.h"

namespace app {

QRect cascaded_frame(QSize frame_size, const QRect& anchor, const QRect& available) {
  const QSize size = frame_size.boundedTo(available.size());
  QRect frame(anchor.topLeft() + QPoint(CASCADE_STEP, CASCADE_STEP), size);
  if (!available.contains(frame)) frame.moveTopLeft(available.topLeft());
  return frame;
}

void place_window(QWidget& window, const QRect& anchor, const QRect& available) {
  // The title bar and borders that the window system adds around the window.
  const QSize decoration = window.frameGeometry().size() - window.size();
  const QRect frame = cascaded_frame(window.frameGeometry().size(), anchor, available);
  window.resize(frame.size() - decoration);
  window.move(frame.topLeft());  // the frame's top left, as move() takes it
}

}  // namespace app
