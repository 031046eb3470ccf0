// SPDX-License-Identifier: MIT
// The six learning screens the toolbar's first button steps through: 1, 2, 3, 4, 5, 0, 1 ...
#pragma once

namespace kids {
class MainWindow;
}

namespace kids::toolbar {

/// Clears every overlay and race, advances screen and builds the new screen.
void nextScreen(MainWindow& form);

}  // namespace kids::toolbar
