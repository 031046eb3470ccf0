// SPDX-License-Identifier: MIT
// One leaderboard round trip as a finished race makes it: read the file, insert, write it back.
#include "competitions/leaderboard_file.h"
#include "competitions/leaderboard_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kids::competitions {
namespace {

// Works on a copy of the shipped leaderboard in a temporary folder, so the writes never touch the
// source file; leaderboardKind(1) must not be null.
void BM_LeaderboardReadInsertWrite(benchmark::State& state) {
  QTemporaryDir folder;
  const LeaderboardKind& kind = *leaderboardKind(1);
  const QString shipped = QStringLiteral(KIDS_SOURCE_DIR "/assets/media/") + kind.fileName;
  QFile::copy(shipped, QDir(folder.path()).filePath(kind.fileName));
  // Each insert gets a time 0.1 below the last, from 100 down to about 1, then starts again at
  // 100, so successive entries differ.
  double time = 100.0;
  for (auto _ : state) {
    StoredLeaderboard stored = readLeaderboard(folder.path(), kind);
    stored.entries = insertEntry(stored.entries, time, QStringLiteral("小明"));
    benchmark::DoNotOptimize(writeLeaderboard(folder.path(), kind, stored.entries));
    time = time > 1 ? time - 0.1 : 100.0;
  }
}
BENCHMARK(BM_LeaderboardReadInsertWrite);

void BM_LeaderboardParseOnly(benchmark::State& state) {
  const LeaderboardKind& kind = *leaderboardKind(1);
  QFile file(QStringLiteral(KIDS_SOURCE_DIR "/assets/media/") + kind.fileName);
  file.open(QIODevice::ReadOnly);
  // The file is read once, outside the loop, so the loop times parsing alone.
  const QByteArray bytes = file.readAll();
  for (auto _ : state) benchmark::DoNotOptimize(parseLeaderboard(bytes, kind.header));
}
BENCHMARK(BM_LeaderboardParseOnly);

}  // namespace
}  // namespace kids::competitions
