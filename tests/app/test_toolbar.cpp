// SPDX-License-Identifier: MIT
// The toolbar: hover highlight, the cycle of learning screens, and the overlays its buttons open.
#include "support/rig.h"

#include "app/toolbar.h"

#include <gtest/gtest.h>

#include <optional>

namespace kids {
namespace {

using toolbar::Image23_Click;
using toolbar::Image23_MouseMove;

std::optional<ElementId> hitAtCentre(const ElementModel& m, Group g, int i = 0) {
  const Rect& r = m.at(g, i).rect;
  return m.hitTest(r.left + r.width / 2, r.top + r.height / 2);
}

ElementId id(Group g, int i = 0) { return {g, static_cast<std::int16_t>(i)}; }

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
  explicit Snapshot(const ElementModel& m) : stacking(m.stackingOrder()) {
    for (const Element& e : m.elements()) {
      visible.push_back(e.visible);
      captions.push_back(e.caption);
      pictures.push_back(e.picture);
      rects.push_back(e.rect);
    }
  }
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// ---- Screen cycle -------------------------------------------------------------------------

struct ScreenCase {
  int mode;
  Group board;            ///< board on top (Image1 = the background board, no board shown)
  const char* label1;
  const char* label2;     ///< nullptr: Label2 and Label3 hidden
  const char* label3;
  const char* label14;    ///< nullptr: hidden
  ElementId canvasFrom;   ///< the element whose picture the canvas shows
  Group tileHotspot;      ///< what a click on the board's seventh tile reaches
};

/// The screens after each press of button 0, starting from start-up (small letters).
const ScreenCase kCycle[] = {
    {2, Image4, "1", "One", "一", nullptr, id(Image6, 0), Image1},
    {3, Image1, "A", "Apple", "苹果", nullptr, id(Image2, 0), Image1},
    {4, Image7, "Aa", "Apple", "苹果", nullptr, id(Image2, 0), Image1},
    {5, Image24, "Aa", nullptr, nullptr, "啊ā(1声)", id(Image21, 0), Image25},
    {0, Image26, "Aa", nullptr, nullptr, "笔bǐ(3声)", id(Image28, 0), Image27},
    {1, Image3, "a", "Apple", "苹果", nullptr, id(Image2, 0), Image1},
};

TEST(Toolbar, ButtonZeroCyclesThroughTheSixScreens) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  for (int round = 0; round < 2; ++round) {
    for (const ScreenCase& c : kCycle) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", screen " << c.mode);
      rig.form.state.CurrentItem = 7;
      Image23_Click(rig.form, 0);
      EXPECT_EQ(rig.form.state.ContentMode, c.mode);
      EXPECT_EQ(rig.form.state.CurrentItem, -1);
      // The screen's board shows; a board left from an earlier screen lies under it (pairs under a chart).
      for (Group board : {Image3, Image4, Image7, Image24, Image26}) {
        const bool shown = m.at(board).visible;
        if (board == c.board) EXPECT_TRUE(shown) << elementName(id(board)).toStdString();
        else if (shown) EXPECT_TRUE(c.board != Image1 && m.isAbove(id(c.board), id(board))) << elementName(id(board)).toStdString();
      }
      EXPECT_EQ(m.at(Label1).caption, QString::fromUtf8(c.label1));
      EXPECT_EQ(m.at(Label2).visible, c.label2 != nullptr);
      EXPECT_EQ(m.at(Label3).visible, c.label3 != nullptr);
      if (c.label2) EXPECT_EQ(m.at(Label2).caption, QString::fromUtf8(c.label2));
      if (c.label3) EXPECT_EQ(m.at(Label3).caption, QString::fromUtf8(c.label3));
      EXPECT_EQ(m.at(Label14).visible, c.label14 != nullptr);
      if (c.label14) EXPECT_EQ(m.at(Label14).caption, QString::fromUtf8(c.label14));
      EXPECT_TRUE(m.at(Picture1).visible);
      EXPECT_EQ(m.at(Picture1).picture, m.at(c.canvasFrom).picture);
      EXPECT_EQ(hitAtCentre(m, c.tileHotspot, 6), id(c.tileHotspot, 6));
      EXPECT_TRUE(rig.takeCues().isEmpty());
    }
  }
}

