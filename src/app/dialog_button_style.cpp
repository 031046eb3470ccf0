// SPDX-License-Identifier: MIT
#include "app/dialog_button_style.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace kids {

QIcon DialogButtonStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (which != SP_DialogOkButton) return QProxyStyle::standardIcon(which, option, widget);
  // A desktop's icon theme has the first say, as in Qt's own style.
  if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty()) {
    const QIcon themed = QIcon::fromTheme(QStringLiteral("dialog-ok"));
    if (!themed.isNull()) return themed;
  }
  QIcon icon;
  for (const int size : {16, 32, 128}) {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-ok-%1.png").arg(size),
                        "png");
    reader.setAutoDetectImageFormat(false);  // the PNG reader built into Qt, and no plugin
    const QImage image = reader.read();
    if (image.isNull()) return QProxyStyle::standardIcon(which, option, widget);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace kids
