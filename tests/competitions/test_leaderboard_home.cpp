// SPDX-License-Identifier: MIT
// Leaderboards stay beside the program when it may write there, and move to the user's data
// folder, copied once, when it may not; once moved they stay, whatever later starts find.
#include "competitions/leaderboard_home.h"
#include "competitions/leaderboard_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace kids::competitions {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LeaderboardHome, AWritableProgramFolderKeepsItsLeaderboards) {
  QTemporaryDir program, user;
  EXPECT_EQ(leaderboardHome(program.path(), true, user.filePath("kids")), program.path());
  EXPECT_FALSE(QDir(user.filePath("kids")).exists());
}

TEST(LeaderboardHome, AReadOnlyInstallCopiesEachMissingFileOnceAndKeepsResults) {
  QTemporaryDir program, user;
  for (const char* name : {"game1.ini", "game2.ini", "game3.ini"}) writeFile(program.filePath(name), "installed");
  const QString home = user.filePath("share/kids-abc");
  ASSERT_EQ(leaderboardHome(program.path(), false, home), home);
  EXPECT_EQ(readFile(home + "/game2.ini"), "installed");

  writeFile(home + "/game2.ini", "a child's result");
  QFile::remove(home + "/game3.ini");
  leaderboardHome(program.path(), false, home);
  EXPECT_EQ(readFile(home + "/game2.ini"), "a child's result");  // never overwritten
  EXPECT_EQ(readFile(home + "/game3.ini"), "installed");         // a lost file comes back
}

TEST(LeaderboardHome, WithoutAUserFolderTheProgramFolderIsUsed) {
  QTemporaryDir program;
  EXPECT_EQ(leaderboardHome(program.path(), false, QString()), program.path());
}

/// Starts of the program from one folder, whose writability changes between them.
class Starts : public testing::TestWithParam<std::vector<bool>> {};

TEST_P(Starts, AResultOnceShownIsShownAtEveryLaterStart) {
  QTemporaryDir program, user;
  const QString userData = user.filePath("share/kids-abc");
  const LeaderboardKind& kind = *leaderboardKind(3);
  Leaderboard installed;
  installed.fill(placeholderEntry());
  ASSERT_TRUE(writeLeaderboard(program.path(), kind, installed));

  QStringList shown;  // the winners recorded so far, fastest first
  int start = 0;
  for (const bool writable : GetParam()) {
    const QString home = leaderboardHome(program.path(), writable, userData);
    const Leaderboard read = readLeaderboard(home, kind).entries;
    for (int k = 0; k < shown.size(); ++k) EXPECT_EQ(read[k].name, shown[k]) << "start " << start << " in " << home.toStdString();
    // This start's child wins with the best time yet.
    const QString winner = QStringLiteral("Kid%1").arg(++start);
    ASSERT_TRUE(writeLeaderboard(home, kind, insertEntry(read, 100 - start, winner)));
    shown.prepend(winner);
  }
}

INSTANTIATE_TEST_SUITE_P(Writability, Starts,
                         testing::Values(std::vector<bool>{false, true}, std::vector<bool>{true, false},
                                         std::vector<bool>{false, true, false, true}, std::vector<bool>{true, false, true}));

}  // namespace
}  // namespace kids::competitions
