// SPDX-License-Identifier: MIT
#include "competitions/name_entry_window.h"

#include "app/main_window.h"
#include "competitions/player_name.h"

namespace kids::competitions::name_entry {

// The box starts with the clock as plain digits, e.g. 234 gives "234", and is locked.
NameEntryWindow open(const MainWindow& form) { return {QString::number(form.state.raceClock), true}; }

void unlockBox(NameEntryWindow& window) { window.readOnly = false; }

void close(MainWindow& form, const NameEntryWindow& window) {
  // Runs on every close, so an unconfirmed window still sets the name and opens the leaderboard.
  form.state.winnerName = safePlayerName(window.text);
  form.windows.openModal(WindowId::Leaderboard);
}

}  // namespace kids::competitions::name_entry