TEST(Toolbar, PinyinScreensPutTheirFirstCardOverTheLargeCaption) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  for (int i = 0; i < 4; ++i) Image23_Click(rig.form, 0);
  ASSERT_EQ(rig.form.state.ContentMode, 5);
  EXPECT_TRUE(m.at(Image21, 0).visible);
  EXPECT_TRUE(m.at(Image22, 0).visible);
  EXPECT_TRUE(m.isAbove(id(Image22, 0), id(Label1)));
  EXPECT_EQ(visibleCount(m, Image25), 24);

  Image23_Click(rig.form, 0);
  ASSERT_EQ(rig.form.state.ContentMode, 0);
  EXPECT_FALSE(m.at(Image21, 0).visible);
  EXPECT_FALSE(m.at(Image22, 0).visible);
  EXPECT_TRUE(m.at(Image28, 0).visible);
  EXPECT_TRUE(m.at(Image29, 0).visible);
  EXPECT_EQ(m.at(Image28, 0).rect.left, 720);
  EXPECT_EQ(m.at(Image28, 0).rect.top, 1120);
  EXPECT_EQ(m.at(Image29, 0).rect.left, 4570);
  EXPECT_EQ(m.at(Image29, 0).rect.top, 1120);
  EXPECT_TRUE(m.isAbove(id(Image29, 0), id(Image22, 0)));
  EXPECT_EQ(visibleCount(m, Image27), 23);
  // The finals hotspots stay, covered by the initials chart.
  EXPECT_EQ(visibleCount(m, Image25), 24);
  const Rect& wide = m.at(Image25, 22).rect;
  EXPECT_EQ(m.hitTest(wide.left + wide.width - 20, wide.top + 300), id(Image26));

  Image23_Click(rig.form, 0);
  EXPECT_EQ(visibleCount(m, Image25) + visibleCount(m, Image27) + visibleCount(m, Image28) +
                visibleCount(m, Image29) + visibleCount(m, Image21) + visibleCount(m, Image22),
            0);
}

TEST(Toolbar, ButtonZeroClearsRacesAndOverlaysButNotTheOtherTimers) {
  test::Rig rig;
  Form1& form = rig.form;
  const ElementModel& m = form.model;
  Image23_Click(form, 5);  // sorting board
  Image23_Click(form, 2);  // help index over it
  form.model.show(Label4);
  form.model.show(Label5);
  form.model.show(Label10);
  form.model.at(Label10).caption = QStringLiteral("12秒");
  form.timers.setEnabled(TimerId::Timer1, true);
  form.timers.setEnabled(TimerId::Timer2, true);
  form.timers.setEnabled(TimerId::Timer3, true);
  form.timers.setEnabled(TimerId::Timer4, true);
  form.state.key_Game = true;
  form.state.key_ABC = 70;
  form.state.gameTime = 99;

  Image23_Click(form, 0);
  EXPECT_EQ(form.state.ContentMode, 0);  // the sorting board had set 5
  for (Group g : {Label7, Image17, Label12})
    EXPECT_EQ(visibleCount(m, g), 0) << elementName(id(g)).toStdString();
  for (Group g : {Label9, Image10, Image11, Image12, Image13, Image14, Image15, Image16, Label10, Label4, Label5})
    EXPECT_FALSE(m.at(g).visible) << elementName(id(g)).toStdString();
  EXPECT_TRUE(m.at(Picture1).visible);
  EXPECT_TRUE(m.at(Label10).caption.isEmpty());
  EXPECT_FALSE(form.timers.enabled(TimerId::Timer3));
  EXPECT_TRUE(form.timers.enabled(TimerId::Timer1));
  EXPECT_TRUE(form.timers.enabled(TimerId::Timer2));
  EXPECT_TRUE(form.timers.enabled(TimerId::Timer4));
  EXPECT_FALSE(form.state.key_Game);
  EXPECT_EQ(form.state.key_ABC, 0);
  EXPECT_EQ(form.state.gameTime, 0);
}

