// SPDX-License-Identifier: MIT
// The real main window (offscreen): a click on a tile's pixel reaches the tile handler.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/form1_view.h"
#include "app/picture_store.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kids {
namespace {

class Form1Window : public test::WidgetTest {};

TEST_F(Form1Window, IsBorderlessFixedAndAsLargeAsTheClientArea) {
  test::Rig rig;
  PictureStore pictures;
  Form1View view(rig.form, pictures);
  EXPECT_EQ(view.size(), QSize(612, 455));
  EXPECT_EQ(view.minimumSize(), view.maximumSize());
  EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(view.canvas()->geometry(), QRect(48, 75, 260, 175));
}

TEST_F(Form1Window, ClickOnATilePixelSpeaksThatLetter) {
  test::Rig rig;
  PictureStore pictures;
  Form1View view(rig.form, pictures);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  // Tile C, Image1(2): (2360, 3850, 615, 615) twips, its centre at pixel (178, 277).
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(178, 277));
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_c.wav"});
  EXPECT_EQ(rig.form.model.at(Label1).caption, "c");
  EXPECT_EQ(rig.form.model.at(Label2).caption, "Cow");

  // A press on one tile released over another is no click.
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(178, 277));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(60, 277));
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

}  // namespace
}  // namespace kids
