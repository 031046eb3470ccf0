// SPDX-License-Identifier: MIT
// The leaderboard files' text: parsing bytes into nine entries, ranking a race time, and
// writing the nine entries back as bytes. No file access here (see leaderboard_store.h).
#pragma once

#include "competitions/gbk_text.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

namespace kids::competitions {

inline constexpr int kRanks = 9;

/// One rank of a leaderboard, as the file holds it.
struct LeaderboardEntry {
  QString name;
  QString timeText;  ///< kept character for character while the entry only moves
  friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

/// Rank 1 (the fastest) first.
using Leaderboard = std::array<LeaderboardEntry, kRanks>;

/// What a parse found: the entries, and whether every rank line was there.
struct ParsedLeaderboard {
  Leaderboard entries;
  bool complete = false;  ///< header and all nine rank lines found whole, every byte valid
};

/// The entry that stands in for a rank the file lacks. Its time is so slow that any real
/// race beats it, so a damaged file fills up with real results again.
LeaderboardEntry placeholderEntry();

/// The decimal number at the start of a time text ("23.50" → 23.5); 0 when it has none (a
/// rank line with such a time is broken, so a read board never holds one).
double timeValue(QStringView timeText);
/// A race time as a new entry stores it: plain decimal, "." point, no trailing zeros, no exponent.
QString timeText(double raceTime);

/// The text with every rank marker ("第5名") inside it disguised by a full-width digit
/// ("第５名"), so a field can never be taken for another rank's line.
QString withoutRankMarkers(QString text);

/// A leaderboard file's text. A byte-order mark names its encoding; without one, bytes that are
/// valid UTF-8 are read as UTF-8 (an editor re-saved the file: a GBK leaderboard never is valid
/// UTF-8, since GBK's "第" followed by a digit is not), and any others as GBK. Characters GBK
/// lacks read as "?", as the next write will store them. `clean` when every byte was valid.
QString decodeLeaderboardText(QByteArrayView bytes, bool* clean = nullptr);

/// Parses a leaderboard file's bytes (decodeLeaderboardText). Rank lines are looked for after the header (anywhere
/// when there is none), in any order. A line that lost its "秒" keeps its entry. Ranks whose
/// line is missing or broken (no time, or a time that does not start with a number) are left
/// out, the others close up, and placeholder entries fill the last ranks. Fields that hold a rank
/// marker are disguised (withoutRankMarkers), so the entries always write back and read back
/// the same.
ParsedLeaderboard parseLeaderboard(QByteArrayView bytes, QStringView header);
/// The whole file: header, nine rank lines, an empty line; CR LF throughout; GBK.
QByteArray formatLeaderboard(const Leaderboard& entries, QStringView header);

/// A race time qualifies when it is no slower than rank 9.
bool qualifies(const Leaderboard& entries, double raceTime);
/// Places a qualifying race at its rank, above every stored entry of equal time; the old
/// rank 9 drops out. A race that does not qualify leaves the entries unchanged.
Leaderboard insertEntry(Leaderboard entries, double raceTime, const QString& name);

}  // namespace kids::competitions
