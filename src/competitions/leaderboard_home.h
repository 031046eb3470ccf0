// SPDX-License-Identifier: MIT
// Where the leaderboard files are kept: beside the program, or in the user's data folder
// when the program was installed where the user may not write.
#pragma once

#include <QString>

namespace kids::competitions {

/// The program's own folder when it is writable. Otherwise the user's data folder, which is
/// created and given a copy of every leaderboard file it lacks from the program's folder, so
/// the children's results are kept instead of being lost at every race.
QString leaderboardHome(const QString& mediaFolder, bool mediaWritable, const QString& userDataFolder);

}  // namespace kids::competitions
