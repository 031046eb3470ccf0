// SPDX-License-Identifier: MIT
// Checked-in GBK leaderboard files, and a media folder to copy them into.
#pragma once

#include "app/main_window.h"
#include "support/rig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kids::test {

inline QString fixturePath(const QString& name) {
  return QDir(qEnvironmentVariable("KIDS_SOURCE_DIR")).filePath(QStringLiteral("tests/competitions/fixtures/") + name);
}

/// The bytes of a fixture; an empty array (and a failed test) when it is not there.
inline QByteArray fixtureBytes(const QString& name) {
  QFile file(fixturePath(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}


/// A main window core whose media folder is a fresh temporary folder.
struct MediaRig {
  QTemporaryDir dir;
  RecordingSound sound;
  ScriptedWindows windows;
  CuePlayer cue{dir.path(), sound};
  MainWindow form{cue, windows};

  MediaRig() { form.start(); }
  QString path(const QString& file) const { return dir.filePath(file); }
  /// Installs a fixture as one of the leaderboard files.
  bool install(const QString& fixture, const QString& file) {
    return QFile::copy(fixturePath(fixture), path(file));
  }
  QByteArray bytes(const QString& file) const {
    QFile f(path(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace kids::test
