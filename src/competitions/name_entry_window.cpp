// SPDX-License-Identifier: MIT
#include "competitions/name_entry_window.h"

#include "app/form1.h"
#include "competitions/player_name.h"

namespace kids::competitions::form3 {

NameEntryWindow Form_Load(const Form1& form) { return {QString::number(form.state.gameTime), true}; }

void Text1_Click(NameEntryWindow& window) { window.readOnly = false; }

void Form_Unload(Form1& form, const NameEntryWindow& window) {
  form.state.xingming = safePlayerName(window.text);
  form.windows.openModal(FormId::Leaderboard);
}

}  // namespace kids::competitions::form3
