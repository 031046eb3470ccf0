// SPDX-License-Identifier: MIT
// The toolbar: hover highlights, the cycle of learning screens and the overlays it opens.
#pragma once

#include <cstdint>

namespace kids {
class Form1;
class EventRouter;
}

namespace kids::toolbar {

/// Highlights button Index, and only it; the highlight stays when the mouse leaves.
void Image23_MouseMove(Form1& form, std::int16_t Index);
/// Runs button Index: 0 next screen, 1 options, 2 help, 3 close, 4 typing race, 5 sorting board.
void Image23_Click(Form1& form, std::int16_t Index);

/// Registers the toolbar hotspots' handlers.
void connectToolbar(EventRouter& events);

}  // namespace kids::toolbar
