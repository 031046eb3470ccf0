// SPDX-License-Identifier: MIT
// The leaderboard window: what it shows, and the new result it records on opening.
#pragma once

#include "app/element.h"
#include "competitions/leaderboard_file.h"

#include <QString>

#include <array>

namespace kids {
class MainWindow;
}

namespace kids::competitions {

/// The texts of the window once it has opened.
struct LeaderboardWindow {
  QString title;                          ///< the title line
  std::array<QString, kRanks> entries;    ///< one per rank: "name 用时23.4秒"
};

namespace leaderboard_window {

/// The rank captions: "第一名" .. "第九名".
extern const std::array<QString, kRanks> kRankCaptions;
/// Text colour of rank caption and entry k (0-based): red for the first three, blue after.
Rgb rankColour(int k);
/// Shown instead of the window when a new result could not be stored.
inline const QString kNotSaved = QStringLiteral("抱歉，排行榜没能保存！");

/// Opening: reads leaderboard `leaderboard`; when the race clock is not 0 the winner's name is
/// inserted and the file rewritten (a failed write is told in a message box and leaves the
/// old file whole). With the clock at 0 the window only shows, and the file is not touched.
LeaderboardWindow open(MainWindow& form);

}  // namespace leaderboard_window
}  // namespace kids::competitions
