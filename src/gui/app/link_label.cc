/*
 * Turns a left press into the stored callback and leaves other buttons to QLabel.
 */
#include "gui/app/link_label.h"

#include <QMouseEvent>
#include <QPalette>

namespace app {

LinkLabel::LinkLabel(const QString& address, std::function<void()> on_press, QWidget* parent)
    : QLabel(address, parent), on_press_(std::move(on_press)) {
  // Without this QLabel would guess the format and could render an address containing markup as
  // rich text.
  setTextFormat(Qt::PlainText);
  QPalette blue_text = palette();
  blue_text.setColor(QPalette::WindowText, QColor(Qt::blue));
  setPalette(blue_text);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    on_press_();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace app
