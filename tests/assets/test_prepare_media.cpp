// SPDX-License-Identifier: MIT
// Preparing a media folder again makes nothing new, remakes exactly the recordings that are
// missing or whose text changed, stops cleanly when a voice is missing, and never replaces a
// leaderboard, which holds the children's results.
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

  /// Runs the preparation from `sources` into the copy; returns its summary line, or its
  /// error message when it fails.
  QString prepare(const QString& sources = test::mediaSources(), bool succeeds = true,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("bash"), {sources + QStringLiteral("/prepare-media.sh"), folder.path()});
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode() == 0, succeeds) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(succeeds ? process.readAllStandardOutput() : process.readAllStandardError());
  }

  /// A copy of the media sources whose texts table has `from` replaced by `to`.
  QString sourcesWith(const QString& from, const QString& to) {
    const QString sources = scratch.filePath(QStringLiteral("sources"));
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-r"), test::mediaSources(), sources});
    EXPECT_TRUE(copy.waitForFinished());
    QByteArray table = contents(sources + QStringLiteral("/texts.tsv"));
    EXPECT_TRUE(table.contains(from.toUtf8()));
    table.replace(from.toUtf8(), to.toUtf8());
    QFile file(sources + QStringLiteral("/texts.tsv"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(table);
    return sources;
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
  QTemporaryDir scratch;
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

// A new text remakes its recording and the copies made from it, and nothing else; a script or
// table that is merely newer remakes nothing.
TEST_F(PrepareMedia, RemakesExactlyTheRecordingWhoseTextChanged) {
  const QString sources = sourcesWith(QStringLiteral("Boat\n"), QStringLiteral("Big boat\n"));
  const auto before = recordings();
  const QByteArray oldBoat = contents(folder.path() + QStringLiteral("/Alphabets/Word_B.wav"));

  EXPECT_TRUE(prepare(sources).contains(QStringLiteral("1 recorded, 1 copied")));
  auto after = recordings();
  for (const char* name : {"/Alphabets/Word_B.wav", "/Alphabets/Word_Bb.wav"}) {
    EXPECT_NE(contents(folder.path() + QLatin1String(name)), oldBoat) << name;
    after.remove(QLatin1String(name));
  }
  EXPECT_EQ(after.size(), before.size() - 2);
  for (auto it = after.cbegin(); it != after.cend(); ++it) EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString();

  QProcess touch;
  touch.start(QStringLiteral("touch"), {sources + QStringLiteral("/prepare-media.sh"), sources + QStringLiteral("/texts.tsv")});
  ASSERT_TRUE(touch.waitForFinished());
  EXPECT_TRUE(prepare(sources).contains(QStringLiteral("0 recorded, 0 copied")));
}

// Without the English voice, preparation stops, names the package to install, and leaves
// neither a recording nor a temporary file behind.
TEST_F(PrepareMedia, MissingVoiceStopsWithThePackageToInstall) {
  QFile::remove(folder.path() + QStringLiteral("/Alphabets/Word_D.wav"));
  // A festival that has no voices: the voice check fails as on a machine without the package.
  const QString tools = scratch.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(tools));
  QFile festival(tools + QStringLiteral("/festival"));
  ASSERT_TRUE(festival.open(QIODevice::WriteOnly));
  festival.write("#!/bin/sh\necho 'SIOD ERROR: unbound variable' >&2\nexit 255\n");
  festival.close();
  festival.setPermissions(festival.permissions() | QFileDevice::ExeOwner);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));

  const QString message = prepare(test::mediaSources(), false, environment);
  EXPECT_TRUE(message.contains(QStringLiteral("festvox-us-slt-hts"))) << message.toStdString();
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/Alphabets/Word_D.wav")));
  QDirIterator hidden(folder.path(), {QStringLiteral("*.tmp.*")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  EXPECT_FALSE(hidden.hasNext()) << hidden.next().toStdString();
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