TEST(Toolbar, CapitalScreenShowsTheFirstCardAndHidesTheSum) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  Image23_Click(rig.form, 0);
  m.show(Label6);
  m.at(Label6).caption = QStringLiteral("2+3=5");
  m.show(Image2, 25);
  m.bringToFront(Image2, 25);
  Image23_Click(rig.form, 0);
  ASSERT_EQ(rig.form.state.ContentMode, 3);
  EXPECT_TRUE(m.at(Image2, 0).visible);
  EXPECT_TRUE(m.isAbove(id(Image2, 0), id(Image2, 25)));
  EXPECT_FALSE(m.at(Label6).visible);
  EXPECT_TRUE(m.at(Label6).caption.isEmpty());
}

// ---- Hover --------------------------------------------------------------------------------

TEST(Toolbar, HoverLightsOneButtonAndKeepsItLit) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  EXPECT_EQ(visibleCount(m, Image19), 0);
  for (int i : {3, 5, 0, 1}) {
    const auto under = hitAtCentre(m, Image23, i);
    ASSERT_EQ(under, id(Image23, i));
    rig.form.mouseMove(*under, MouseButton::None, 100, 100);  // through the router, as the window does
    EXPECT_TRUE(m.at(Image19, i).visible);
    EXPECT_EQ(visibleCount(m, Image19), 1);
  }
  // Off the toolbar, onto a tile: button 1 stays lit.
  rig.form.mouseMove(id(Image1, 4), MouseButton::None, 10, 10);
  EXPECT_TRUE(m.at(Image19, 1).visible);
  Image23_MouseMove(rig.form, 6);
  EXPECT_EQ(visibleCount(m, Image19), 1);
}

// ---- Common first step, options, close ----------------------------------------------------

TEST(Toolbar, EveryButtonFirstLeavesAnOpenHelpPage) {
  for (int button = 0; button < 6; ++button) {
    test::Rig rig;
    ElementModel& m = rig.form.model;
    m.show(Image18, 6);
    m.show(Label13);
    m.show(Image20);
    Image23_Click(rig.form, static_cast<std::int16_t>(button));
    EXPECT_EQ(visibleCount(m, Image18), 0) << "button " << button;
    EXPECT_FALSE(m.at(Label13).visible) << "button " << button;
    EXPECT_FALSE(m.at(Image20).visible) << "button " << button;
  }
}

TEST(Toolbar, OptionsStopTheTypingRaceButKeepItsTimeAndTheScreen) {
  test::Rig rig;
  Form1& form = rig.form;
  form.state.gameTime = 17;
  form.state.key_Game = true;
  form.state.key_ABC = 68;
  form.timers.setEnabled(TimerId::Timer3, true);
  form.model.show(Label10);
  bool stoppedWhileOpen = false;
  rig.windows.whileOpen.push_back([&](FormId) { stoppedWhileOpen = !form.timers.enabled(TimerId::Timer3); });
  Image23_Click(form, 1);
  EXPECT_EQ(rig.windows.opened, std::vector<FormId>{FormId::Options});
  EXPECT_TRUE(stoppedWhileOpen);
  EXPECT_FALSE(form.model.at(Label10).visible);
  EXPECT_FALSE(form.state.key_Game);
  EXPECT_EQ(form.state.key_ABC, 0);
  EXPECT_EQ(form.state.gameTime, 17);
  EXPECT_EQ(form.state.ContentMode, 1);
}

TEST(Toolbar, CloseEndsTheProgramEvenDuringARace) {
  test::Rig rig;
  Image23_Click(rig.form, 5);
  EXPECT_FALSE(rig.windows.closed);
  Image23_Click(rig.form, 3);
  EXPECT_TRUE(rig.windows.closed);
}

// ---- Typing race (button 4) ---------------------------------------------------------------

TEST(Toolbar, TypingRaceIsRefusedOffTheLetterScreens) {
  struct Case { const char* name; int zeroClicks; bool sortingBoard; };
  for (const Case& c : {Case{"numbers", 1, false}, Case{"finals", 4, false}, Case{"initials", 5, false},
                        Case{"sorting board", 0, true}}) {
    SCOPED_TRACE(c.name);
    test::Rig rig;
    for (int i = 0; i < c.zeroClicks; ++i) Image23_Click(rig.form, 0);
    if (c.sortingBoard) Image23_Click(rig.form, 5);
    rig.form.timers.setEnabled(TimerId::Timer1, true);
    rig.form.state.gameTime = 42;
    const Snapshot before(rig.form.model);
    const Form1State state = rig.form.state;
    Image23_Click(rig.form, 4);
    EXPECT_EQ(rig.windows.messages, QStringList{"此比赛只针对字母！"});
    EXPECT_TRUE(rig.windows.opened.empty());
    EXPECT_TRUE(Snapshot(rig.form.model) == before);
    EXPECT_EQ(rig.form.state.gameTime, state.gameTime);
    EXPECT_EQ(rig.form.state.ContentMode, state.ContentMode);
    EXPECT_FALSE(rig.form.state.key_Game);
    EXPECT_TRUE(rig.form.timers.enabled(TimerId::Timer1));
    EXPECT_FALSE(rig.form.timers.enabled(TimerId::Timer3));
  }
}

