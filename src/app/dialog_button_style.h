// SPDX-License-Identifier: MIT
// The program's style: the platform's own, except that the icon of the message box's OK button
// is read as the PNG pictures it is. Qt's own style would first offer each picture to every
// image-format plugin installed (GIF, JPEG, SVG, ...), loading them all for good, and the
// program needs none of them: its pictures are packed pixels.
#pragma once

#include <QProxyStyle>

namespace kids {

class DialogButtonStyle : public QProxyStyle {
 public:
  /// The same icon as the platform's style gives, without the image-format plugins.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kids
