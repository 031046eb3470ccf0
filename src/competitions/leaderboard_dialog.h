// SPDX-License-Identifier: MIT
// The leaderboard window on Qt Widgets: it lays out what leaderboard_window::open decided.
#pragma once

#include "competitions/small_window.h"

class QLabel;

namespace kids {
class MainWindow;
}

namespace kids::competitions {

class LeaderboardDialog : public SmallWindow {
  Q_OBJECT
 public:
  /// Opening runs the window's logic: the new result, if any, is recorded here.
  LeaderboardDialog(MainWindow& form, PictureStore& pictures, QWidget* owner);

  QLabel* title() const { return title_; }
  QLabel* rankCaption(int k) const { return ranks_[k]; }
  QLabel* entry(int k) const { return entries_[k]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* title_ = nullptr;
  std::array<QLabel*, 9> ranks_{};
  std::array<QLabel*, 9> entries_{};
};

/// Opens the leaderboard window of the race in `leaderboard` modally; returns when it has closed.
void openLeaderboard(MainWindow& form, PictureStore& pictures, QWidget* parent);

}  // namespace kids::competitions
