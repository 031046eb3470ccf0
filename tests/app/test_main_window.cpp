// SPDX-License-Identifier: MIT
// The real main window (offscreen): a click on a tile's pixel reaches the tile handler.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/main_window_view.h"
#include "app/picture_store.h"
#include "app/recording_mode.h"

#include "support/shown_main_window.h"
#include "support/widget_test.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kids {
namespace {

class MainWindowWidget : public test::WidgetTest {};

TEST_F(MainWindowWidget, IsBorderlessFixedAndAsLargeAsTheClientArea) {
  test::Rig rig;
  PictureStore pictures;
  MainWindowView view(rig.form, pictures);
  EXPECT_EQ(view.size(), QSize(612, 455));
  EXPECT_EQ(view.minimumSize(), view.maximumSize());
  EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(view.canvas()->geometry(), QRect(48, 75, 260, 175));
}

TEST_F(MainWindowWidget, ClickOnATilePixelSpeaksThatLetter) {
  test::Rig rig;
  test::ShownMainWindow shown(rig.form);
  ASSERT_TRUE(shown.exposed);
  MainWindowView& view = shown.view;

  // Tile C, TileHotspot(2): (2360, 3850, 615, 615) twips, its centre at pixel (178, 277).
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(178, 277));
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_c.wav"});
  EXPECT_EQ(rig.form.model.at(LargeCaption).caption, "c");
  EXPECT_EQ(rig.form.model.at(EnglishWord).caption, "Cow");

  // A press on one tile released over another is no click.
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(178, 277));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(60, 277));
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

TEST_F(MainWindowWidget, InRecordingModeTheRightButtonTheCanvasAndTheBannerReachTheirRules) {
  test::Rig rig;
  test::ScriptedInput microphone;
  rig.form.setSoundInput(&microphone);
  recording::enter(rig.form);
  test::ShownMainWindow shown(rig.form);
  ASSERT_TRUE(shown.exposed);
  MainWindowView& view = shown.view;

  QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(178, 277));  // tile c: its prepared voice back
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_c.wav"});
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(178, 277));   // tile c: a take starts
  EXPECT_EQ(rig.form.recorder.soundName(), "/Alphabets/Basic_c.wav");
  QTest::mouseClick(view.canvas(), Qt::LeftButton, {}, QPoint(20, 20));  // a press anywhere ends it
  EXPECT_FALSE(rig.form.recorder.taking());
  EXPECT_EQ(microphone.stops, 1);

  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(300, 433));   // the banner's text: nothing
  EXPECT_TRUE(rig.windows.questions.isEmpty());
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(550, 433));   // "全部恢复原声" asks first
  EXPECT_EQ(rig.windows.questions.size(), 1);
}

}  // namespace
}  // namespace kids
