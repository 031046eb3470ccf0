// SPDX-License-Identifier: MIT
// The typing race and the keys of the learning screens: ticks, crosses, the clock and the end.
#include "support/rig.h"

#include "competitions/leaderboard_store.h"
#include "competitions/typing_race.h"
#include "leaderboard_fixtures.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

/// A race as the toolbar leaves it once the typing-start window has closed.
void startRace(MainWindow& form) {
  // The clock starts at zero and its timer is enabled, so the first tick shows "1秒". expectedKey
  // 65 is the code of 'A', the first letter the race asks for.
  form.state.raceClock = 0;
  form.timers.setEnabled(TimerId::TypingClock, true);
  form.model.show(TypingClockDisplay);
  form.state.typingRaceOn = true;
  form.state.expectedKey = 65;
}

// The clock display carries both the tick or cross of the last key and the elapsed seconds, so
// both kinds of check read this one caption.
QString display(const MainWindow& form) { return form.model.at(TypingClockDisplay).caption; }

TEST(TypingRace, AWrongKeyOnlyShowsACross) {
  test::Rig rig;
  startRace(rig.form);
  rig.form.keyDown('A');
  EXPECT_EQ(display(rig.form), "√");
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_a.wav"});
  // 'A' counts as wrong here because the first right key already moved expectedKey on to 'B'. 98
  // is the keypad code for 2, not 'b'. Every one of these keys leaves the expected letter at 'B'.
  for (int key : {int{'C'}, int{'Z'}, int{'A'}, int{'1'}, 98 /* keypad 2 */}) {
    rig.form.keyDown(key);
    EXPECT_EQ(display(rig.form), "×") << key;
    EXPECT_EQ(rig.form.state.expectedKey, 'B') << key;
  }
  // Crosses play no sound and never change the current item.
  EXPECT_TRUE(rig.takeCues().isEmpty());
  EXPECT_EQ(rig.form.state.currentItem, 0);
}

TEST(TypingRace, EachRightLetterShowsItsCardOnTheCurrentLetterScreen) {
  test::Rig rig;
  // On screen 3, a right key also selects its letter. After 'A' and 'B' the item is 1, the large
  // caption reads "B" and each letter's recording plays.
  rig.form.state.screen = 3;
  startRace(rig.form);
  rig.form.keyDown('A');
  rig.form.keyDown('B');
  EXPECT_EQ(rig.form.model.at(LargeCaption).caption, "B");
  EXPECT_EQ(rig.form.state.currentItem, 1);
  EXPECT_EQ(rig.takeCues(), (QStringList{"/Alphabets/Basic_A.wav", "/Alphabets/Basic_B.wav"}));
}

TEST(TypingRace, TheClockCountsWholeSecondsInTheDisplay) {
  test::Rig rig;
  startRace(rig.form);
  rig.form.tick(TimerId::TypingClock);
  EXPECT_EQ(display(rig.form), "1秒");
  // Each tick adds one second and shows it as whole seconds: 56 becomes "57秒".
  rig.form.state.raceClock = 56;
  rig.form.tick(TimerId::TypingClock);
  EXPECT_EQ(display(rig.form), "57秒");
  // Once past 999999 the clock wraps to 0 instead of growing.
  rig.form.state.raceClock = 999999;
  rig.form.tick(TimerId::TypingClock);
  EXPECT_EQ(rig.form.state.raceClock, 0);
  EXPECT_EQ(display(rig.form), "0秒");
}

using competitions::Leaderboard;
using competitions::kRanks;

/// A typing leaderboard whose rank 9 stands at 90 seconds.
void installTypingBoard(const test::MediaRig& rig) {
  Leaderboard entries;
  // Each rank is ten seconds slower than the one before it (10, 20, 30 and so on), which puts rank
  // 9 at 90. Kind 3 is the typing board that the race end switches to.
  for (int rank = 0; rank < kRanks; ++rank) entries[static_cast<std::size_t>(rank)] = {"Kid", QString::number(10 * (rank + 1))};
  ASSERT_TRUE(competitions::writeLeaderboard(rig.dir.path(), *competitions::leaderboardKind(3), entries));
}

