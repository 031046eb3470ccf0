// SPDX-License-Identifier: MIT
// The toolbar: hover highlight, the cycle of learning screens, and the overlays its buttons open.
#include "support/rig.h"

#include "app/toolbar.h"

#include <gtest/gtest.h>

#include <optional>

namespace kids {
namespace {

using toolbar::pressToolbarButton;
using toolbar::hoverToolbarButton;

// Hit-tests the centre of element (g, i) and returns whatever lies on top there, so a covered
// element yields the one above it. The centre uses integer halves; for example, left 720 and width
// 101 give x 770.
std::optional<ElementId> hitAtCentre(const ElementModel& m, Group g, int i = 0) {
  const Rect& r = m.at(g, i).rect;
  return m.hitTest(r.left + r.width / 2, r.top + r.height / 2);
}

// Builds an ElementId, narrowing the index to the int16_t that the id holds.
ElementId id(Group g, int i = 0) { return {g, static_cast<std::int16_t>(i)}; }

// Counts the visible members of group g over indices 0 to lastIndex inclusive, skipping indices
// for which find returns null.
int visibleCount(const ElementModel& m, Group g) {
  int n = 0;
  for (int i = 0; i <= m.lastIndex(g); ++i)
    if (const Element* e = m.find(g, i); e && e->visible) ++n;
  return n;
}

/// Everything a screen consists of: which elements show, where, with what, in which order.
struct Snapshot {
  std::vector<bool> visible;
  std::vector<QString> captions;
  std::vector<QString> pictures;
  std::vector<Rect> rects;
  std::vector<int> stacking;
  // Copies the per-element fields in the order elements() yields them, plus the stacking order, so
  // two snapshots of one model line up element by element.
  explicit Snapshot(const ElementModel& m) : stacking(m.stackingOrder()) {
    for (const Element& e : m.elements()) {
      visible.push_back(e.visible);
      captions.push_back(e.caption);
      pictures.push_back(e.picture);
      rects.push_back(e.rect);
    }
  }
  // Defaulted member-wise equality: any change in visibility, caption, picture, rectangle or
  // stacking makes two snapshots differ.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// ---- Screen cycle -------------------------------------------------------------------------

struct ScreenCase {
  // The value state.screen must take after the press.
  int mode;
  Group board;            ///< board on top (TileHotspot = the background board, no board shown)
  // The expected caption of LargeCaption.
  const char* label1;
  const char* label2;     ///< nullptr: EnglishWord and ChineseWord hidden
  // The expected caption of ChineseWord; nullptr means it is hidden.
  const char* label3;
  const char* label14;    ///< nullptr: hidden
  ElementId canvasFrom;   ///< the element whose picture the canvas shows
  Group tileHotspot;      ///< what a click on the board's seventh tile reaches
};

/// The screens after each press of button 0, starting from start-up (small letters).
const ScreenCase kCycle[] = {
    {2, NumberBoard, "1", "One", "一", nullptr, id(NumberCard, 0), TileHotspot},
    {3, TileHotspot, "A", "Apple", "苹果", nullptr, id(LetterCard, 0), TileHotspot},
    {4, LetterPairBoard, "Aa", "Apple", "苹果", nullptr, id(LetterCard, 0), TileHotspot},
    {5, FinalsChart, "Aa", nullptr, nullptr, "啊ā(1声)", id(FinalPicture, 0), FinalHotspot},
    {0, InitialsChart, "Aa", nullptr, nullptr, "笔bǐ(3声)", id(InitialPicture, 0), InitialHotspot},
    {1, SmallLetterBoard, "a", "Apple", "苹果", nullptr, id(LetterCard, 0), TileHotspot},
};

// Two rounds through the table also check that the cycle wraps from small letters back to numbers.
TEST(Toolbar, ButtonZeroCyclesThroughTheSixScreens) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  for (int round = 0; round < 2; ++round) {
    for (const ScreenCase& c : kCycle) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", screen " << c.mode);
      // A current item set before each press must be reset to -1 by that press.
      rig.form.state.currentItem = 7;
      pressToolbarButton(rig.form, 0);
      EXPECT_EQ(rig.form.state.screen, c.mode);
      EXPECT_EQ(rig.form.state.currentItem, -1);
      // The screen's board shows; a board left from an earlier screen lies under it (pairs under a chart).
      for (Group board : {SmallLetterBoard, NumberBoard, LetterPairBoard, FinalsChart, InitialsChart}) {
        // The screen's own board must show, and any other board still shown must lie under it. On
        // the capitals screen, whose board is TileHotspot, the condition fails for any shown
        // board, so none may show.
        const bool shown = m.at(board).visible;
        if (board == c.board) EXPECT_TRUE(shown) << elementName(id(board)).toStdString();
        else if (shown)
          EXPECT_TRUE(c.board != TileHotspot && m.isAbove(id(c.board), id(board)))
              << elementName(id(board)).toStdString();
      }
      EXPECT_EQ(m.at(LargeCaption).caption, QString::fromUtf8(c.label1));
      EXPECT_EQ(m.at(EnglishWord).visible, c.label2 != nullptr);
      EXPECT_EQ(m.at(ChineseWord).visible, c.label3 != nullptr);
      if (c.label2) EXPECT_EQ(m.at(EnglishWord).caption, QString::fromUtf8(c.label2));
      if (c.label3) EXPECT_EQ(m.at(ChineseWord).caption, QString::fromUtf8(c.label3));
      EXPECT_EQ(m.at(PinyinExample).visible, c.label14 != nullptr);
      if (c.label14) EXPECT_EQ(m.at(PinyinExample).caption, QString::fromUtf8(c.label14));
      EXPECT_TRUE(m.at(Canvas).visible);
      // The canvas shows the same picture as the screen's first card, or its first chart picture.
      EXPECT_EQ(m.at(Canvas).picture, m.at(c.canvasFrom).picture);
      // The seventh tile of the screen's hotspot group is reachable at its centre, not covered by
      // a board left behind.
      EXPECT_EQ(hitAtCentre(m, c.tileHotspot, 6), id(c.tileHotspot, 6));
      // Switching screens cues no sound.
      EXPECT_TRUE(rig.takeCues().isEmpty());
    }
  }
}

