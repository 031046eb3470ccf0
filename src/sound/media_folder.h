// SPDX-License-Identifier: MIT
// Where recordings and leaderboards live, and how their names are found on disk.
#pragma once

#include <QString>

namespace kids {

/// The folder of the program file, symlinks resolved, without a trailing separator.
QString programFolder();

/// The path of an existing file whose name matches `path` without regard to letter case,
/// component by component below the first existing folder; empty when there is none.
/// An exact match is tried first and costs a single file-system look-up.
QString findIgnoringCase(const QString& path);

}  // namespace kids
