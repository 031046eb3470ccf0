// SPDX-License-Identifier: MIT
// The leaderboard and name-entry windows on the offscreen platform: size, texts, Enter and
// the click areas.
#include "app/element_painter.h"
#include "app/picture_store.h"
#include "competitions/leaderboard_dialog.h"
#include "competitions/name_entry_dialog.h"
#include "leaderboard_fixtures.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kids::competitions {
namespace {

// Every test here builds its dialogs against this one picture store, kept in the fixture so that
// it outlives each dialog that uses it.
class SmallWindows : public test::WidgetTest {
 protected:
  PictureStore pictures;
};

/// The centre of a twips rectangle, in window pixels.
QPoint centreOf(const Rect& twips) { return SmallWindow::pixels(twips).center(); }

// Leaderboard 1 is shown over game1.ini holding the standard fixture; indexes are zero-based, so
// rankCaption(2) is the third rank and entry(5) is the sixth, 悦悦 with the time text 23.50 exactly
// as the file has it.
TEST_F(SmallWindows, LeaderboardShowsTheBoardAndClosesOnEnter) {
  test::MediaRig rig;
  ASSERT_TRUE(rig.install("standard.ini", "game1.ini"));
  rig.form.state.leaderboard = 1;
  LeaderboardDialog dialog(rig.form, pictures, nullptr);
  // Sizes and geometries are in window pixels, which is what SmallWindow::pixels gives from twips.
  EXPECT_EQ(dialog.size(), QSize(340, 369));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.title()->text(), "列数字游戏排行榜");
  EXPECT_EQ(dialog.rankCaption(2)->text(), "第三名");
  EXPECT_EQ(dialog.entry(5)->text(), "悦悦 用时23.50秒");
  // The rank colours are checked on one entry and one caption only; the other ranks are not
  // checked.
  EXPECT_EQ(dialog.entry(2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(dialog.rankCaption(3)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(dialog.entry(0)->geometry(), QRect(104, 56, 209, 25));

  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  // Showing and closing the board only reads the file: game1.ini is still byte for byte the
  // fixture.
  EXPECT_EQ(rig.bytes("game1.ini"), test::fixtureBytes("standard.ini"));
}

// No file is installed for board 3, so the dialog opens over an empty media folder.
TEST_F(SmallWindows, LeaderboardClosesOnItsCrossOnly) {
  test::MediaRig rig;
  rig.form.state.leaderboard = 3;
  LeaderboardDialog dialog(rig.form, pictures, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(170, 20));  // the title: nothing
  EXPECT_TRUE(dialog.isVisible());
  // The cross is given as a twips rectangle and clicked at its centre in pixels, the same
  // conversion the dialog uses.
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, centreOf({4560, 120, 360, 345}));
  EXPECT_FALSE(dialog.isVisible());
}

// The name box first shows the race clock as text, so a raceClock of 234 reads "234".
TEST_F(SmallWindows, NameEntryShowsTheClockUntilClickedThenTakesAName) {
  test::MediaRig rig;
  rig.form.state.raceClock = 234;
  NameEntryDialog dialog(rig.form, pictures, nullptr);
  EXPECT_EQ(dialog.size(), QSize(340, 149));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dialog.invitation()->text(), "恭喜进入排行榜 请输入你的姓名");
  QLineEdit* box = dialog.nameBox();
  EXPECT_EQ(box->text(), "234");
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->geometry(), QRect(20, 48, 217, 81));

  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClicks(box, "x");
  EXPECT_EQ(box->text(), "234");  // read-only until clicked
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(box->isReadOnly());
  // Selecting all first makes the typed name replace the clock text instead of adding to it.
  box->selectAll();
  QTest::keyClicks(box, "Tom Li");
  // No window may open while the name is being typed; the leaderboard opens only on confirming.
  EXPECT_TRUE(rig.windows.opened.empty());
  QTest::keyClick(box, Qt::Key_Return);

  EXPECT_FALSE(dialog.isVisible());
  // The stored name has passed through safePlayerName, which turns the space into "·".
  EXPECT_EQ(rig.form.state.winnerName, "Tom·Li");
  EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::Leaderboard});  // once, not twice
}

// Both ways of leaving, the padlock click and Escape, store the untouched box text "57" and open
// the leaderboard once.
TEST_F(SmallWindows, NameEntryConfirmsOnThePadlockAndRecordsTheBoxWhenClosedOtherwise) {
  for (const bool padlock : {true, false}) {
    test::MediaRig rig;
    rig.form.state.raceClock = 57;
    NameEntryDialog dialog(rig.form, pictures, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    if (padlock) QTest::mouseClick(&dialog, Qt::LeftButton, {}, centreOf({3600, 720, 1215, 1215}));
    else QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rig.form.state.winnerName, "57");
    EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::Leaderboard});
  }
}

}  // namespace
}  // namespace kids::competitions
