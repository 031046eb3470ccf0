// SPDX-License-Identifier: MIT
#include "competitions/leaderboard_window.h"

#include "app/main_window.h"
#include "competitions/leaderboard_store.h"
#include "competitions/player_name.h"

namespace kids::competitions::leaderboard_window {

// Indexed by the same 0-based rank k as LeaderboardWindow::entries and rankColour, so caption k
// sits beside entry k.
const std::array<QString, kRanks> kRankCaptions = {
    QStringLiteral("第一名"), QStringLiteral("第二名"), QStringLiteral("第三名"),
    QStringLiteral("第四名"), QStringLiteral("第五名"), QStringLiteral("第六名"),
    QStringLiteral("第七名"), QStringLiteral("第八名"), QStringLiteral("第九名")};

namespace {

// The time is taken as the stored text, not reformatted, so an entry reads exactly as the file
// holds it.
QString entryText(const LeaderboardEntry& entry) {
  return entry.name + QStringLiteral(" 用时") + entry.timeText + QStringLiteral("秒");
}

/// Inserts the winner and stores the result; tells the child when it could not be kept.
void record(MainWindow& form, const LeaderboardKind& kind, StoredLeaderboard& stored, double raceTime) {
  // The name goes through safePlayerName once more here, so whatever state.winnerName holds still
  // fits the file's fields.
  stored.entries = insertEntry(stored.entries, raceTime, safePlayerName(form.state.winnerName));
  // The && skips the write when the file may not be replaced; the inserted entry then stays only
  // in memory and the message box says so.
  const bool saved = stored.mayReplace && writeLeaderboard(form.leaderboardFolder(), kind, stored.entries);
  if (!saved) form.windows.messageBox(kNotSaved);
}

}  // namespace

Rgb rankColour(int k) { return k < 3 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; }

LeaderboardWindow open(MainWindow& form) {
  LeaderboardWindow window;
  const LeaderboardKind* kind = leaderboardKind(form.state.leaderboard);
  // An unknown leaderboard number leaves the title empty, fills every rank with placeholder text,
  // and reads or writes no file.
  if (!kind) {
    window.entries.fill(entryText(placeholderEntry()));
    return window;
  }
  window.title = kind->title;
  StoredLeaderboard stored = readLeaderboard(form.leaderboardFolder(), *kind);
  const double raceTime = raceTimeOf(*kind, form.state.raceClock);
  // A clock of 0 means no new result; a sorting clock of 234 tenths gives 23.4, while a typing
  // clock of 42 stays 42 seconds.
  if (raceTime != 0) record(form, *kind, stored, raceTime);
  // Built from stored.entries, so a result that could not be saved is still shown once.
  for (int k = 0; k < kRanks; ++k) window.entries[k] = entryText(stored.entries[k]);
  return window;
}

}  // namespace kids::competitions::leaderboard_window
