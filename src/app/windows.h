// SPDX-License-Identifier: MIT
// The seam to the program's other windows: message boxes, modal windows, the end of the program.
#pragma once

#include <QString>

namespace kids {

/// The modal windows the main window opens.
enum class WindowId { Options, TypingStart, NameEntry, Leaderboard };

class Windows {
 public:
  virtual ~Windows() = default;
  /// A modal message box titled "提示" with one OK button; returns when it is closed.
  virtual void messageBox(const QString& text) = 0;
  /// A modal question titled "提示" with Yes and No; true for Yes.
  virtual bool question(const QString& text) = 0;
  /// Opens a modal window and returns when it has closed.
  virtual void openModal(WindowId form) = 0;
  /// Closes the main window, which ends the program.
  virtual void closeProgram() = 0;
};

}  // namespace kids
