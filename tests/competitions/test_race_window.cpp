// SPDX-License-Identifier: MIT
// The races on the real main window (offscreen): keys through the window's focus, tiles by their pixels.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/form1_view.h"
#include "app/picture_store.h"
#include "competitions/leaderboard_store.h"
#include "competitions/leaderboard_window.h"
#include "competitions/name_entry_window.h"
#include "leaderboard_fixtures.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace kids {
namespace {

class RaceWindow : public test::WidgetTest {};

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

/// The centre pixel of an element.
QPoint centreOf(const Form1& form, ElementId id) {
  const Rect& r = form.model.at(id).rect;
  return {(r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15};
}

TEST_F(RaceWindow, ASortingRacePlayedWithTheMouseRecordsTheWinner) {
  using namespace competitions;
  test::MediaRig rig;
  Form1& form = rig.form;
  Leaderboard slow;
  for (int rank = 0; rank < kRanks; ++rank) slow[static_cast<std::size_t>(rank)] = {"Kid", QString::number(10 * (rank + 1))};
  ASSERT_TRUE(writeLeaderboard(rig.dir.path(), *leaderboardKind(1), slow));

  // The name entry takes "Lili"; the leaderboard window that its closing opens records her.
  rig.windows.whileOpen.push_back([&](FormId id) {
    ASSERT_EQ(id, FormId::NameEntry);
    NameEntryWindow box = form3::Form_Load(form);
    form3::Text1_Click(box);
    box.text = QStringLiteral("Lili");
    form3::Form_Unload(form, box);
  });
  rig.windows.whileOpen.push_back([&](FormId id) {
    ASSERT_EQ(id, FormId::Leaderboard);
    form2::Form_Load(form);
  });

  PictureStore pictures;
  Form1View view(form, pictures);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {Image23, 5}));  // the sorting board
  ASSERT_TRUE(form.model.at(Label7, 0).visible);
  QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {Image12, 0}));  // shuffle and start
  ASSERT_TRUE(form.timers.enabled(TimerId::Timer1));
  QTest::qWait(350);  // the real clock ticks a few tenths

  for (int k = 1; k <= 26; ++k) {
    QStringList texts;
    for (int i = 0; i < 26; ++i) texts << form.model.at(Label7, i).caption;
    const int at = static_cast<int>(texts.indexOf(QString::number(k)));
    ASSERT_GE(at, 0);
    QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {Label7, static_cast<std::int16_t>(at)}));
    ASSERT_EQ(form.state.SortProgress, k);
  }

  EXPECT_FALSE(form.timers.enabled(TimerId::Timer1));
  EXPECT_EQ(rig.windows.opened, (std::vector<FormId>{FormId::NameEntry, FormId::Leaderboard}));
  const std::int32_t clock = form.state.gameTime;
  ASSERT_GT(clock, 0);
  EXPECT_EQ(form.model.at(Label9).caption, QString::number(clock / 10.0) + QStringLiteral("秒"));
  const Leaderboard stored = readLeaderboard(rig.dir.path(), *leaderboardKind(1)).entries;
  EXPECT_EQ(stored[0], (LeaderboardEntry{"Lili", timeText(clock / 10.0)}));
  EXPECT_EQ(stored[1], slow[0]);
  EXPECT_EQ(stored[8], slow[7]);
}

TEST_F(RaceWindow, ATypingRaceTypedOnTheKeyboardOffersItsSeconds) {
  using namespace competitions;
  test::MediaRig rig;
  Form1& form = rig.form;
  Leaderboard slow;
  for (int rank = 0; rank < kRanks; ++rank) slow[static_cast<std::size_t>(rank)] = {"Kid", QString::number(100 * (rank + 1))};
  ASSERT_TRUE(writeLeaderboard(rig.dir.path(), *leaderboardKind(3), slow));

  PictureStore pictures;
  Form1View view(form, pictures);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QWindow* window = view.windowHandle();

  QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {Image23, 4}));  // the typing race
  ASSERT_EQ(rig.windows.opened, std::vector<FormId>{FormId::TypingStart});
  ASSERT_TRUE(form.state.key_Game);
  ASSERT_TRUE(form.timers.enabled(TimerId::Timer3));
  view.canvas()->setFocus();

  for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
    if (key == Qt::Key_K) {
      QTest::keyClick(window, Qt::Key_L);                        // out of turn
      QTest::keyClick(window, Qt::Key_1, Qt::KeypadModifier);    // a keypad digit
      EXPECT_EQ(form.model.at(Label10).caption, "×");
      form.state.gameTime = 42;  // as if the clock had run 42 seconds
    }
    QTest::keyClick(window, static_cast<Qt::Key>(key), key % 2 ? Qt::ShiftModifier : Qt::NoModifier);
  }

  EXPECT_FALSE(form.state.key_Game);
  EXPECT_FALSE(form.model.at(Label10).visible);
  EXPECT_EQ(form.state.WhichGame, 3);
  EXPECT_TRUE(form.state.gameWin);
  EXPECT_GE(form.state.gameTime, 42);  // the real clock may tick once while the keys go in
  EXPECT_LE(form.state.gameTime, 43);
  EXPECT_EQ(rig.windows.opened, (std::vector<FormId>{FormId::TypingStart, FormId::NameEntry}));
}

}  // namespace
}  // namespace kids
