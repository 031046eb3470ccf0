// SPDX-License-Identifier: MIT
#include "competitions/finish_flow.h"

#include "app/main_window.h"
#include "competitions/leaderboard_store.h"

namespace kids::competitions {

// The leaderboard number is stored first, so the name entry and leaderboard windows open on this
// race's board.
void finishFlow(MainWindow& form, int leaderboard, double raceTime) {
  form.state.leaderboard = leaderboard;
  const LeaderboardKind* kind = leaderboardKind(leaderboard);
  // An unknown leaderboard number gives no kind and counts as not qualified. Otherwise the board
  // is read again from the folder and the time compared with rank 9.
  form.state.raceQualified = kind && qualifies(readLeaderboard(form.leaderboardFolder(), *kind).entries, raceTime);
  if (form.state.raceQualified) form.windows.openModal(WindowId::NameEntry);
  else form.windows.messageBox(QStringLiteral("抱歉，你的成绩没有进入排行榜！"));
}

}  // namespace kids::competitions
