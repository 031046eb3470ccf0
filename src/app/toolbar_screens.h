// SPDX-License-Identifier: MIT
// The six learning screens the toolbar's first button steps through: 1, 2, 3, 4, 5, 0, 1 ...
#pragma once

namespace kids {
class Form1;
}

namespace kids::toolbar {

/// Clears every overlay and race, advances ContentMode and builds the new screen.
void nextScreen(Form1& form);

}  // namespace kids::toolbar
