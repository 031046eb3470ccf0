// SPDX-License-Identifier: MIT
#include "options/options_window.h"

#include "app/main_window.h"
#include "app/recording_mode.h"

namespace kids::options {

// The order sets each button's number: showLeaderboard takes it as the index here, and the dialog
// creates its three leaderboard buttons in this order.
const std::array<LeaderboardButton, 3> kLeaderboardButtons = {{
    {QStringLiteral("敲字母"), LetterTyping},
    {QStringLiteral("数字排序"), NumberSorting},
    {QStringLiteral("字母排序"), LetterSorting},
}};

OptionsWindow openWindow(const MainWindow& form) {
  const MainWindowState& s = form.state;
  OptionsWindow window;
  // Any stored number voice other than ChineseNumbers becomes EnglishNumbers, so the dialog always
  // has one of its two number buttons to check.
  window.numberVoice = s.numberVoice == ChineseNumbers ? ChineseNumbers : EnglishNumbers;
  // A letter voice outside LetterNames to Sentences falls back to LetterNames, so the dialog gets
  // a letter button to check.
  window.letterVoice = s.letterVoice >= LetterNames && s.letterVoice <= Sentences ? s.letterVoice : LetterNames;
  window.lineWidth = s.penWidth;
  return window;
}

void widenPen(MainWindow& form, OptionsWindow& window) {
  // The reference points into the main window's state, so the new width holds at once, and closing
  // with the cross does not undo it.
  std::int32_t& width = form.state.penWidth;
  if (width >= kWidest) {
    form.windows.messageBox(QStringLiteral("已经是最宽了！"));
    return;
  }
  // For example, 14 becomes 15 in both the state and the line; a second press at 15 only shows the
  // note.
  window.lineWidth = ++width;
}

void narrowPen(MainWindow& form, OptionsWindow& window) {
  std::int32_t& width = form.state.penWidth;
  if (width <= kThinnest) {
    form.windows.messageBox(QStringLiteral("已经是最细了！"));
    return;
  }
  window.lineWidth = --width;
}

void showLeaderboard(MainWindow& form, int button) {
  form.state.raceClock = 0;
  // at() throws std::out_of_range for a button outside 0 to 2.
  form.state.leaderboard = kLeaderboardButtons.at(static_cast<std::size_t>(button)).leaderboard;
  form.windows.openModal(WindowId::Leaderboard);
}

void applyVoices(MainWindow& form, const OptionsWindow& window) {
  // Only the voices are copied, because widenPen and narrowPen have already written the pen width
  // into the state.
  form.state.letterVoice = window.letterVoice;
  form.state.numberVoice = window.numberVoice;
}

}  // namespace kids::options

namespace kids::options {

void recordOwnVoice(MainWindow& form, const OptionsWindow& window) {
  // The voices are applied first, so recording mode starts with the voices the parent selected.
  applyVoices(form, window);
  recording::enter(form);
}

}  // namespace kids::options
