// The link at the foot of the main window.
#pragma once

#include <QLabel>
#include <functional>

namespace app {

// A plain label showing an address in blue under a pointing hand; a press of
// the left mouse button on it calls `on_press`.
class LinkLabel final : public QLabel {
 public:
  LinkLabel(const QString& address, std::function<void()> on_press, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<void()> on_press_;
};

}  // namespace app