TEST(Toolbar, PinyinScreensPutTheirFirstCardOverTheLargeCaption) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  // From start-up, screen 1, four presses go through 2, 3, 4 and 5: the finals screen.
  for (int i = 0; i < 4; ++i) pressToolbarButton(rig.form, 0);
  ASSERT_EQ(rig.form.state.screen, 5);
  EXPECT_TRUE(m.at(FinalPicture, 0).visible);
  EXPECT_TRUE(m.at(FinalCard, 0).visible);
  EXPECT_TRUE(m.isAbove(id(FinalCard, 0), id(LargeCaption)));
  // All 24 finals hotspots show on the finals screen.
  EXPECT_EQ(visibleCount(m, FinalHotspot), 24);

  pressToolbarButton(rig.form, 0);
  ASSERT_EQ(rig.form.state.screen, 0);
  EXPECT_FALSE(m.at(FinalPicture, 0).visible);
  EXPECT_FALSE(m.at(FinalCard, 0).visible);
  EXPECT_TRUE(m.at(InitialPicture, 0).visible);
  EXPECT_TRUE(m.at(InitialCard, 0).visible);
  // The initials picture and card sit at fixed positions on one row, the card 3850 units right of
  // the picture (4570 - 720).
  EXPECT_EQ(m.at(InitialPicture, 0).rect.left, 720);
  EXPECT_EQ(m.at(InitialPicture, 0).rect.top, 1120);
  EXPECT_EQ(m.at(InitialCard, 0).rect.left, 4570);
  EXPECT_EQ(m.at(InitialCard, 0).rect.top, 1120);
  EXPECT_TRUE(m.isAbove(id(InitialCard, 0), id(FinalCard, 0)));
  // 23 initials hotspots show, one fewer than the finals.
  EXPECT_EQ(visibleCount(m, InitialHotspot), 23);
  // The finals hotspots stay, covered by the initials chart.
  EXPECT_EQ(visibleCount(m, FinalHotspot), 24);
  // Near the right edge of finals hotspot 22, 300 units down, a hit finds the initials chart. The
  // finals hotspots, though still visible, are therefore covered there.
  const Rect& wide = m.at(FinalHotspot, 22).rect;
  EXPECT_EQ(m.hitTest(wide.left + wide.width - 20, wide.top + 300), id(InitialsChart));

  // Leaving the pinyin screens for small letters hides every pinyin hotspot, picture and card.
  pressToolbarButton(rig.form, 0);
  EXPECT_EQ(visibleCount(m, FinalHotspot) + visibleCount(m, InitialHotspot) + visibleCount(m, InitialPicture) +
                visibleCount(m, InitialCard) + visibleCount(m, FinalPicture) + visibleCount(m, FinalCard),
            0);
}

