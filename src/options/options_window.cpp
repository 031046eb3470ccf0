// SPDX-License-Identifier: MIT
#include "options/options_window.h"

#include "app/form1.h"
#include "app/recording_mode.h"

namespace kids::options {

const std::array<LeaderboardButton, 3> kLeaderboardButtons = {{
    {QStringLiteral("敲字母"), 3},
    {QStringLiteral("数字排序"), 1},
    {QStringLiteral("字母排序"), 2},
}};

OptionsWindow Form_Load(const Form1& form) {
  const Form1State& s = form.state;
  OptionsWindow window;
  window.numberVoice = s.Option1_Number == 2 ? 2 : 1;
  window.letterVoice = s.Option2_Abc >= 1 && s.Option2_Abc <= 4 ? s.Option2_Abc : 1;
  window.lineWidth = s.Draw_width;
  return window;
}

void Command1_Click(Form1& form, OptionsWindow& window) {
  std::int32_t& width = form.state.Draw_width;
  if (width >= kWidest) {
    form.windows.messageBox(QStringLiteral("已经是最宽了！"));
    return;
  }
  window.lineWidth = ++width;
}

void Command2_Click(Form1& form, OptionsWindow& window) {
  std::int32_t& width = form.state.Draw_width;
  if (width <= kThinnest) {
    form.windows.messageBox(QStringLiteral("已经是最细了！"));
    return;
  }
  window.lineWidth = --width;
}

void showLeaderboard(Form1& form, int button) {
  form.state.gameTime = 0;
  form.state.WhichGame = kLeaderboardButtons.at(static_cast<std::size_t>(button)).whichGame;
  form.windows.openModal(FormId::Leaderboard);
}

void Image2_Click(Form1& form, const OptionsWindow& window) {
  form.state.Option2_Abc = window.letterVoice;
  form.state.Option1_Number = window.numberVoice;
}

}  // namespace kids::options

namespace kids::options {

void recordOwnVoice(Form1& form, const OptionsWindow& window) {
  Image2_Click(form, window);
  recording::enter(form);
}

}  // namespace kids::options
