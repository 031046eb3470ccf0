// SPDX-License-Identifier: MIT
#include "competitions/leaderboard_home.h"

#include "competitions/leaderboard_store.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace kids::competitions {

namespace {

// Holds the file names of leaderboard kinds 1 to 3, in that order.
QStringList leaderboardFileNames() {
  QStringList names;
  for (int n = 1; n <= 3; ++n) names << leaderboardKind(n)->fileName;
  return names;
}

}  // namespace

QString leaderboardHome(const QString& mediaFolder, bool mediaWritable, const QString& userDataFolder) {
  // Example: with no user folder, or a writable media folder while the user folder holds no
  // leaderboard file, the media folder is used.
  if (userDataFolder.isEmpty()) return mediaFolder;
  const QDir home(userDataFolder);
  const QStringList names = leaderboardFileNames();
  const bool homeHoldsLeaderboards =
      std::any_of(names.begin(), names.end(), [&](const QString& name) { return QFile::exists(home.filePath(name)); });
  if (mediaWritable && !homeHoldsLeaderboards) return mediaFolder;
  // If the user folder cannot be created, the media folder is used instead.
  if (!home.mkpath(QStringLiteral("."))) return mediaFolder;
  for (const QString& name : names) {
    // Only files missing from the user folder are copied from media, so results already recorded
    // there are kept.
    if (!QFile::exists(home.filePath(name))) QFile::copy(QDir(mediaFolder).filePath(name), home.filePath(name));
  }
  return userDataFolder;
}

}  // namespace kids::competitions
