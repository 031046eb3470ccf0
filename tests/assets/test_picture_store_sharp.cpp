// SPDX-License-Identifier: MIT
// On a screen of twice the density the program shows the pictures drawn at double size.
#include "app/picture_store.h"
#include "app/pictures.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace kids {
namespace {

TEST(SharpPictures, OnADoubleDensityScreenThePicturesComeAtDoubleSizeWithTheirLogicalSize) {
  qputenv("QT_SCALE_FACTOR", "2");
  int argc = 1;
  char name[] = "test_picture_store_sharp";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  ASSERT_GE(app.devicePixelRatio(), 1.5);
  PictureStore store;
  const QPixmap& background = store.pixmap(pictures::kBackground);
  EXPECT_EQ(background.devicePixelRatio(), 2.0);
  EXPECT_EQ(background.size(), QSize(1228, 912));
  EXPECT_EQ(background.deviceIndependentSize().toSize(), QSize(614, 456));
}

}  // namespace
}  // namespace kids
