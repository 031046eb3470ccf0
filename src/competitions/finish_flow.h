// SPDX-License-Identifier: MIT
// The end of a race: a good enough time asks for the winner's name, any other gets a note.
#pragma once

namespace kids {
class MainWindow;
}

namespace kids::competitions {

/// Offers a finished race to its leaderboard (1 number sorting, 2 letter sorting, 3 typing);
/// raceTime is in seconds. Call it once the race clock has stopped. A qualifying time opens
/// the name entry, whose closing opens the leaderboard window that records it.
void finishFlow(MainWindow& form, int leaderboard, double raceTime);

}  // namespace kids::competitions
