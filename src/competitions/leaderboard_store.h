// SPDX-License-Identifier: MIT
// The three leaderboards and their files in the media folder: read at every use, replaced whole.
#pragma once

#include "competitions/leaderboard_file.h"

#include <QString>

#include <cstdint>

namespace kids::competitions {

/// One of the three leaderboards, numbered as the main window's `leaderboard` numbers them.
struct LeaderboardKind {
  int number;
  QString fileName;
  QString header;
  QString title;       ///< the leaderboard window's title
  bool clockInTenths;  ///< the race clock counts tenths (sorting) rather than seconds (typing)
};

/// The leaderboard numbered 1, 2 or 3; nullptr for any other number.
const LeaderboardKind* leaderboardKind(int number);
/// The race time a leaderboard stores for a race clock: tenths become seconds.
double raceTimeOf(const LeaderboardKind& kind, std::int32_t raceClock);

/// A leaderboard as read from its file.
struct StoredLeaderboard {
  Leaderboard entries;
  /// False when the file is there but could not be read, or is larger than 64 MiB: writing
  /// would wipe results that were never seen, so it is left alone. A missing or damaged file
  /// may be replaced.
  bool mayReplace = true;
};

/// Reads a leaderboard, the whole file. A missing, unreadable, refused or damaged file gives placeholder entries
/// for the ranks it lacks; nothing is thrown and nothing is reported.
StoredLeaderboard readLeaderboard(const QString& mediaFolder, const LeaderboardKind& kind);
/// Replaces the file atomically (temporary file beside it, flushed, renamed over it), so a
/// crash or a full disk leaves the old file whole. False when the file could not be replaced.
bool writeLeaderboard(const QString& mediaFolder, const LeaderboardKind& kind, const Leaderboard& entries);

}  // namespace kids::competitions