TEST(Toolbar, ButtonZeroClearsRacesAndOverlaysButNotTheOtherTimers) {
  test::Rig rig;
  MainWindow& form = rig.form;
  const ElementModel& m = form.model;
  // Button 5 sets screen 5, so the next press of button 0 must wrap to 0.
  pressToolbarButton(form, 5);  // sorting board
  pressToolbarButton(form, 2);  // help index over it
  form.model.show(SumPanel);
  form.model.show(LargeSum);
  form.model.show(TypingClockDisplay);
  form.model.at(TypingClockDisplay).caption = QStringLiteral("12秒");
  // Four timers are started; of them, the press must stop the typing clock alone.
  form.timers.setEnabled(TimerId::RaceClock, true);
  form.timers.setEnabled(TimerId::Presentation, true);
  form.timers.setEnabled(TimerId::TypingClock, true);
  form.timers.setEnabled(TimerId::TargetCue, true);
  // Race state is set here so the press can be seen to reset it.
  form.state.typingRaceOn = true;
  form.state.expectedKey = 70;
  form.state.raceClock = 99;

  pressToolbarButton(form, 0);
  EXPECT_EQ(form.state.screen, 0);  // the sorting board had set 5
  for (Group g : {RaceTile, HelpTopicLit, HelpTopicSensor})
    EXPECT_EQ(visibleCount(m, g), 0) << elementName(id(g)).toStdString();
  for (Group g : {SortingClockDisplay, RaceBoard, StripCover, ShuffleButton, SetLeftArrow, SetRightArrow,
                  RaceLeaderboardButton, HelpIndex, TypingClockDisplay, SumPanel, LargeSum})
    EXPECT_FALSE(m.at(g).visible) << elementName(id(g)).toStdString();
  EXPECT_TRUE(m.at(Canvas).visible);
  // The typing clock's caption is cleared, not just hidden.
  EXPECT_TRUE(m.at(TypingClockDisplay).caption.isEmpty());
  EXPECT_FALSE(form.timers.enabled(TimerId::TypingClock));
  EXPECT_TRUE(form.timers.enabled(TimerId::RaceClock));
  EXPECT_TRUE(form.timers.enabled(TimerId::Presentation));
  EXPECT_TRUE(form.timers.enabled(TimerId::TargetCue));
  EXPECT_FALSE(form.state.typingRaceOn);
  EXPECT_EQ(form.state.expectedKey, 0);
  EXPECT_EQ(form.state.raceClock, 0);
}

TEST(Toolbar, CapitalScreenShowsTheFirstCardAndHidesTheSum) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  // One press reaches numbers. The sum and card 25 put on top there must not carry over to the
  // capitals screen.
  pressToolbarButton(rig.form, 0);
  m.show(SmallSum);
  m.at(SmallSum).caption = QStringLiteral("2+3=5");
  m.show(LetterCard, 25);
  m.bringToFront(LetterCard, 25);
  pressToolbarButton(rig.form, 0);
  ASSERT_EQ(rig.form.state.screen, 3);
  EXPECT_TRUE(m.at(LetterCard, 0).visible);
  // Card 0 is brought above card 25 even though 25 was in front.
  EXPECT_TRUE(m.isAbove(id(LetterCard, 0), id(LetterCard, 25)));
  EXPECT_FALSE(m.at(SmallSum).visible);
  // The sum's caption is cleared along with its visibility.
  EXPECT_TRUE(m.at(SmallSum).caption.isEmpty());
}

