// SPDX-License-Identifier: MIT
// Leaderboards stay beside the program when it may write there, and move to the user's data
// folder, copied once, when it may not.
#include "competitions/leaderboard_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kids::competitions
