// SPDX-License-Identifier: MIT
#include "sound/media_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kids {

QString programFolder() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  // canonicalFilePath resolves symlinks and is empty when the path cannot be resolved; the
  // absolute path is used then.
  const QString resolved = program.canonicalFilePath();
  return QFileInfo(resolved.isEmpty() ? program.absoluteFilePath() : resolved).absolutePath();
}

QString findIgnoringCase(const QString& path) {
  if (path.isEmpty()) return {};
  if (QFileInfo(path).isFile()) return path;

  // Walk down from the root, matching each missing component case-insensitively.
  const QString clean = QDir::cleanPath(path);
  const QStringList parts = clean.split(QLatin1Char('/'));
  QString current = clean.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    // Skips the empty part that the leading slash leaves in the split.
    if (part.isEmpty()) continue;
    // After the root "/" no second separator is added.
    const QString exact = current.isEmpty() || current.endsWith(QLatin1Char('/')) ? current + part
                                                                                 : current + QLatin1Char('/') + part;
    if (QFileInfo::exists(exact)) {
      current = exact;
      continue;
    }
    const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
    QString found;
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& entry : dir.entryList(filter)) {
      // Among names that differ only by case, the first one in the folder's listing wins.
      if (entry.compare(part, Qt::CaseInsensitive) == 0) {
        found = entry;
        break;
      }
    }
    // One component with no match ends the search with an empty result.
    if (found.isEmpty()) return {};
    current = dir.filePath(found);
  }
  // A match that is a folder gives empty; for example, a request for
  // "/media/alphabets/basic_b.wav" with "/media/Alphabets/Basic_B.wav" on disk finds the folder
  // exactly, then "Alphabets", then "Basic_B.wav".
  return QFileInfo(current).isFile() ? current : QString();
}

}  // namespace kids
