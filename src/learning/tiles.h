// SPDX-License-Identifier: MIT
// Letter and number tiles: showing and speaking one item of the board.
#pragma once

#include <cstdint>

namespace kids {
class MainWindow;
class EventRouter;
}

namespace kids::learning {

/// Shows and speaks tile index of the current screen: a letter card on the letter screens,
/// a number card or a sum on the number screen. Negative indices, and indices past the
/// number board, are ignored.
void selectItem(MainWindow& form, std::int16_t index);

/// Registers the tile hotspots' handlers.
void connectTiles(EventRouter& events);

}  // namespace kids::learning
