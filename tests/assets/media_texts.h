// SPDX-License-Identifier: MIT
// The texts table of the media folder, and the speech tools the data tests ask about it.
#pragma once

#include "asset_folders.h"

#include <QFile>
#include <QHash>
#include <QPair>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace kids::test {

inline const QString kEnglishVoice = QStringLiteral("cmu_us_slt_arctic_hts");
inline const QString kMandarinVoice = QStringLiteral("cmn-latn-pinyin");

/// The rows of a tab-separated table as first field -> the other fields; "#" starts a comment.
inline QHash<QString, QStringList> readTable(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  QHash<QString, QStringList> rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 2 || line.startsWith(QLatin1Char('#'))) continue;
    const QString key = fields.takeFirst();
    rows.insert(key, fields);
  }
  return rows;
}

/// The recordings table as path in the media folder -> (voice, text).
inline QHash<QString, QPair<QString, QString>> readTexts() {
  QHash<QString, QPair<QString, QString>> texts;
  const auto rows = readTable(mediaSources() + QStringLiteral("/texts.tsv"));
  for (auto row = rows.begin(); row != rows.end(); ++row) {
    if (row->size() == 2) texts.insert(row.key(), {row->at(0), row->at(1)});
  }
  return texts;
}

/// Runs each command line (program, arguments) a few at a time; returns what each printed.
inline QStringList runAll(const QList<QStringList>& commands, int atOnce = 8) {
  QStringList outputs;
  for (qsizetype first = 0; first < commands.size(); first += atOnce) {
    std::vector<std::unique_ptr<QProcess>> running;
    for (qsizetype i = first; i < std::min(first + atOnce, commands.size()); ++i) {
      auto& process = running.emplace_back(std::make_unique<QProcess>());
      process->start(commands[i].first(), commands[i].mid(1));
    }
    for (auto& process : running) {
      EXPECT_TRUE(process->waitForFinished(60000)) << process->program().toStdString();
      EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
      outputs << QString::fromUtf8(process->readAllStandardOutput()).trimmed();
    }
  }
  return outputs;
}

}  // namespace kids::test
