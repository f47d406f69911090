// Widths given in characters, as the main window gives them: that many "0"
// characters of the widget's font, plus the frame and padding that the style
// draws around the text.
#pragma once

#include <QLineEdit>
#include <QPushButton>

namespace app {

int field_width(const QLineEdit& field, int characters);
int button_width(const QPushButton& button, int characters);

}  // namespace app