// ---- Hover --------------------------------------------------------------------------------

TEST(Toolbar, HoverLightsOneButtonAndKeepsItLit) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  EXPECT_EQ(visibleCount(m, ToolbarLit), 0);
  // Buttons are hovered in mixed order. Each hover lights that button and turns the previous one
  // off.
  for (int i : {3, 5, 0, 1}) {
    const auto under = hitAtCentre(m, ToolbarButton, i);
    ASSERT_EQ(under, id(ToolbarButton, i));
    rig.form.mouseMove(*under, MouseButton::None, 100, 100);  // through the router, as the window does
    EXPECT_TRUE(m.at(ToolbarLit, i).visible);
    EXPECT_EQ(visibleCount(m, ToolbarLit), 1);
  }
  // Off the toolbar, onto a tile: button 1 stays lit.
  rig.form.mouseMove(id(TileHotspot, 4), MouseButton::None, 10, 10);
  EXPECT_TRUE(m.at(ToolbarLit, 1).visible);
  // Calling hoverToolbarButton with index 6 directly still leaves exactly one button lit.
  hoverToolbarButton(rig.form, 6);
  EXPECT_EQ(visibleCount(m, ToolbarLit), 1);
}

// ---- Common first step, options, close ----------------------------------------------------

TEST(Toolbar, EveryButtonFirstLeavesAnOpenHelpPage) {
  // A fresh rig for each of the six buttons, so one press cannot affect the next case.
  for (int button = 0; button < 6; ++button) {
    test::Rig rig;
    ElementModel& m = rig.form.model;
    // An open help page with its back arrow, put up by hand.
    m.show(HelpTopicPage, 6);
    m.show(BackArrowSensor);
    m.show(BackArrowLit);
    pressToolbarButton(rig.form, static_cast<std::int16_t>(button));
    EXPECT_EQ(visibleCount(m, HelpTopicPage), 0) << "button " << button;
    EXPECT_FALSE(m.at(BackArrowSensor).visible) << "button " << button;
    EXPECT_FALSE(m.at(BackArrowLit).visible) << "button " << button;
  }
}

TEST(Toolbar, OptionsStopTheTypingRaceButKeepItsTimeAndTheScreen) {
  test::Rig rig;
  MainWindow& form = rig.form;
  form.state.raceClock = 17;
  form.state.typingRaceOn = true;
  form.state.expectedKey = 68;
  form.timers.setEnabled(TimerId::TypingClock, true);
  form.model.show(TypingClockDisplay);
  bool stoppedWhileOpen = false;
  // Runs while the options window is open and records whether the typing clock was already stopped
  // at that moment.
  rig.windows.whileOpen.push_back([&](WindowId) { stoppedWhileOpen = !form.timers.enabled(TimerId::TypingClock); });
  pressToolbarButton(form, 1);
  EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::Options});
  EXPECT_TRUE(stoppedWhileOpen);
  EXPECT_FALSE(form.model.at(TypingClockDisplay).visible);
  EXPECT_FALSE(form.state.typingRaceOn);
  EXPECT_EQ(form.state.expectedKey, 0);
  // The race time 17 is kept even though the race is ended and its expected key cleared.
  EXPECT_EQ(form.state.raceClock, 17);
  EXPECT_EQ(form.state.screen, 1);
}

TEST(Toolbar, CloseEndsTheProgramEvenDuringARace) {
  test::Rig rig;
  // Button 5 opens the sorting board and its race, and closing must still go through.
  pressToolbarButton(rig.form, 5);
  EXPECT_FALSE(rig.windows.closed);
  pressToolbarButton(rig.form, 3);
  EXPECT_TRUE(rig.windows.closed);
}

// ---- Typing race (button 4) ---------------------------------------------------------------