TEST(Toolbar, TypingRaceStartsItsClockOnlyAfterTheStartWindowCloses) {
  for (int zeroClicks : {0, 2, 3}) {  // small letters, capitals, pairs
    SCOPED_TRACE(testing::Message() << "screen after " << zeroClicks << " steps");
    test::Rig rig;
    Form1& form = rig.form;
    for (int i = 0; i < zeroClicks; ++i) Image23_Click(form, 0);
    const int mode = form.state.ContentMode;
    form.state.CurrentItem = 4;
    Image23_Click(form, 2);  // help index open
    form.model.at(Label10).caption = QStringLiteral("8秒");
    form.timers.setEnabled(TimerId::Timer1, true);  // a sorting race left running
    form.state.gameTime = 55;
    bool quietWhileOpen = false;
    rig.windows.whileOpen.push_back([&](FormId) {
      quietWhileOpen = !form.timers.enabled(TimerId::Timer1) && !form.timers.enabled(TimerId::Timer3) &&
                       !form.state.key_Game && form.state.gameTime == 0 && !form.model.at(Label10).visible;
    });
    Image23_Click(form, 4);
    const ElementModel& m = form.model;
    EXPECT_EQ(rig.windows.opened, std::vector<FormId>{FormId::TypingStart});
    EXPECT_TRUE(rig.windows.messages.isEmpty());
    EXPECT_TRUE(quietWhileOpen);
    EXPECT_TRUE(form.timers.enabled(TimerId::Timer3));
    EXPECT_FALSE(form.timers.enabled(TimerId::Timer1));
    EXPECT_TRUE(m.at(Label10).visible);
    EXPECT_EQ(m.at(Label10).caption, "8秒");  // until the clock's first tick
    EXPECT_TRUE(form.state.key_Game);
    EXPECT_EQ(form.state.key_ABC, 65);
    EXPECT_EQ(form.state.ContentMode, mode);
    EXPECT_EQ(form.state.CurrentItem, 4);
    EXPECT_TRUE(m.at(Image3).visible);
    EXPECT_FALSE(m.at(Image4).visible);
    EXPECT_FALSE(m.at(Image7).visible);
    EXPECT_TRUE(m.at(Picture1).visible);
    for (Group g : {Image10, Image11, Image12, Image13, Image14, Image15, Image16, Label9})
      EXPECT_FALSE(m.at(g).visible) << elementName(id(g)).toStdString();
    for (Group g : {Image17, Label12, Label7}) EXPECT_EQ(visibleCount(m, g), 0);
    EXPECT_EQ(hitAtCentre(m, Image1, 2), id(Image1, 2));
  }
}

// ---- Sorting board (button 5) -------------------------------------------------------------

