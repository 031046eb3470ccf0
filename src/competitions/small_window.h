// SPDX-License-Identifier: MIT
// What the program's small windows share: borderless, modal, as large as their background
// picture, centred over the window they open from, with pictures that act on a click.
#pragma once

#include "app/element.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;

namespace kids {
class PictureStore;
}

namespace kids::competitions {

class SmallWindow : public QDialog {
  Q_OBJECT
 public:
  /// Size and position come from the background picture and from `owner`.
  SmallWindow(PictureStore& pictures, const QString& background, QWidget* owner);

  /// Twips of the window's own layout to pixels.
  static QRect pixels(const Rect& twips);

 protected:
  /// A click area (twips) painted with `picture`, or invisible when the key is empty.
  void addClickArea(const Rect& twips, const QString& picture, std::function<void()> action);
  /// A transparent caption on `parent` (twips relative to it), in a smaller font where the text
  /// would not fit its width (fittedToWidth).
  QLabel* addLabel(QWidget* parent, const Rect& twips, const QString& text, const FontSpec& font, Rgb colour);
  static bool isEnter(const QKeyEvent* event);

  void paintEvent(QPaintEvent* event) override;
  /// Closed, the window lets go of its pictures.
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  PictureStore& pictures_;

 private:
  struct ClickArea {
    QRect rect;
    QString picture;
    std::function<void()> action;
  };
  int areaAt(QPointF position) const;

  QString background_;
  std::vector<ClickArea> areas_;
  int pressed_ = -1;
};

/// The window a small window should open over: the topmost open modal window, so that one
/// opened from the options window stacks above it; otherwise `fallback`.
QWidget* ownerFor(QWidget* fallback);

}  // namespace kids::competitions