TEST(Toolbar, TypingRaceIsRefusedOffTheLetterScreens) {
  // zeroClicks presses of button 0 from start-up pick the screen: 1 gives numbers, 4 finals and 5
  // initials. The sorting board is reached with button 5 instead.
  struct Case { const char* name; int zeroClicks; bool sortingBoard; };
  for (const Case& c : {Case{"numbers", 1, false}, Case{"finals", 4, false}, Case{"initials", 5, false},
                        Case{"sorting board", 0, true}}) {
    SCOPED_TRACE(c.name);
    test::Rig rig;
    for (int i = 0; i < c.zeroClicks; ++i) pressToolbarButton(rig.form, 0);
    if (c.sortingBoard) pressToolbarButton(rig.form, 5);
    // A running race clock and its time, which the refusal must leave as they are.
    rig.form.timers.setEnabled(TimerId::RaceClock, true);
    rig.form.state.raceClock = 42;
    // A model snapshot and a state copy are taken before the press, so the refusal can be shown to
    // change nothing.
    const Snapshot before(rig.form.model);
    const MainWindowState state = rig.form.state;
    pressToolbarButton(rig.form, 4);
    // The refusal is a message; no start window opens.
    EXPECT_EQ(rig.windows.messages, QStringList{"此比赛只针对字母！"});
    EXPECT_TRUE(rig.windows.opened.empty());
    EXPECT_TRUE(Snapshot(rig.form.model) == before);
    EXPECT_EQ(rig.form.state.raceClock, state.raceClock);
    EXPECT_EQ(rig.form.state.screen, state.screen);
    EXPECT_FALSE(rig.form.state.typingRaceOn);
    EXPECT_TRUE(rig.form.timers.enabled(TimerId::RaceClock));
    EXPECT_FALSE(rig.form.timers.enabled(TimerId::TypingClock));
  }
}

TEST(Toolbar, TypingRaceStartsItsClockOnlyAfterTheStartWindowCloses) {
  // Zero, two and three presses of button 0 give screens 1, 3 and 4.
  for (int zeroClicks : {0, 2, 3}) {  // small letters, capitals, pairs
    SCOPED_TRACE(testing::Message() << "screen after " << zeroClicks << " steps");
    test::Rig rig;
    MainWindow& form = rig.form;
    for (int i = 0; i < zeroClicks; ++i) pressToolbarButton(form, 0);
    const int mode = form.state.screen;
    form.state.currentItem = 4;
    // The help index is open and a race clock is running, so the race start must clear both.
    pressToolbarButton(form, 2);  // help index open
    form.model.at(TypingClockDisplay).caption = QStringLiteral("8秒");
    form.timers.setEnabled(TimerId::RaceClock, true);  // a sorting race left running
    form.state.raceClock = 55;
    bool quietWhileOpen = false;
    // Checked while the start window is open: no clock runs, the race is off, its time is 0 and
    // the typing clock display is hidden.
    rig.windows.whileOpen.push_back([&](WindowId) {
      quietWhileOpen = !form.timers.enabled(TimerId::RaceClock) && !form.timers.enabled(TimerId::TypingClock) &&
                       !form.state.typingRaceOn && form.state.raceClock == 0 &&
                       !form.model.at(TypingClockDisplay).visible;
    });
    pressToolbarButton(form, 4);
    const ElementModel& m = form.model;
    EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::TypingStart});
    EXPECT_TRUE(rig.windows.messages.isEmpty());
    EXPECT_TRUE(quietWhileOpen);
    // After the window closes, the typing clock runs and the race expects key code 65, the A key.
    EXPECT_TRUE(form.timers.enabled(TimerId::TypingClock));
    EXPECT_FALSE(form.timers.enabled(TimerId::RaceClock));
    EXPECT_TRUE(m.at(TypingClockDisplay).visible);
    EXPECT_EQ(m.at(TypingClockDisplay).caption, "8秒");  // until the clock's first tick
    EXPECT_TRUE(form.state.typingRaceOn);
    EXPECT_EQ(form.state.expectedKey, 65);
    // The screen and the current item are kept through the race start.
    EXPECT_EQ(form.state.screen, mode);
    EXPECT_EQ(form.state.currentItem, 4);
    // The small letter board shows whichever letter screen was current, and the number and pair
    // boards are hidden.
    EXPECT_TRUE(m.at(SmallLetterBoard).visible);
    EXPECT_FALSE(m.at(NumberBoard).visible);
    EXPECT_FALSE(m.at(LetterPairBoard).visible);
    EXPECT_TRUE(m.at(Canvas).visible);
    for (Group g : {RaceBoard, StripCover, ShuffleButton, SetLeftArrow, SetRightArrow, RaceLeaderboardButton, HelpIndex,
                    SortingClockDisplay})
      EXPECT_FALSE(m.at(g).visible) << elementName(id(g)).toStdString();
    for (Group g : {HelpTopicLit, HelpTopicSensor, RaceTile}) EXPECT_EQ(visibleCount(m, g), 0);
    // Letter tile 2 is reachable at its centre once the overlays are gone.
    EXPECT_EQ(hitAtCentre(m, TileHotspot, 2), id(TileHotspot, 2));
  }
}

