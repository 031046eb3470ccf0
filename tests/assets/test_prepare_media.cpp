// SPDX-License-Identifier: MIT
// Preparing a media folder again makes nothing new, remakes only what is missing, and never
// replaces a leaderboard, which holds the children's results.
#include "asset_folders.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kids {
namespace {

class PrepareMedia : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // A copy with the file times kept, so that every recording counts as up to date.
    const QString program = test::programFolder();
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), program + QStringLiteral("/Alphabets"),
                                      program + QStringLiteral("/Numbers"),
                                      program + QStringLiteral("/pinyin"), folder.path()});
    ASSERT_TRUE(copy.waitForFinished());
    ASSERT_EQ(copy.exitCode(), 0);
  }

  /// Runs the preparation into the copy and returns its summary line.
  QString prepare() {
    QProcess process;
    process.start(QStringLiteral("bash"),
                  {test::mediaSources() + QStringLiteral("/prepare-media.sh"), folder.path()});
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  /// Modification time of every recording, by path in the folder.
  QMap<QString, QDateTime> recordings() const {
    QMap<QString, QDateTime> times;
    QDirIterator it(folder.path(), {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo info(it.next());
      times.insert(info.filePath().mid(folder.path().size()), info.lastModified());
    }
    return times;
  }

  QByteArray contents(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }

  QTemporaryDir folder;
};

TEST_F(PrepareMedia, SecondRunTouchesNoRecording) {
  const auto before = recordings();
  ASSERT_GT(before.size(), 300);
  EXPECT_TRUE(prepare().contains(QStringLiteral("0 recorded, 0 copied")));
  EXPECT_EQ(recordings(), before);
}

TEST_F(PrepareMedia, RemakesOnlyTheMissingRecordings) {
  const QStringList missing = {QStringLiteral("/pinyin/zh1.wav"), QStringLiteral("/Alphabets/Sentence_Bb.wav")};
  for (const QString& name : missing) ASSERT_TRUE(QFile::remove(folder.path() + name));
  const auto before = recordings();

  EXPECT_TRUE(prepare().contains(QStringLiteral("1 recorded, 1 copied")));
  auto after = recordings();
  for (const QString& name : missing) {
    EXPECT_GT(QFileInfo(folder.path() + name).size(), 1000) << name.toStdString();
    after.remove(name);
  }
  EXPECT_EQ(after, before);
  EXPECT_EQ(contents(folder.path() + missing[1]), contents(folder.path() + QStringLiteral("/Alphabets/Sentence_B.wav")));
}

TEST_F(PrepareMedia, AddsMissingLeaderboardsAndKeepsTheOthers) {
  const QString played = folder.filePath(QStringLiteral("game1.ini"));
  const QByteArray results("[123]\r\nresults of the children\r\n");
  {
    QFile file(played);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(results);
  }
  prepare();
  prepare();
  EXPECT_EQ(contents(played), results);
  for (const char* board : {"game2.ini", "game3.ini"}) {
    EXPECT_EQ(contents(folder.filePath(QLatin1String(board))),
              contents(test::mediaSources() + QLatin1Char('/') + QLatin1String(board)));
  }
}

}  // namespace
}  // namespace kids
