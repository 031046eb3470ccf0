// SPDX-License-Identifier: MIT
#include "competitions/finish_flow.h"

#include "app/form1.h"
#include "competitions/leaderboard_store.h"

namespace kids::competitions {

void finishFlow(Form1& form, int leaderboard, double raceTime) {
  form.state.WhichGame = leaderboard;
  const LeaderboardKind* kind = leaderboardKind(leaderboard);
  form.state.gameWin = kind && qualifies(readLeaderboard(form.leaderboardFolder(), *kind).entries, raceTime);
  if (form.state.gameWin) form.windows.openModal(FormId::NameEntry);
  else form.windows.messageBox(QStringLiteral("抱歉，你的成绩没有进入排行榜！"));
}

}  // namespace kids::competitions
