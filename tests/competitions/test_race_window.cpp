// SPDX-License-Identifier: MIT
// The races on the real main window (offscreen): keys through the window's focus, tiles by their pixels.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/form1_view.h"
#include "app/picture_store.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace kids {
namespace {

int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};

class RaceWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = new QApplication(argc, argv); }
  static QApplication* app_;
};
QApplication* RaceWindow::app_ = nullptr;

TEST_F(RaceWindow, EveryKeyReachesTheHandlerOnceWhereverTheFocusIs) {
  test::Rig rig;
  PictureStore pictures;
  Form1View view(rig.form, pictures);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QWindow* window = view.windowHandle();

  // The canvas has the focus after start: the key goes to it and on to the window.
  ASSERT_EQ(QApplication::focusWidget(), view.canvas());
  QTest::keyClick(window, Qt::Key_B);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_b.wav"});
  QTest::keyClick(window, Qt::Key_C, Qt::ShiftModifier);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_c.wav"});

  // The sorting board hides the canvas: the window itself takes the keys.
  rig.form.model.hide(Picture1);
  view.sync();
  ASSERT_FALSE(view.canvas()->isVisible());
  QTest::keyClick(window, Qt::Key_D);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_d.wav"});

  // And once the canvas is back, the keys still arrive once each.
  rig.form.model.show(Picture1);
  view.sync();
  view.canvas()->setFocus();
  QTest::keyClick(window, Qt::Key_E);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_e.wav"});
}

}  // namespace
}  // namespace kids
