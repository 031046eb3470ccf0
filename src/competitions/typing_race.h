// SPDX-License-Identifier: MIT
// The letter-typing race, and the keys that pick letters and numbers on the learning screens.
#pragma once

namespace kids {
class MainWindow;
class EventRouter;
}

namespace kids::competitions {

/// A key press on the canvas or on the window itself (both run this same handler):
/// first the learning screens pick the key's item, then a running race takes the key.
/// Key codes: letters 65 to 90 whatever the case, main-keyboard digits 48 to 57.
void keyPressed(MainWindow& form, int keyCode);
/// The typing clock, every second: whole seconds in the race display.
void tickTypingClock(MainWindow& form);

/// Registers the key handler and the typing clock.
void connectTypingRace(EventRouter& events);

}  // namespace kids::competitions
