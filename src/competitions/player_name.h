// SPDX-License-Identifier: MIT
// A winner's name made safe for the leaderboard file, so it reads back exactly as shown.
#pragma once

#include <QString>

namespace kids::competitions {

/// Longest name kept, in characters. However wide they are drawn, the leaderboard shows the
/// whole entry: its font is made smaller where "name 用时…秒" would not fit.
inline constexpr int kNameLength = 10;

/// The name as the leaderboard will store and show it from now on:
/// - spaces, tabs and line breaks at either end are dropped, and each run inside becomes "·"
///   (the file separates its fields with spaces, so a name may not hold one);
/// - other control characters are dropped;
/// - "秒" (it ends the time field) and characters GBK cannot store become "?";
/// - a digit between "第" and "名" becomes its full-width form, so the name never looks like
///   a rank marker and the same name reads the same;
/// - it is cut to kNameLength characters.
/// An empty name stays empty.
QString safePlayerName(const QString& typed);

}  // namespace kids::competitions
