// SPDX-License-Identifier: MIT
// The options window (Form4): voices, pen width and the three leaderboards.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kids {
class Form1;
}

namespace kids::options {

/// The window's own selection; only OK copies the voices back to the main window.
struct OptionsWindow {
  std::int32_t numberVoice = 2;  ///< 1 Option1 "英语朗读", 2 Option2 "汉语朗读"
  std::int32_t letterVoice = 1;  ///< 1 to 4: Option3 to Option6
  std::int32_t lineWidth = 10;   ///< thickness of Line1 in pixels
};

inline constexpr std::int32_t kThinnest = 1;
inline constexpr std::int32_t kWidest = 15;

/// The leaderboard buttons of Frame4: caption and the WhichGame they show.
struct LeaderboardButton {
  QString caption;
  std::int32_t whichGame;
};
/// Command3, Command4, Command5.
extern const std::array<LeaderboardButton, 3> kLeaderboardButtons;

/// Opening: the selection mirrors the main window's voices, Line1 its pen width.
OptionsWindow Form_Load(const Form1& form);
/// "变粗": one pixel wider at once, or a note at the widest.
void Command1_Click(Form1& form, OptionsWindow& window);
/// "变细": one pixel thinner at once, or a note at the thinnest.
void Command2_Click(Form1& form, OptionsWindow& window);
/// A leaderboard button (0 to 2 for Command3 to Command5): shows that leaderboard on top,
/// only to look: the race clock is set to 0 first so nothing is recorded.
void showLeaderboard(Form1& form, int button);
/// "敲字母": the typing leaderboard.
inline void Command3_Click(Form1& form) { showLeaderboard(form, 0); }
/// "数字排序": the number-sorting leaderboard.
inline void Command4_Click(Form1& form) { showLeaderboard(form, 1); }
/// "字母排序": the letter-sorting leaderboard.
inline void Command5_Click(Form1& form) { showLeaderboard(form, 2); }
/// OK: the selected voices become the main window's; the view then closes the window.
/// The cross (Image1) closes without calling anything, leaving the voices as they were.
void Image2_Click(Form1& form, const OptionsWindow& window);
/// "录我的声音", once the window has closed: the selected voices are taken as with OK, then the
/// main window goes into recording mode (or says there is no microphone).
void recordOwnVoice(Form1& form, const OptionsWindow& window);

}  // namespace kids::options
