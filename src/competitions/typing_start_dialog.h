// SPDX-License-Identifier: MIT
// The typing-start window: an invitation card whose start button begins the race.
#pragma once

#include <QDialog>

namespace kids {
class PictureStore;
}

namespace kids::competitions {

class TypingStartDialog : public QDialog {
  Q_OBJECT
 public:
  /// Borderless, as large as its card, centred over `parent` when there is one.
  TypingStartDialog(PictureStore& pictures, QWidget* parent);

  /// True while the lit start button shows.
  bool startLit() const { return lit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setLit(bool lit);

  PictureStore& pictures_;
  bool lit_ = false;
  bool pressedOnStart_ = false;
};

/// Opens the typing-start window modally and returns when it has closed, however it closed.
void openTypingStart(PictureStore& pictures, QWidget* parent);

}  // namespace kids::competitions
