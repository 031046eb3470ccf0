// SPDX-License-Identifier: MIT
#include "competitions/leaderboard_store.h"

#include <QFile>
#include <QSaveFile>

#include <array>

namespace kids::competitions {

namespace {

const std::array<LeaderboardKind, 3> kKinds = {{
    {1, QStringLiteral("game1.ini"), QStringLiteral("[123]"), QStringLiteral("列数字游戏排行榜"), true},
    {2, QStringLiteral("game2.ini"), QStringLiteral("[ABC]"), QStringLiteral("列字母游戏排行榜"), true},
    {3, QStringLiteral("game3.ini"), QStringLiteral("[key]"), QStringLiteral("打字母游戏排行榜"), false},
}};

/// A real leaderboard is a few hundred bytes; a file larger than this is not a leaderboard
/// anyone edited, and is refused like an unreadable one.
constexpr qint64 kLargestFile = qint64{64} << 20;

QString pathOf(const QString& mediaFolder, const LeaderboardKind& kind) {
  return mediaFolder + u'/' + kind.fileName;
}

Leaderboard placeholders() {
  Leaderboard entries;
  entries.fill(placeholderEntry());
  return entries;
}

}  // namespace

const LeaderboardKind* leaderboardKind(int number) {
  for (const LeaderboardKind& kind : kKinds) {
    if (kind.number == number) return &kind;
  }
  return nullptr;
}

double raceTimeOf(const LeaderboardKind& kind, std::int32_t raceClock) {
  return kind.clockInTenths ? raceClock / 10.0 : static_cast<double>(raceClock);
}

StoredLeaderboard readLeaderboard(const QString& mediaFolder, const LeaderboardKind& kind) {
  QFile file(pathOf(mediaFolder, kind));
  if (!file.exists()) return {placeholders(), true};
  if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) return {placeholders(), false};
  // One byte past the limit tells a file that grew, or a device without a size, from a whole one.
  const QByteArray bytes = file.read(kLargestFile + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kLargestFile) return {placeholders(), false};
  return {parseLeaderboard(bytes, kind.header).entries, true};
}

bool writeLeaderboard(const QString& mediaFolder, const LeaderboardKind& kind, const Leaderboard& entries) {
  QSaveFile file(pathOf(mediaFolder, kind));
  // Unbuffered, so that a short write (disk full, size limit) shows in the count written:
  // a buffered QSaveFile can lose it and commit a truncated file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray bytes = formatLeaderboard(entries, kind.header);
  if (file.write(bytes) != bytes.size()) return false;  // the temporary file is discarded
  return file.commit();
}

}  // namespace kids::competitions
