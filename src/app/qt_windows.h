// SPDX-License-Identifier: MIT
// The windows seam on Qt Widgets: message boxes and the modal windows of the program.
#pragma once

#include "app/windows.h"

#include <QWidget>

#include <functional>
#include <map>

namespace kids {

class MainWindowView;

class QtWindows : public Windows {
 public:
  /// Makes the window that opens a modal window for a form.
  using Factory = std::function<void(QWidget* parent)>;

  /// The main window: the parent of every modal window, and brought up to date on screen
  /// before each one opens.
  void setMainWindow(MainWindowView* main) { main_ = main; }
  /// Installs the window for a form; forms without one open a small placeholder.
  void setFactory(WindowId form, Factory factory) { factories_[form] = std::move(factory); }

  void messageBox(const QString& text) override;
  bool question(const QString& text) override;
  void openModal(WindowId form) override;
  void closeProgram() override;

 private:
  /// What a handler changed before it opened a modal window is on screen when the window appears.
  void showMainWindowNow();

  MainWindowView* main_ = nullptr;
  std::map<WindowId, Factory> factories_;
};

}  // namespace kids
