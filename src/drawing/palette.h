// SPDX-License-Identifier: MIT
// The palette: thirty-five flowers whose tags give the pen colour.
#pragma once

#include <QString>

#include <cstdint>

namespace kids {
class MainWindow;
class EventRouter;
}

namespace kids::drawing {

/// A flower's tag "RRRGGGBBB" as a pen colour: red in the low byte, then green, then blue.
std::uint32_t penColourFromTag(const QString& tag);

/// A press on flower index with any button: paint mode on, the flower's colour on the pen.
void pickFlower(MainWindow& form, std::int16_t index);

/// Registers the flowers' handlers.
void connectPalette(EventRouter& events);

}  // namespace kids::drawing
