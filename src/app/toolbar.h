// SPDX-License-Identifier: MIT
// The toolbar: hover highlights, the cycle of learning screens and the overlays it opens.
#pragma once

#include <cstdint>

namespace kids {
class MainWindow;
class EventRouter;
}

namespace kids::toolbar {

/// Highlights button index, and only it; the highlight stays when the mouse leaves.
void hoverToolbarButton(MainWindow& form, std::int16_t index);
/// Runs button index: 0 next screen, 1 options, 2 help, 3 close, 4 typing race, 5 sorting board.
void pressToolbarButton(MainWindow& form, std::int16_t index);

/// Registers the toolbar hotspots' handlers.
void connectToolbar(EventRouter& events);

}  // namespace kids::toolbar
