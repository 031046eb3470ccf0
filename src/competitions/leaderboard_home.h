// SPDX-License-Identifier: MIT
// Where the leaderboard files are kept: beside the program, or in the user's data folder
// when the program was installed where the user may not write. Once the user's data folder
// holds leaderboards it keeps them for good, so results never flip back out of view.
#pragma once

#include <QString>

namespace kids::competitions {

/// The user's data folder when it already holds a leaderboard file, or when the program's own
/// folder is not writable; otherwise the program's own folder. The user's data folder is
/// created when needed and given a copy of every leaderboard file it lacks from the program's
/// folder, so the children's results are kept instead of being lost at every race, and stay
/// in view when the program's folder later becomes writable.
QString leaderboardHome(const QString& mediaFolder, bool mediaWritable, const QString& userDataFolder);

}  // namespace kids::competitions
