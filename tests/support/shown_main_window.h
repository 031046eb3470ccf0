// SPDX-License-Identifier: MIT
// The main window's view of a core, on screen: for tests that click and type on the real window.
#pragma once

#include "app/main_window_view.h"
#include "app/picture_store.h"

#include <QTest>

namespace kids::test {

struct ShownMainWindow {
  explicit ShownMainWindow(MainWindow& form) : view(form, pictures) {
    view.show();
    exposed = QTest::qWaitForWindowExposed(&view);
  }

  PictureStore pictures;
  MainWindowView view;
  /// The window is mapped and painted: clicks and keys reach it.
  bool exposed = false;
};

}  // namespace kids::test