// ---- Sorting board (button 5) -------------------------------------------------------------

TEST(Toolbar, SortingBoardLiesOverTheScreenWithTheToolbarAboveIt) {
  test::Rig rig;
  MainWindow& form = rig.form;
  const ElementModel& m = form.model;
  // Values set beforehand that the sorting board must keep: a tile caption, the clock caption and
  // race time 34.
  form.model.at(RaceTile, 3).caption = QStringLiteral("D");
  form.model.at(SortingClockDisplay).caption = QStringLiteral("3.4秒");
  // A presentation button shown beforehand, which the board hides.
  form.model.show(PresentationButton, 2);
  form.state.raceClock = 34;
  // A typing race running, which the board stops.
  form.state.typingRaceOn = true;
  form.timers.setEnabled(TimerId::TypingClock, true);
  pressToolbarButton(form, 2);  // from the help index

  pressToolbarButton(form, 5);
  // The board sets leaderboard 1 and screen 5 and keeps the race time.
  EXPECT_EQ(form.state.leaderboard, 1);
  EXPECT_EQ(form.state.screen, 5);
  EXPECT_EQ(form.state.raceClock, 34);
  EXPECT_FALSE(form.state.typingRaceOn);
  EXPECT_FALSE(form.timers.enabled(TimerId::TypingClock));
  EXPECT_FALSE(form.timers.enabled(TimerId::RaceClock));
  EXPECT_FALSE(m.at(Canvas).visible);
  EXPECT_FALSE(m.at(HelpIndex).visible);
  EXPECT_EQ(visibleCount(m, HelpTopicSensor), 0);
  EXPECT_EQ(visibleCount(m, PresentationButton), 0);
  for (Group g :
       {RaceBoard, StripCover, ShuffleButton, SetLeftArrow, SetRightArrow, RaceLeaderboardButton, SortingClockDisplay})
    EXPECT_TRUE(m.at(g).visible);
  // All 26 race tiles show, and the caption set on tile 3 is unchanged.
  EXPECT_EQ(visibleCount(m, RaceTile), 26);
  EXPECT_EQ(m.at(RaceTile, 3).caption, "D");
  EXPECT_EQ(m.at(SortingClockDisplay).caption, "3.4秒");

  // Order, bottom to top: StripCover, RaceBoard, ShuffleButton .. RaceLeaderboardButton, the toolbar,
  // RaceTile(0..25), SortingClockDisplay.
  const ElementId order[] = {id(StripCover),         id(RaceBoard),     id(ShuffleButton),
                             id(SetLeftArrow),       id(SetRightArrow), id(RaceLeaderboardButton),
                             id(ToolbarFace, 0),     id(ToolbarLit, 0), id(ToolbarButton, 0),
                             id(ToolbarButton, 5),   id(RaceTile, 0),   id(RaceTile, 25),
                             id(SortingClockDisplay)};
  // Each listed element must lie above the one before it, which checks the whole bottom-to-top
  // chain.
  for (std::size_t i = 1; i < std::size(order); ++i)
    EXPECT_TRUE(m.isAbove(order[i], order[i - 1])) << elementName(order[i]).toStdString();
  // All six toolbar buttons stay reachable over the board.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(hitAtCentre(m, ToolbarButton, i), id(ToolbarButton, i));
  EXPECT_EQ(hitAtCentre(m, RaceTile, 12), id(RaceTile, 12));
  EXPECT_EQ(hitAtCentre(m, SetLeftArrow), id(SetLeftArrow));
  EXPECT_EQ(hitAtCentre(m, RaceLeaderboardButton), id(RaceLeaderboardButton));
  EXPECT_EQ(hitAtCentre(m, TileHotspot, 27), id(RaceBoard));  // the letter tiles lie under the board
}