TEST(Toolbar, SortingBoardLiesOverTheScreenWithTheToolbarAboveIt) {
  test::Rig rig;
  Form1& form = rig.form;
  const ElementModel& m = form.model;
  form.model.at(Label7, 3).caption = QStringLiteral("D");
  form.model.at(Label9).caption = QStringLiteral("3.4秒");
  form.model.show(Image9, 2);
  form.state.gameTime = 34;
  form.state.key_Game = true;
  form.timers.setEnabled(TimerId::Timer3, true);
  Image23_Click(form, 2);  // from the help index

  Image23_Click(form, 5);
  EXPECT_EQ(form.state.WhichGame, 1);
  EXPECT_EQ(form.state.ContentMode, 5);
  EXPECT_EQ(form.state.gameTime, 34);
  EXPECT_FALSE(form.state.key_Game);
  EXPECT_FALSE(form.timers.enabled(TimerId::Timer3));
  EXPECT_FALSE(form.timers.enabled(TimerId::Timer1));
  EXPECT_FALSE(m.at(Picture1).visible);
  EXPECT_FALSE(m.at(Image16).visible);
  EXPECT_EQ(visibleCount(m, Label12), 0);
  EXPECT_EQ(visibleCount(m, Image9), 0);
  for (Group g : {Image10, Image11, Image12, Image13, Image14, Image15, Label9}) EXPECT_TRUE(m.at(g).visible);
  EXPECT_EQ(visibleCount(m, Label7), 26);
  EXPECT_EQ(m.at(Label7, 3).caption, "D");
  EXPECT_EQ(m.at(Label9).caption, "3.4秒");

  // Order, bottom to top: Image11, Image10, Image12 .. Image15, the toolbar, Label7(0..25), Label9.
  const ElementId order[] = {id(Image11), id(Image10), id(Image12), id(Image13), id(Image14), id(Image15),
                             id(Image5, 0), id(Image19, 0), id(Image23, 0), id(Image23, 5),
                             id(Label7, 0), id(Label7, 25), id(Label9)};
  for (std::size_t i = 1; i < std::size(order); ++i)
    EXPECT_TRUE(m.isAbove(order[i], order[i - 1])) << elementName(order[i]).toStdString();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(hitAtCentre(m, Image23, i), id(Image23, i));
  EXPECT_EQ(hitAtCentre(m, Label7, 12), id(Label7, 12));
  EXPECT_EQ(hitAtCentre(m, Image13), id(Image13));
  EXPECT_EQ(hitAtCentre(m, Image15), id(Image15));
  EXPECT_EQ(hitAtCentre(m, Image1, 27), id(Image10));  // the letter tiles lie under the board
}

// ---- Help index (button 2) ----------------------------------------------------------------

TEST(Toolbar, HelpIndexLiesOnTheContentAreaUnderTheToolbar) {
  test::Rig rig;
  Form1& form = rig.form;
  const ElementModel& m = form.model;
  for (int i = 0; i < 4; ++i) Image23_Click(form, 0);  // finals screen
  form.timers.setEnabled(TimerId::Timer3, true);
  form.state.key_Game = true;
  form.state.key_ABC = 75;
  form.model.show(Label10);

  Image23_Click(form, 2);
  EXPECT_EQ(form.state.ContentMode, 5);
  EXPECT_FALSE(form.timers.enabled(TimerId::Timer3));
  EXPECT_FALSE(m.at(Label10).visible);
  EXPECT_FALSE(form.state.key_Game);
  EXPECT_EQ(form.state.key_ABC, 0);
  EXPECT_EQ(m.at(Image16).rect.left, 720);
  EXPECT_EQ(m.at(Image16).rect.top, 695);
  EXPECT_TRUE(m.at(Image16).visible);
  EXPECT_FALSE(m.at(Picture1).visible);
  EXPECT_TRUE(m.at(Image11).visible);
  EXPECT_EQ(visibleCount(m, Image17), 0);
  EXPECT_EQ(visibleCount(m, Label12), 6);
  for (int i : {0, 1, 2, 3, 4, 7}) {
    EXPECT_TRUE(m.isAbove(id(Label12, i), id(Image17, i)));
    EXPECT_EQ(hitAtCentre(m, Label12, i), id(Label12, i));
  }
  EXPECT_TRUE(m.isAbove(id(Image17, 0), id(Image16)));
  EXPECT_EQ(hitAtCentre(m, Image25, 0), id(Image16));  // the chart lies under the index
  // The toolbar above the strip cover; the cover, not brought forward, stays under the pinyin caption.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(m.isAbove(id(Image23, i), id(Image11)));
    EXPECT_TRUE(m.isAbove(id(Image5, i), id(Image11)));
    EXPECT_EQ(hitAtCentre(m, Image23, i), id(Image23, i));
  }
  EXPECT_TRUE(m.isAbove(id(Label14), id(Image11)));
  EXPECT_TRUE(m.isAbove(id(Image11), id(Label2)));
  EXPECT_EQ(hitAtCentre(m, Label14), id(Label14));
}

}  // namespace
}  // namespace kids
