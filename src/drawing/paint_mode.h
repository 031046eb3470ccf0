// SPDX-License-Identifier: MIT
// Paint mode: while on, the small pencil is the pointer everywhere in the program.
#pragma once

#include "app/main_window.h"

namespace kids::drawing {

/// True while a flower has been pressed and no non-left press has ended it since.
inline bool paintModeOn(const MainWindow& form) { return form.state.paintMode; }
/// Gives every element its own pointer back (the view follows the flag).
inline void endPaintMode(MainWindow& form) { form.state.paintMode = false; }
/// The palette turns it on; the view puts the paint pointer over everything.
inline void startPaintMode(MainWindow& form) { form.state.paintMode = true; }

}  // namespace kids::drawing
