// SPDX-License-Identifier: MIT
// Where the data tests find the prepared media folder and the sources it is made from.
#pragma once

#include <QDir>
#include <QString>

namespace kids::test {

/// The program's folder with its recordings and leaderboards, as the build prepared it.
inline QString programFolder() { return qEnvironmentVariable("KIDS_PROGRAM_DIR"); }

/// The checked-in sources of the media folder: script, texts table, leaderboard templates.
inline QString mediaSources() {
  return QDir(qEnvironmentVariable("KIDS_SOURCE_DIR")).filePath(QStringLiteral("assets/media"));
}

}  // namespace kids::test
