// SPDX-License-Identifier: MIT
// The canvas tells a click from a stroke: pressing and releasing in place speaks the sentence,
// drawing does not.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/main_window_view.h"
#include "app/picture_store.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <gtest/gtest.h>

namespace kids {
namespace {

class CanvasClick : public test::WidgetTest {
 protected:
  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, view_.canvas()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view_.canvas(), &event);
  }
  /// A left-button gesture on the canvas: press at the first point, move through the others,
  /// release at the last.
  void gesture(std::initializer_list<QPointF> path) {
    const QPointF* points = path.begin();
    send(QEvent::MouseButtonPress, points[0], Qt::LeftButton, Qt::LeftButton);
    for (const QPointF& p : path) send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, *(path.end() - 1), Qt::LeftButton, Qt::NoButton);
  }

  test::Rig rig_;
  PictureStore pictures_;
  MainWindowView view_{rig_.form, pictures_};
};

const QStringList kSentence{"/Alphabets/Sentence_A.wav"};

TEST_F(CanvasClick, PressAndReleaseInPlaceSpeaksTheSentence) {
  gesture({{100, 80}});
  EXPECT_EQ(rig_.takeCues(), kSentence);
}

TEST_F(CanvasClick, AHandThatShakesAFewPixelsStillClicks) {
  const int slack = QGuiApplication::styleHints()->startDragDistance();
  ASSERT_GE(slack, 2);
  gesture({{100, 80}, {101, 81}, {100, 80 + slack / 2.0}});
  EXPECT_EQ(rig_.takeCues(), kSentence);
}

TEST_F(CanvasClick, AStrokeIsNoClick) {
  gesture({{100, 80}, {120, 85}, {160, 90}});
  EXPECT_TRUE(rig_.takeCues().isEmpty());
}

TEST_F(CanvasClick, AStrokeThatReturnsToItsStartIsNoClick) {
  gesture({{100, 80}, {140, 80}, {140, 120}, {100, 80}});
  EXPECT_TRUE(rig_.takeCues().isEmpty());
}

TEST_F(CanvasClick, TheNextClickAfterAStrokeSpeaksAgain) {
  gesture({{100, 80}, {160, 90}});
  gesture({{50, 50}});
  EXPECT_EQ(rig_.takeCues(), kSentence);
}

TEST_F(CanvasClick, ReleaseOutsideTheCanvasIsNoClick) {
  gesture({{250, 80}, {262, 80}});
  EXPECT_TRUE(rig_.takeCues().isEmpty());
}

}  // namespace
}  // namespace kids
