// SPDX-License-Identifier: MIT
// The options window: voices, pen width and the three leaderboards.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kids {
class MainWindow;
}

namespace kids::options {

/// The window's own selection; only OK copies the voices back to the main window.
struct OptionsWindow {
  std::int32_t numberVoice = 2;  ///< 1 "英语朗读", 2 "汉语朗读"
  std::int32_t letterVoice = 1;  ///< 1 to 4, as the four letter voices are listed
  std::int32_t lineWidth = 10;   ///< thickness of the pen line in pixels
};

inline constexpr std::int32_t kThinnest = 1;
inline constexpr std::int32_t kWidest = 15;

/// The leaderboard buttons: caption and the leaderboard they show.
struct LeaderboardButton {
  QString caption;
  std::int32_t leaderboard;
};
/// Typing, number sorting, letter sorting.
extern const std::array<LeaderboardButton, 3> kLeaderboardButtons;

/// Opening: the selection mirrors the main window's voices, the pen line its width.
OptionsWindow openWindow(const MainWindow& form);
/// "变粗": one pixel wider at once, or a note at the widest.
void widenPen(MainWindow& form, OptionsWindow& window);
/// "变细": one pixel thinner at once, or a note at the thinnest.
void narrowPen(MainWindow& form, OptionsWindow& window);
/// A leaderboard button (0 to 2, in the window's order): shows that leaderboard on top,
/// only to look: the race clock is set to 0 first so nothing is recorded.
void showLeaderboard(MainWindow& form, int button);
/// "敲字母": the typing leaderboard.
inline void showTypingLeaderboard(MainWindow& form) { showLeaderboard(form, 0); }
/// "数字排序": the number-sorting leaderboard.
inline void showNumberSortingLeaderboard(MainWindow& form) { showLeaderboard(form, 1); }
/// "字母排序": the letter-sorting leaderboard.
inline void showLetterSortingLeaderboard(MainWindow& form) { showLeaderboard(form, 2); }
/// OK: the selected voices become the main window's; the view then closes the window.
/// The cross closes without calling anything, leaving the voices as they were.
void applyVoices(MainWindow& form, const OptionsWindow& window);
/// "录我的声音", once the window has closed: the selected voices are taken as with OK, then the
/// main window goes into recording mode (or says there is no microphone).
void recordOwnVoice(MainWindow& form, const OptionsWindow& window);

}  // namespace kids::options
