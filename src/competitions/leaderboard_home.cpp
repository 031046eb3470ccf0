// SPDX-License-Identifier: MIT
#include "competitions/leaderboard_home.h"

#include "competitions/leaderboard_store.h"

#include <QDir>
#include <QFile>

namespace kids::competitions {

QString leaderboardHome(const QString& mediaFolder, bool mediaWritable, const QString& userDataFolder) {
  if (mediaWritable || userDataFolder.isEmpty()) return mediaFolder;
  const QDir home(userDataFolder);
  if (!home.mkpath(QStringLiteral("."))) return mediaFolder;
  for (int n = 1; n <= 3; ++n) {
    const QString name = leaderboardKind(n)->fileName;
    if (!QFile::exists(home.filePath(name))) QFile::copy(QDir(mediaFolder).filePath(name), home.filePath(name));
  }
  return userDataFolder;
}

}  // namespace kids::competitions