TEST(TypingRace, TwentySixRightKeysEndTheRaceAndOfferItsSeconds) {
  // 57 seconds beats the 90 held by rank 9, so it qualifies. 91 seconds does not.
  for (const std::int32_t seconds : {57, 91}) {
    test::MediaRig rig;
    installTypingBoard(rig);
    startRace(rig.form);
    rig.form.state.leaderboard = 1;
    for (int key = 'A'; key <= 'Z'; ++key) {
      // A wrong key partway through must not end or reset the race. The clock is then set by hand,
      // and the race takes the seconds on the clock when the 26th right key lands.
      if (key == 'M') {
        rig.form.keyDown('Q');  // a wrong key in between
        ASSERT_EQ(display(rig.form), "×");
        rig.form.state.raceClock = seconds;
      }
      // Nothing opens and no message appears before the final right key.
      ASSERT_TRUE(rig.windows.opened.empty() && rig.windows.messages.isEmpty()) << "ended early at " << key;
      rig.form.keyDown(key);
    }
    const MainWindowState& s = rig.form.state;
    EXPECT_FALSE(rig.form.model.at(TypingClockDisplay).visible);
    EXPECT_FALSE(s.typingRaceOn);
    EXPECT_EQ(s.expectedKey, 0);
    EXPECT_FALSE(rig.form.timers.enabled(TimerId::TypingClock));
    // The end switches to the typing board, even though the test set board 1.
    EXPECT_EQ(s.leaderboard, 3);
    EXPECT_EQ(s.raceClock, seconds);
    if (seconds <= 90) {
      EXPECT_TRUE(s.raceQualified);
      EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::NameEntry});
    } else {
      EXPECT_FALSE(s.raceQualified);
      EXPECT_EQ(rig.windows.messages, QStringList{"抱歉，你的成绩没有进入排行榜！"});
    }
    // Only the 26 right letters play a sound; the wrong 'Q' adds none.
    EXPECT_EQ(rig.sound.played.size(), 26) << "each right letter shows its card";
  }
}

// --- learning side, outside a race ----------------------------------------------------------

TEST(LearningKeys, DigitKeysPickTheNumbersOneToNineOnTheNumberScreen) {
  test::Rig rig;
  // On number screen 2, digit key '1' to '9' picks item key - '1'. For example, '7' picks item 6,
  // shows "7" and plays Han_7.
  rig.form.state.screen = 2;
  for (int key = '1'; key <= '9'; ++key) {
    rig.form.keyDown(key);
    EXPECT_EQ(rig.form.state.currentItem, key - '1');
    EXPECT_EQ(rig.form.model.at(LargeCaption).caption, QString(QChar(key)));
    EXPECT_EQ(rig.takeCues(), QStringList{QStringLiteral("/Numbers/Han_%1.wav").arg(key - '0')});
  }
  // '0' and letters pick nothing here, so the item stays at 8 from '9'.
  rig.form.keyDown('0');
  rig.form.keyDown('B');  // letters pick nothing on the number screen
  EXPECT_EQ(rig.form.state.currentItem, 8);
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

TEST(LearningKeys, KeypadDigitsPickNothing) {
  for (int mode : {1, 2, 3, 4}) {
    test::Rig rig;
    rig.form.state.screen = mode;
    rig.form.state.currentItem = 4;
    // Codes 96 to 105 are the keypad digits. They play nothing on screens 1 to 4, and on the
    // number screen they also leave the item alone.
    for (int key = 96; key <= 105; ++key) rig.form.keyDown(key);
    EXPECT_TRUE(rig.takeCues().isEmpty()) << "mode " << mode;
    if (mode == 2) EXPECT_EQ(rig.form.state.currentItem, 4);
  }
}

TEST(LearningKeys, ALetterKeyPicksItsLetterWhenNoRaceRuns) {
  test::Rig rig;
  // Screen 4 shows the capital and small letter together, so 'G' shows "Gg".
  rig.form.state.screen = 4;
  rig.form.model.at(TypingClockDisplay).caption = QStringLiteral("37秒");
  rig.form.keyDown('G');
  EXPECT_EQ(rig.form.model.at(LargeCaption).caption, "Gg");
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_G.wav"});
  // No race state moves, and the hidden display keeps its text for the next race.
  EXPECT_EQ(rig.form.state.expectedKey, 0);
  EXPECT_FALSE(rig.form.state.typingRaceOn);
  EXPECT_EQ(display(rig.form), "37秒");
}

TEST(LearningKeys, KeysBelowTheLettersPickNothing) {
  test::Rig rig;
  rig.form.state.currentItem = 3;
  // Enter (13), space (32) and the digits sit below 'A'. On this screen they neither select an
  // item nor play a sound.
  for (int key : {13, 32, int{'0'}, int{'5'}}) rig.form.keyDown(key);
  EXPECT_EQ(rig.form.state.currentItem, 3);
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

}  // namespace
}  // namespace kids
