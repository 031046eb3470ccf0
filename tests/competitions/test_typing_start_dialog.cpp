// SPDX-License-Identifier: MIT
// The typing-start window (offscreen): its size, the lit start button, and the ways it closes.
#include "app/picture_store.h"
#include "competitions/typing_start_dialog.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kids {
namespace {

using competitions::TypingStartDialog;

class TypingStart : public test::WidgetTest {
 protected:
  PictureStore pictures;
};

// The start area (2040, 2950, 2415, 495) twips is pixels 136..296 x 197..229.
const QPoint kOnStart(216, 213);
const QPoint kOffStart(60, 60);

TEST_F(TypingStart, IsABorderlessCardCentredOverTheMainWindow) {
  QWidget main;
  main.setGeometry(100, 80, 612, 455);
  TypingStartDialog dialog(pictures, &main);
  EXPECT_EQ(dialog.size(), QSize(420, 250));
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.frameGeometry().center(), main.frameGeometry().center());
}

TEST_F(TypingStart, TheStartButtonLightsOnlyUnderThePointer) {
  TypingStartDialog dialog(pictures, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(dialog.startLit());
  QTest::mouseMove(&dialog, kOnStart);
  EXPECT_TRUE(dialog.startLit());
  QTest::mouseMove(&dialog, QPoint(135, 213));  // just left of the area, over the lit picture
  EXPECT_FALSE(dialog.startLit());
  QTest::mouseMove(&dialog, QPoint(296, 229));  // its last pixel
  EXPECT_TRUE(dialog.startLit());
  QTest::mouseMove(&dialog, kOffStart);
  EXPECT_FALSE(dialog.startLit());
}

TEST_F(TypingStart, EnterOrAClickOnStartClosesIt) {
  for (int way = 0; way < 3; ++way) {
    TypingStartDialog dialog(pictures, nullptr);
    QTimer::singleShot(0, &dialog, [&] {
      if (way == 0) QTest::keyClick(&dialog, Qt::Key_Return);
      if (way == 1) QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
      if (way == 2) {
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, kOffStart);
        EXPECT_TRUE(dialog.isVisible()) << "a click beside the button leaves it open";
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, kOnStart);
      }
    });
    QTimer::singleShot(3000, &dialog, &QDialog::reject);  // a window that will not close fails, not hangs
    EXPECT_EQ(dialog.exec(), QDialog::Accepted) << "way " << way;
  }
}

}  // namespace
}  // namespace kids
