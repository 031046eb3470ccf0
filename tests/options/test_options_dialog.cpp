// SPDX-License-Identifier: MIT
// The options window on the offscreen platform: its layout, its buttons and its two pictures.
#include "app/picture_store.h"
#include "options/options_dialog.h"
#include "support/rig.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kids::options {
namespace {

// Each test gets its own PictureStore and Rig; every dialog is built on the rig's form and these
// pictures.
class OptionsDialogTest : public test::WidgetTest {
 protected:
  PictureStore pictures;
  test::Rig rig;
};

// Centres of the close cross and of OK, given in the window's own units and converted by
// SmallWindow::pixels; the tests click the dialog's surface at these points rather than clicking a
// widget.
const QPoint kCross = competitions::SmallWindow::pixels({4560, 120, 360, 345}).center();
const QPoint kOk = competitions::SmallWindow::pixels({3600, 4800, 1110, 420}).center();

TEST_F(OptionsDialogTest, IsLaidOutFromTheStateWithRealButtons) {
  rig.form.state.letterVoice = 3;
  OptionsDialog dialog(rig.form, pictures, nullptr);
  EXPECT_EQ(dialog.size(), QSize(340, 369));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  // Options 1 and 2 stand for number voices 1 and 2, and options 3 to 6 for letter voices 1 to 4,
  // so letter voice 3 checks option 5.
  EXPECT_TRUE(dialog.option(2)->isChecked());  // Chinese numbers
  EXPECT_TRUE(dialog.option(5)->isChecked());  // "朗读汉字"
  EXPECT_EQ(dialog.option(4)->text(), "朗读英语单词");
  // The sample line's width follows the pen width, 10 at the start.
  EXPECT_EQ(dialog.line()->lineWidth(), 10);

  // The letter options sit inside a group box, reached as option 4's parent.
  auto* frame2 = qobject_cast<QGroupBox*>(dialog.option(4)->parentWidget());
  ASSERT_NE(frame2, nullptr);
  EXPECT_EQ(frame2->title(), "字母学习");
  EXPECT_EQ(frame2->geometry(), QRect(24, 112, 289, 81));
  EXPECT_EQ(dialog.option(4)->geometry(), QRect(144, 16, 113, 25));
  EXPECT_EQ(frame2->palette().color(QPalette::Window), QColor(175, 213, 174));
  EXPECT_EQ(dialog.command(1)->palette().color(QPalette::Button), QColor(175, 213, 174));
  EXPECT_EQ(dialog.command(1)->text(), "变粗");
  EXPECT_EQ(dialog.command(3)->text(), "敲字母");
}

TEST_F(OptionsDialogTest, WidthButtonsActAtOnceAndTheCrossKeepsTheVoices) {
  rig.form.state.penWidth = 14;
  OptionsDialog dialog(rig.form, pictures, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Widening from 14 reaches the widest, 15; a second press leaves it there and raises the
  // message.
  QTest::mouseClick(dialog.command(1), Qt::LeftButton);
  EXPECT_EQ(rig.form.state.penWidth, 15);
  EXPECT_EQ(dialog.line()->lineWidth(), 15);
  QTest::mouseClick(dialog.command(1), Qt::LeftButton);
  EXPECT_EQ(rig.windows.messages, QStringList{"已经是最宽了！"});
  QTest::mouseClick(dialog.command(2), Qt::LeftButton);
  EXPECT_EQ(dialog.line()->lineWidth(), 14);

  // These choices are dropped by the cross; only the pen width, which acted at once, survives.
  dialog.option(1)->click();
  dialog.option(6)->click();
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, kCross);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(rig.form.state.numberVoice, 2);
  EXPECT_EQ(rig.form.state.letterVoice, 1);
  EXPECT_EQ(rig.form.state.penWidth, 14);
}

TEST_F(OptionsDialogTest, OkWritesTheVoices) {
  OptionsDialog dialog(rig.form, pictures, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.option(1)->click();
  dialog.option(6)->click();
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, kOk);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(rig.form.state.numberVoice, 1);
  EXPECT_EQ(rig.form.state.letterVoice, 4);
}

TEST_F(OptionsDialogTest, LeaderboardButtonsOpenTheBoardOverTheWindow) {
  rig.form.state.raceClock = 99;
  OptionsDialog dialog(rig.form, pictures, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Command 4 is the leaderboard button that sets board 1; it resets raceClock and opens the board
  // while the options stay open.
  QTest::mouseClick(dialog.command(4), Qt::LeftButton);
  EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::Leaderboard});
  EXPECT_EQ(rig.form.state.leaderboard, 1);
  EXPECT_EQ(rig.form.state.raceClock, 0);
  EXPECT_TRUE(dialog.isVisible());
}

// Enter is OK wherever the focus is: no button of the window is its default, so Enter never
// widens the pen or opens a leaderboard.
TEST_F(OptionsDialogTest, EnterIsOkWhereverTheFocusIs) {
  // The focus on an option button, or on each push button of the window in turn.
  auto focusTarget = [](OptionsDialog& dialog, qsizetype t) -> QWidget* {
    // Target 0 is option 1, and each target t from 1 is push button t-1 in findChildren order.
    return t == 0 ? static_cast<QWidget*>(dialog.option(1)) : dialog.findChildren<QPushButton*>().at(t - 1);
  };
  // Counted on a throwaway dialog: option 1 plus every push button.
  const qsizetype targets = 1 + OptionsDialog(rig.form, pictures, nullptr).findChildren<QPushButton*>().size();
  // At least five push buttons besides the option must be there for the loop to cover them.
  ASSERT_GE(targets, 6);
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    for (qsizetype t = 0; t < targets; ++t) {
      // Reset on each round, because the previous round's OK wrote 1.
      rig.form.state.numberVoice = 2;
      OptionsDialog dialog(rig.form, pictures, nullptr);
      dialog.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      QWidget* target = focusTarget(dialog, t);
      SCOPED_TRACE(target->property("text").toString().toStdString());
      // Checking option 1 makes acceptance show up as numberVoice becoming 1.
      dialog.option(1)->setChecked(true);
      target->setFocus();
      QTest::keyClick(target, enter);
      // Still 10: Enter pressed neither widen nor narrow.
      EXPECT_EQ(rig.form.state.penWidth, 10);
      EXPECT_TRUE(rig.windows.opened.empty());
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(rig.form.state.numberVoice, 1);  // what OK writes
    }
  }
}

}  // namespace
}  // namespace kids::options
