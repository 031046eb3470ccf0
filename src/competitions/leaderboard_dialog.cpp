// SPDX-License-Identifier: MIT
#include "competitions/leaderboard_dialog.h"

#include "app/pictures.h"
#include "competitions/leaderboard_window.h"

#include <QKeyEvent>
#include <QLabel>

namespace kids::competitions {

namespace {
const FontSpec kTitleFont{QStringLiteral("黑体"), 18};
const FontSpec kRowFont{QStringLiteral("宋体"), 15.75};
constexpr Rgb kRed{255, 0, 0};
// Rows start at 840 and are 480 apart: rank 1 at 840, rank 9 (k = 8) at 4680.
constexpr int kFirstRowTop = 840;
constexpr int kRowStep = 480;
}  // namespace

LeaderboardDialog::LeaderboardDialog(MainWindow& form, PictureStore& pictures, QWidget* owner)
    : SmallWindow(pictures, pictures::kLeaderboardBackground, owner) {
  // The labels take their text from what open returns: the title and the nine entries.
  const LeaderboardWindow window = leaderboard_window::open(form);
  title_ = addLabel(this, {240, 120, 3495, 375}, window.title, kTitleFont, kRed);
  // kRanks is 9, the size of ranks_ and entries_, so every label slot gets filled.
  for (int k = 0; k < kRanks; ++k) {
    const int top = kFirstRowTop + kRowStep * k;
    const Rgb colour = leaderboard_window::rankColour(k);
    // The rank caption and the entry share their rank's colour.
    ranks_[k] = addLabel(this, {360, top, 975, 375}, leaderboard_window::kRankCaptions[k], kRowFont, colour);
    entries_[k] = addLabel(this, {1560, top, 3135, 375}, window.entries[k], kRowFont, colour);
  }
  addClickArea({4560, 120, 360, 345}, pictures::kLeaderboardClose, [this] { accept(); });  // the cross
}

void LeaderboardDialog::keyPressEvent(QKeyEvent* event) {
  // Enter closes the window like the cross does; other keys go on to SmallWindow.
  if (isEnter(event)) accept();
  else SmallWindow::keyPressEvent(event);
}

void openLeaderboard(MainWindow& form, PictureStore& pictures, QWidget* parent) {
  // The dialog lives on the stack, and exec returns only when it has closed.
  LeaderboardDialog dialog(form, pictures, ownerFor(parent));
  dialog.exec();
}

}  // namespace kids::competitions