// ---- Help index (button 2) ----------------------------------------------------------------

TEST(Toolbar, HelpIndexLiesOnTheContentAreaUnderTheToolbar) {
  test::Rig rig;
  MainWindow& form = rig.form;
  const ElementModel& m = form.model;
  for (int i = 0; i < 4; ++i) pressToolbarButton(form, 0);  // finals screen
  // A typing race in progress, which opening the help index must end.
  form.timers.setEnabled(TimerId::TypingClock, true);
  form.state.typingRaceOn = true;
  form.state.expectedKey = 75;
  form.model.show(TypingClockDisplay);

  pressToolbarButton(form, 2);
  // The help index leaves the screen at 5, the finals screen.
  EXPECT_EQ(form.state.screen, 5);
  EXPECT_FALSE(form.timers.enabled(TimerId::TypingClock));
  EXPECT_FALSE(m.at(TypingClockDisplay).visible);
  EXPECT_FALSE(form.state.typingRaceOn);
  EXPECT_EQ(form.state.expectedKey, 0);
  // The index's top-left corner sits at a fixed position, 720 across and 695 down.
  EXPECT_EQ(m.at(HelpIndex).rect.left, 720);
  EXPECT_EQ(m.at(HelpIndex).rect.top, 695);
  EXPECT_TRUE(m.at(HelpIndex).visible);
  EXPECT_FALSE(m.at(Canvas).visible);
  EXPECT_TRUE(m.at(StripCover).visible);
  EXPECT_EQ(visibleCount(m, HelpTopicLit), 0);
  // Six sensors show: indices 0 to 4 and 7, the ones checked below.
  EXPECT_EQ(visibleCount(m, HelpTopicSensor), 6);
  for (int i : {0, 1, 2, 3, 4, 7}) {
    // Each sensor lies above its lit image and is what a hit at its centre finds.
    EXPECT_TRUE(m.isAbove(id(HelpTopicSensor, i), id(HelpTopicLit, i)));
    EXPECT_EQ(hitAtCentre(m, HelpTopicSensor, i), id(HelpTopicSensor, i));
  }
  // The lit images lie above the index picture itself.
  EXPECT_TRUE(m.isAbove(id(HelpTopicLit, 0), id(HelpIndex)));
  // The finals chart stays under the index, so a hit on a finals hotspot finds the index.
  EXPECT_EQ(hitAtCentre(m, FinalHotspot, 0), id(HelpIndex));  // the chart lies under the index
  // The toolbar above the strip cover; the cover, not brought forward, stays under the pinyin caption.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(m.isAbove(id(ToolbarButton, i), id(StripCover)));
    EXPECT_TRUE(m.isAbove(id(ToolbarFace, i), id(StripCover)));
    EXPECT_EQ(hitAtCentre(m, ToolbarButton, i), id(ToolbarButton, i));
  }
  // The pinyin caption stays above the strip cover and can still be hit.
  EXPECT_TRUE(m.isAbove(id(PinyinExample), id(StripCover)));
  EXPECT_TRUE(m.isAbove(id(StripCover), id(EnglishWord)));
  EXPECT_EQ(hitAtCentre(m, PinyinExample), id(PinyinExample));
}

}  // namespace
}  // namespace kids
