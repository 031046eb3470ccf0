// SPDX-License-Identifier: MIT
// The message box's OK icon: a button looks as with the platform style's icon, the pictures are
// read without loading any image-format plugin, and a desktop icon theme's own icon comes first.
#include "app/dialog_button_style.h"
#include "support/widget_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

namespace kids {
namespace {

using DialogButtonStyleTest = test::WidgetTest;

/// True when an image-format plugin (GIF, JPEG, SVG, ...) is loaded into this process.
bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

/// What a push button with `icon` and a text looks like, its icon `iconSize` pixels large.
QImage button(const QIcon& icon, int iconSize) {
  QPushButton button(icon, QStringLiteral("OK"));
  button.setIconSize(QSize(iconSize, iconSize));
  button.resize(button.sizeHint() + QSize(20, 20));
  return button.grab().toImage();
}

TEST_F(DialogButtonStyleTest, AButtonLooksAsWithThePlatformStylesIcon) {
  DialogButtonStyle style;
  // The other buttons' icons are the platform style's own.
  for (const QStyle::StandardPixmap which : {QStyle::SP_DialogOkButton, QStyle::SP_DialogYesButton}) {
    const QIcon ours = style.standardIcon(which);
    const QIcon platform = style.baseStyle()->standardIcon(which);
    for (const int size : {16, 24, 32, 64, 128}) EXPECT_EQ(button(ours, size), button(platform, size)) << which << ' ' << size;
  }
  EXPECT_NE(button(style.standardIcon(QStyle::SP_DialogOkButton), 16), button(QIcon(), 16));
}

TEST_F(DialogButtonStyleTest, LoadsNoImagePlugin) {
  ASSERT_FALSE(imagePluginLoaded());
  DialogButtonStyle style;
  EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());
  EXPECT_FALSE(imagePluginLoaded());
  // What Qt's own style does for the same icon, for contrast.
  style.baseStyle()->standardIcon(QStyle::SP_DialogOkButton);
  EXPECT_TRUE(imagePluginLoaded());
}

TEST_F(DialogButtonStyleTest, ADesktopIconThemeHasTheFirstSay) {
  QTemporaryDir icons;
  QDir theme(icons.path());
  ASSERT_TRUE(theme.mkpath(QStringLiteral("desk/16x16/actions")));
  QFile index(theme.filePath(QStringLiteral("desk/index.theme")));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=desk\nDirectories=16x16/actions\n[16x16/actions]\nSize=16\nType=Fixed\n");
  index.close();
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  QIcon::setThemeSearchPaths({icons.path()});
  QIcon::setThemeName(QStringLiteral("desk"));
  DialogButtonStyle style;
  // Without the theme's "dialog-ok", Qt's own picture; with it, the theme's.
  EXPECT_EQ(button(style.standardIcon(QStyle::SP_DialogOkButton), 16),
            button(style.baseStyle()->standardIcon(QStyle::SP_DialogOkButton), 16));
  ASSERT_TRUE(red.save(theme.filePath(QStringLiteral("desk/16x16/actions/dialog-ok.png"))));
  QIcon::setThemeName(QStringLiteral("desk"));  // looked up afresh
  EXPECT_EQ(style.standardIcon(QStyle::SP_DialogOkButton).name(), QStringLiteral("dialog-ok"));
  QIcon::setThemeName(QString());
}

}  // namespace
}  // namespace kids
