// SPDX-License-Identifier: MIT
// The options window's rules: pen width bounds, OK against the cross, the leaderboard buttons.
#include "options/options_window.h"
#include "support/rig.h"

#include <gtest/gtest.h>

namespace kids::options {
namespace {

TEST(PenWidth, FivePressesFromTheStartReachTheWidestAndTheSixthSaysSo) {
  test::Rig rig;
  OptionsWindow window = Form_Load(rig.form);
  EXPECT_EQ(window.lineWidth, 10);
  for (int i = 0; i < 5; ++i) Command1_Click(rig.form, window);
  EXPECT_EQ(rig.form.state.Draw_width, 15);
  EXPECT_EQ(window.lineWidth, 15);
  EXPECT_TRUE(rig.windows.messages.isEmpty());
  Command1_Click(rig.form, window);
  EXPECT_EQ(rig.form.state.Draw_width, 15);
  EXPECT_EQ(rig.windows.messages, QStringList{"已经是最宽了！"});
}

TEST(PenWidth, NinePressesFromTheStartReachTheThinnestAndTheTenthSaysSo) {
  test::Rig rig;
  OptionsWindow window = Form_Load(rig.form);
  for (int i = 0; i < 9; ++i) Command2_Click(rig.form, window);
  EXPECT_EQ(rig.form.state.Draw_width, 1);
  EXPECT_EQ(window.lineWidth, 1);
  EXPECT_TRUE(rig.windows.messages.isEmpty());
  Command2_Click(rig.form, window);
  EXPECT_EQ(rig.form.state.Draw_width, 1);
  EXPECT_EQ(rig.windows.messages, QStringList{"已经是最细了！"});
}

TEST(Voices, OnlyOkWritesThemBackAndReopeningShowsThem) {
  test::Rig rig;
  OptionsWindow window = Form_Load(rig.form);
  EXPECT_EQ(window.numberVoice, 2);
  EXPECT_EQ(window.letterVoice, 1);
  window.numberVoice = 1;
  window.letterVoice = 4;
  Command1_Click(rig.form, window);  // the width acts at once, cross or not
  // Closed by the cross: nothing is called for the voices.
  EXPECT_EQ(rig.form.state.Option1_Number, 2);
  EXPECT_EQ(rig.form.state.Option2_Abc, 1);
  EXPECT_EQ(rig.form.state.Draw_width, 11);
  EXPECT_EQ(Form_Load(rig.form).letterVoice, 1);

  Image2_Click(rig.form, window);
  EXPECT_EQ(rig.form.state.Option1_Number, 1);
  EXPECT_EQ(rig.form.state.Option2_Abc, 4);
  const OptionsWindow reopened = Form_Load(rig.form);
  EXPECT_EQ(reopened.numberVoice, 1);
  EXPECT_EQ(reopened.letterVoice, 4);
  EXPECT_EQ(reopened.lineWidth, 11);
}

TEST(Voices, AnUnknownLetterVoiceSelectsTheFirstOption) {
  test::Rig rig;
  rig.form.state.Option2_Abc = 7;
  rig.form.state.Option1_Number = 5;
  const OptionsWindow window = Form_Load(rig.form);
  EXPECT_EQ(window.letterVoice, 1);
  EXPECT_EQ(window.numberVoice, 1);
}

TEST(LeaderboardButtons, ShowTheirBoardOnlyToLook) {
  struct Case {
    void (*click)(Form1&);
    int whichGame;
  };
  for (const Case c : {Case{Command3_Click, 3}, Case{Command4_Click, 1}, Case{Command5_Click, 2}}) {
    test::Rig rig;
    rig.form.state.gameTime = 234;
    int clockSeen = -1;
    rig.windows.whileOpen.push_back([&](FormId) { clockSeen = rig.form.state.gameTime; });
    c.click(rig.form);
    EXPECT_EQ(rig.windows.opened, std::vector<FormId>{FormId::Leaderboard});
    EXPECT_EQ(clockSeen, 0);
    EXPECT_EQ(rig.form.state.WhichGame, c.whichGame);
  }
  EXPECT_EQ(kLeaderboardButtons[0].caption, "敲字母");
  EXPECT_EQ(kLeaderboardButtons[1].caption, "数字排序");
  EXPECT_EQ(kLeaderboardButtons[2].caption, "字母排序");
}

}  // namespace
}  // namespace kids::options
