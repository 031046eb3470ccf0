// SPDX-License-Identifier: MIT
// The races on the real main window (offscreen): keys through the window's focus, tiles by their pixels.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/main_window_view.h"
#include "competitions/leaderboard_store.h"
#include "competitions/leaderboard_window.h"
#include "competitions/name_entry_window.h"
#include "leaderboard_fixtures.h"

#include "support/shown_main_window.h"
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
  test::ShownMainWindow shown(rig.form);
  ASSERT_TRUE(shown.exposed);
  MainWindowView& view = shown.view;
  QWindow* window = view.windowHandle();

  // The canvas has the focus after start: the key goes to it and on to the window.
  ASSERT_EQ(QApplication::focusWidget(), view.canvas());
  QTest::keyClick(window, Qt::Key_B);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_b.wav"});
  QTest::keyClick(window, Qt::Key_C, Qt::ShiftModifier);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_c.wav"});

  // The sorting board hides the canvas: the window itself takes the keys.
  rig.form.model.hide(Canvas);
  view.sync();
  ASSERT_FALSE(view.canvas()->isVisible());
  QTest::keyClick(window, Qt::Key_D);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_d.wav"});

  // And once the canvas is back, the keys still arrive once each.
  rig.form.model.show(Canvas);
  view.sync();
  view.canvas()->setFocus();
  QTest::keyClick(window, Qt::Key_E);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_e.wav"});
}

/// The centre pixel of an element.
QPoint centreOf(const MainWindow& form, ElementId id) {
  const Rect& r = form.model.at(id).rect;
  return {(r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15};
}

TEST_F(RaceWindow, ASortingRacePlayedWithTheMouseRecordsTheWinner) {
  using namespace competitions;
  test::MediaRig rig;
  MainWindow& form = rig.form;
  Leaderboard slow;
  for (int rank = 0; rank < kRanks; ++rank) slow[static_cast<std::size_t>(rank)] = {"Kid", QString::number(10 * (rank + 1))};
  ASSERT_TRUE(writeLeaderboard(rig.dir.path(), *leaderboardKind(1), slow));

  // The name entry takes "Lili"; the leaderboard window that its closing opens records her.
  rig.windows.whileOpen.push_back([&](WindowId id) {
    ASSERT_EQ(id, WindowId::NameEntry);
    NameEntryWindow box = name_entry::open(form);
    name_entry::unlockBox(box);
    box.text = QStringLiteral("Lili");
    name_entry::close(form, box);
  });
  rig.windows.whileOpen.push_back([&](WindowId id) {
    ASSERT_EQ(id, WindowId::Leaderboard);
    leaderboard_window::open(form);
  });

  test::ShownMainWindow shown(form);
  ASSERT_TRUE(shown.exposed);
  MainWindowView& view = shown.view;

  QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {ToolbarButton, 5}));  // the sorting board
  ASSERT_TRUE(form.model.at(RaceTile, 0).visible);
  QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {ShuffleButton, 0}));  // shuffle and start
  ASSERT_TRUE(form.timers.enabled(TimerId::RaceClock));
  QTest::qWait(350);  // the real clock ticks a few tenths

  for (int k = 1; k <= 26; ++k) {
    QStringList texts;
    for (int i = 0; i < 26; ++i) texts << form.model.at(RaceTile, i).caption;
    const int at = static_cast<int>(texts.indexOf(QString::number(k)));
    ASSERT_GE(at, 0);
    QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {RaceTile, static_cast<std::int16_t>(at)}));
    ASSERT_EQ(form.state.sortProgress, k);
  }

  EXPECT_FALSE(form.timers.enabled(TimerId::RaceClock));
  EXPECT_EQ(rig.windows.opened, (std::vector<WindowId>{WindowId::NameEntry, WindowId::Leaderboard}));
  const std::int32_t clock = form.state.raceClock;
  ASSERT_GT(clock, 0);
  EXPECT_EQ(form.model.at(SortingClockDisplay).caption, QString::number(clock / 10.0) + QStringLiteral("秒"));
  const Leaderboard stored = readLeaderboard(rig.dir.path(), *leaderboardKind(1)).entries;
  EXPECT_EQ(stored[0], (LeaderboardEntry{"Lili", timeText(clock / 10.0)}));
  EXPECT_EQ(stored[1], slow[0]);
  EXPECT_EQ(stored[8], slow[7]);
}

TEST_F(RaceWindow, ATypingRaceTypedOnTheKeyboardOffersItsSeconds) {
  using namespace competitions;
  test::MediaRig rig;
  MainWindow& form = rig.form;
  Leaderboard slow;
  for (int rank = 0; rank < kRanks; ++rank) slow[static_cast<std::size_t>(rank)] = {"Kid", QString::number(100 * (rank + 1))};
  ASSERT_TRUE(writeLeaderboard(rig.dir.path(), *leaderboardKind(3), slow));

  test::ShownMainWindow shown(form);
  ASSERT_TRUE(shown.exposed);
  MainWindowView& view = shown.view;
  QWindow* window = view.windowHandle();

  QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {ToolbarButton, 4}));  // the typing race
  ASSERT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::TypingStart});
  ASSERT_TRUE(form.state.typingRaceOn);
  ASSERT_TRUE(form.timers.enabled(TimerId::TypingClock));
  view.canvas()->setFocus();

  for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
    if (key == Qt::Key_K) {
      QTest::keyClick(window, Qt::Key_L);                        // out of turn
      QTest::keyClick(window, Qt::Key_1, Qt::KeypadModifier);    // a keypad digit
      EXPECT_EQ(form.model.at(TypingClockDisplay).caption, "×");
      form.state.raceClock = 42;  // as if the clock had run 42 seconds
    }
    QTest::keyClick(window, static_cast<Qt::Key>(key), key % 2 ? Qt::ShiftModifier : Qt::NoModifier);
  }

  EXPECT_FALSE(form.state.typingRaceOn);
  EXPECT_FALSE(form.model.at(TypingClockDisplay).visible);
  EXPECT_EQ(form.state.leaderboard, 3);
  EXPECT_TRUE(form.state.raceQualified);
  EXPECT_GE(form.state.raceClock, 42);  // the real clock may tick once while the keys go in
  EXPECT_LE(form.state.raceClock, 43);
  EXPECT_EQ(rig.windows.opened, (std::vector<WindowId>{WindowId::TypingStart, WindowId::NameEntry}));
}

}  // namespace
}  // namespace kids
