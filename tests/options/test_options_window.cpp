// SPDX-License-Identifier: MIT
// The options window's rules: pen width bounds, OK against the cross, the leaderboard buttons.
#include "options/options_window.h"
#include "support/rig.h"

#include <gtest/gtest.h>

namespace kids::options {
namespace {

// The pen starts at 10; each widen adds 1 up to 15, and a press at 15 keeps the width and shows
// one message.
TEST(PenWidth, FivePressesFromTheStartReachTheWidestAndTheSixthSaysSo) {
  test::Rig rig;
  OptionsWindow window = openWindow(rig.form);
  EXPECT_EQ(window.lineWidth, 10);
  for (int i = 0; i < 5; ++i) widenPen(rig.form, window);
  EXPECT_EQ(rig.form.state.penWidth, 15);
  EXPECT_EQ(window.lineWidth, 15);
  EXPECT_TRUE(rig.windows.messages.isEmpty());
  widenPen(rig.form, window);
  EXPECT_EQ(rig.form.state.penWidth, 15);
  EXPECT_EQ(rig.windows.messages, QStringList{"已经是最宽了！"});
}

// Narrowing from 10 takes nine steps to reach 1, the thinnest width.
TEST(PenWidth, NinePressesFromTheStartReachTheThinnestAndTheTenthSaysSo) {
  test::Rig rig;
  OptionsWindow window = openWindow(rig.form);
  for (int i = 0; i < 9; ++i) narrowPen(rig.form, window);
  EXPECT_EQ(rig.form.state.penWidth, 1);
  EXPECT_EQ(window.lineWidth, 1);
  EXPECT_TRUE(rig.windows.messages.isEmpty());
  narrowPen(rig.form, window);
  EXPECT_EQ(rig.form.state.penWidth, 1);
  EXPECT_EQ(rig.windows.messages, QStringList{"已经是最细了！"});
}

TEST(Voices, OnlyOkWritesThemBackAndReopeningShowsThem) {
  test::Rig rig;
  // The window copies the voices from the state; edits to its fields stay in the window.
  OptionsWindow window = openWindow(rig.form);
  EXPECT_EQ(window.numberVoice, 2);
  EXPECT_EQ(window.letterVoice, 1);
  window.numberVoice = 1;
  window.letterVoice = 4;
  widenPen(rig.form, window);  // the width acts at once, cross or not
  // Closed by the cross: nothing is called for the voices.
  EXPECT_EQ(rig.form.state.numberVoice, 2);
  EXPECT_EQ(rig.form.state.letterVoice, 1);
  EXPECT_EQ(rig.form.state.penWidth, 11);
  // A new window reads the state again, so the unapplied letter voice 4 is gone.
  EXPECT_EQ(openWindow(rig.form).letterVoice, 1);

  // applyVoices copies both voices from the window into the state.
  applyVoices(rig.form, window);
  EXPECT_EQ(rig.form.state.numberVoice, 1);
  EXPECT_EQ(rig.form.state.letterVoice, 4);
  const OptionsWindow reopened = openWindow(rig.form);
  EXPECT_EQ(reopened.numberVoice, 1);
  EXPECT_EQ(reopened.letterVoice, 4);
  // The width that widenPen wrote earlier is read back as well.
  EXPECT_EQ(reopened.lineWidth, 11);
}

TEST(Voices, AnUnknownLetterVoiceSelectsTheFirstOption) {
  test::Rig rig;
  // Values outside the options, letter voice 7 and number voice 5, both fall back to 1.
  rig.form.state.letterVoice = 7;
  rig.form.state.numberVoice = 5;
  const OptionsWindow window = openWindow(rig.form);
  EXPECT_EQ(window.letterVoice, 1);
  EXPECT_EQ(window.numberVoice, 1);
}

TEST(LeaderboardButtons, ShowTheirBoardOnlyToLook) {
  struct Case {
    void (*click)(MainWindow&);
    int leaderboard;
  };
  for (const Case c :
       {Case{showTypingLeaderboard, 3}, Case{showNumberSortingLeaderboard, 1}, Case{showLetterSortingLeaderboard, 2}}) {
    test::Rig rig;
    rig.form.state.raceClock = 234;
    int clockSeen = -1;
    // Runs while the board is open and records the clock at that moment; a -1 left in clockSeen
    // would mean it never ran.
    rig.windows.whileOpen.push_back([&](WindowId) { clockSeen = rig.form.state.raceClock; });
    c.click(rig.form);
    EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::Leaderboard});
    // The clock was already reset to 0 before the board opened.
    EXPECT_EQ(clockSeen, 0);
    EXPECT_EQ(rig.form.state.leaderboard, c.leaderboard);
  }
  // The captions are checked in kLeaderboardButtons order, the same order as the three cases
  // above.
  EXPECT_EQ(kLeaderboardButtons[0].caption, "敲字母");
  EXPECT_EQ(kLeaderboardButtons[1].caption, "数字排序");
  EXPECT_EQ(kLeaderboardButtons[2].caption, "字母排序");
}

}  // namespace
}  // namespace kids::options
