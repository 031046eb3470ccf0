// SPDX-License-Identifier: MIT
// The name-entry window on Qt Widgets: the winner types a name into a real line edit (input methods work).
#pragma once

#include "competitions/name_entry_window.h"
#include "competitions/small_window.h"

class QLineEdit;

namespace kids {
class MainWindow;
}

namespace kids::competitions {

class NameEntryDialog : public SmallWindow {
  Q_OBJECT
 public:
  NameEntryDialog(MainWindow& form, PictureStore& pictures, QWidget* owner);

  QLineEdit* nameBox() const { return box_; }
  QLabel* invitation() const { return invitation_; }
  /// Closing, however it happens, records the name and opens the leaderboard window.
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& form_;
  NameEntryWindow window_;
  QLabel* invitation_ = nullptr;
  QLineEdit* box_ = nullptr;
  bool closing_ = false;
};

/// Opens the name-entry window modally; returns when it and the leaderboard after it have closed.
void openNameEntry(MainWindow& form, PictureStore& pictures, QWidget* parent);

}  // namespace kids::competitions
