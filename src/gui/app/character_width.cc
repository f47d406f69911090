/*
 * Turns a width in characters into a widget width by measuring that many zeros in the widget's
 * font and letting the widget's own style add its frame and padding. The result therefore holds
 * for the font and style in force at the call.
 */
#include "gui/app/character_width.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace app {
namespace {

// The gap that a line edit keeps between its frame and its text, on each side.
constexpr int FIELD_TEXT_GAP = 2;

int text_width(const QWidget& widget, int characters) {
  return characters * widget.fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

}  // namespace

int field_width(const QLineEdit& field, int characters) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.lineWidth = field.hasFrame()
                         ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
  const QMargins margins = field.textMargins();
  // Ten characters of 8 pixels without text margins ask for 80 + 2 * 2 = 84 pixels, before the
  // style adds the frame.
  const QSize text(
      text_width(field, characters) + 2 * FIELD_TEXT_GAP + margins.left() + margins.right(),
      field.fontMetrics().height());
  return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &field).width();
}

int button_width(const QPushButton& button, int characters) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QSize text(text_width(button, characters), button.fontMetrics().height());
  return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button).width();
}

}  // namespace app
