// SPDX-License-Identifier: MIT
// The presentation buttons and their timer step through the items of the screen shown; the test
// ticks the timer itself, so nothing here waits for the clock.
#include "support/rig.h"

#include "learning/presentation.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

// The presentation buttons by index: 0 stops, 1 starts the automatic run, 2 steps back, 3 steps
// forward.
constexpr ElementId kStop{PresentationButton, 0};
constexpr ElementId kAuto{PresentationButton, 1};
constexpr ElementId kBack{PresentationButton, 2};
constexpr ElementId kForward{PresentationButton, 3};

// One manual step: the screen, the item before, the button pressed, the item expected after and
// the single cue it should produce.
struct StepCase {
  const char* name;
  int mode;
  int from;        // currentItem before the step
  ElementId button;
  int to;           // currentItem after it
  const char* cue;  // what the item shown says, with the start voice options
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class PresentationSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PresentationSteps, ShowTheNeighbouringItem) {
  const StepCase& c = GetParam();
  test::Rig rig;
  rig.form.state.screen = c.mode;
  rig.form.state.currentItem = c.from;
  rig.form.click(c.button);
  EXPECT_EQ(rig.form.state.currentItem, c.to);
  EXPECT_EQ(rig.takeCues(), QStringList{QString::fromUtf8(c.cue)});
  // A step by hand leaves the timer off.
  EXPECT_FALSE(rig.form.timers.enabled(TimerId::Presentation));
}

// Steps wrap at each screen's ends: from -1 forward gives 0 and back gives the last item, which is
// 25 for capitals, 22 for initials and 23 for finals. On numbers, 25 forward returns to 0 and 0
// back gives 25, while 27 goes to 28 and 29 wraps to 0. Blank letter tiles 27 and 28 and initials
// index 40 also land on an end.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PresentationSteps,
    testing::Values(
        StepCase{"CapitalForwardFromNoneShowsA", 3, -1, kForward, 0, "/Alphabets/Basic_A.wav"},
        StepCase{"CapitalBackFromNoneShowsZ", 3, -1, kBack, 25, "/Alphabets/Basic_Z.wav"},
        StepCase{"CapitalZForwardShowsA", 3, 25, kForward, 0, "/Alphabets/Basic_A.wav"},
        StepCase{"CapitalABackShowsZ", 3, 0, kBack, 25, "/Alphabets/Basic_Z.wav"},
        StepCase{"CapitalFBackShowsE", 3, 5, kBack, 4, "/Alphabets/Basic_E.wav"},
        StepCase{"SmallBlankTileForwardShowsA", 1, 27, kForward, 0, "/Alphabets/Basic_a.wav"},
        StepCase{"SmallBlankTileBackShowsZ", 1, 28, kBack, 25, "/Alphabets/Basic_z.wav"},
        StepCase{"NumbersTwentySixForwardShowsOne", 2, 25, kForward, 0, "/Numbers/Han_1.wav"},
        StepCase{"NumbersOneBackShowsTwentySix", 2, 0, kBack, 25, "/Numbers/Han_26.wav"},
        StepCase{"NumbersTwentyEightForwardShowsTwentyNine", 2, 27, kForward, 28, "/Numbers/Han_29.wav"},
        StepCase{"NumbersThirtyForwardWrapsToOne", 2, 29, kForward, 0, "/Numbers/Han_1.wav"},
        StepCase{"NumbersThirtyBackShowsTwentyNine", 2, 29, kBack, 28, "/Numbers/Han_29.wav"},
        StepCase{"InitialsWForwardShowsB", 0, 22, kForward, 0, "/pinyin/b1.wav"},
        StepCase{"InitialsBackFromNoneShowsW", 0, -1, kBack, 22, "/pinyin/w1.wav"},
        StepCase{"InitialsBeyondTheChartForwardShowsB", 0, 40, kForward, 0, "/pinyin/b1.wav"},
        StepCase{"InitialsBeyondTheChartBackShowsW", 0, 40, kBack, 22, "/pinyin/w1.wav"},
        StepCase{"FinalsOngForwardShowsA", 5, 23, kForward, 0, "/pinyin/a1.wav"},
        StepCase{"FinalsAForwardShowsO", 5, 0, kForward, 1, "/pinyin/o1.wav"},
        StepCase{"FinalsBackFromNoneShowsOng", 5, -1, kBack, 23, "/pinyin/ong1.wav"}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(Presentation, AutomaticShowsTheNextItemAtEveryTickUntilStopped) {
  test::Rig rig;
  MainWindow& form = rig.form;
  // The rig starts on the small letters, so the ticks show a, b and c.
  form.click(kAuto);
  EXPECT_TRUE(form.timers.enabled(TimerId::Presentation));
  // The first item comes with the first tick, not at once.
  EXPECT_EQ(form.state.currentItem, -1);
  EXPECT_TRUE(rig.takeCues().isEmpty());

  QStringList shown;
  // Each tick shows and speaks exactly one item, one further than the last.
  for (int tick = 0; tick < 3; ++tick) {
    form.tick(TimerId::Presentation);
    shown << form.model.at(LargeCaption).caption;
  }
  EXPECT_EQ(shown, (QStringList{"a", "b", "c"}));
  EXPECT_EQ(rig.takeCues(), (QStringList{"/Alphabets/Basic_a.wav", "/Alphabets/Basic_b.wav", "/Alphabets/Basic_c.wav"}));

  // Stop only turns the timer off: the item and the caption stay, and nothing is spoken.
  form.click(kStop);
  EXPECT_FALSE(form.timers.enabled(TimerId::Presentation));
  EXPECT_EQ(form.state.currentItem, 2);
  EXPECT_EQ(form.model.at(LargeCaption).caption, "c");
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

TEST(Presentation, StepsByHandLeaveTheTimerAsItWasAndTheNextTickGoesOnFromThere) {
  test::Rig rig;
  MainWindow& form = rig.form;
  form.state.screen = 3;
  form.click(kAuto);
  // On capitals, back from no item gives Z, and the timer keeps running.
  form.click(kBack);  // Z
  EXPECT_TRUE(form.timers.enabled(TimerId::Presentation));
  // The tick steps on from Z and wraps to A.
  form.tick(TimerId::Presentation);
  EXPECT_EQ(form.model.at(LargeCaption).caption, "A");
  form.click(kForward);
  // Forward by hand moved to B, so this tick shows C.
  form.tick(TimerId::Presentation);
  EXPECT_EQ(form.model.at(LargeCaption).caption, "C");
  EXPECT_TRUE(form.timers.enabled(TimerId::Presentation));
}

TEST(Presentation, ARunningPresentationGoesOnFromTheFirstItemOfTheNextScreen) {
  test::Rig rig;
  MainWindow& form = rig.form;
  form.click(kAuto);
  form.tick(TimerId::Presentation);
  // The first tick has already shown item 0, a, on the small letters.
  form.click({ToolbarButton, 0});  // the toolbar's next-screen button: numbers
  ASSERT_EQ(form.state.screen, 2);
  EXPECT_TRUE(form.timers.enabled(TimerId::Presentation));
  // The timer survives the screen change, and the tick starts the numbers at item 0 instead of
  // carrying item 0 on to 1.
  form.tick(TimerId::Presentation);
  EXPECT_EQ(form.state.currentItem, 0);
  // Small a from the first tick, then number 1 in the rig's default number voice.
  EXPECT_EQ(rig.takeCues(), (QStringList{"/Alphabets/Basic_a.wav", "/Numbers/Han_1.wav"}));
}

}  // namespace
}  // namespace kids
