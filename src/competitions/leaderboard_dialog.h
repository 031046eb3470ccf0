// SPDX-License-Identifier: MIT
// Form2 on Qt Widgets: the leaderboard window lays out what form2::Form_Load decided.
#pragma once

#include "competitions/small_window.h"

class QLabel;

namespace kids {
class Form1;
}

namespace kids::competitions {

class LeaderboardDialog : public SmallWindow {
  Q_OBJECT
 public:
  /// Opening runs the window's logic: the new result, if any, is recorded here.
  LeaderboardDialog(Form1& form, PictureStore& pictures, QWidget* owner);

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

/// Opens the leaderboard window of WhichGame modally; returns when it has closed.
void openLeaderboard(Form1& form, PictureStore& pictures, QWidget* parent);

}  // namespace kids::competitions
