// SPDX-License-Identifier: MIT
// The sorting races: 26 number or letter tiles put in order against the clock.
#pragma once

#include "app/event_router.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kids {
class MainWindow;
}

namespace kids::competitions {

/// The three tile sets of the sorting board.
enum class TileSet { Numbers, Capitals, Smalls };

/// A uniform number in [0, 1).
using UniformSource = std::function<double()>;

/// A generator seeded once from the high-resolution clock; it never waits for the clock to move.
UniformSource clockSeededSource();

/// One draw of the deal: u × 25 rounded half to even, plus 1, so items 1 and 26 come half as often.
int drawItem(double u);

/// The text of item k (1 to 26) of a set: "7", "G" or "g".
QString itemText(TileSet set, int k);
/// The set in play, told by the first character of the first tile.
TileSet setInPlay(const MainWindow& form);

/// The race clock in tenths as the board shows it: "12.3秒", "12秒".
QString clockText(std::int32_t tenths);

/// Shuffle and start, dealing with the given source; a shuffle during a race starts it anew.
void shuffleAndStart(MainWindow& form, const UniformSource& uniform);
/// Shuffle and start with a clock-seeded source.
void shuffleAndStart(MainWindow& form);
/// Left-arrow set switch: numbers → capitals → small letters → numbers, tiles in order.
void switchSetLeft(MainWindow& form);
/// Right-arrow set switch: numbers → small letters → capitals → numbers, tiles in order.
void switchSetRight(MainWindow& form);
/// Looks at the leaderboard of the set last laid out; the clock of a running race is lost.
void showRaceLeaderboard(MainWindow& form);
/// A click on tile index: the next target moves into its place, anything else changes nothing.
void placeTile(MainWindow& form, std::int16_t index);
/// A press on tile index: a left press in paint mode colours its text, other buttons end paint mode.
void pressRaceTile(MainWindow& form, std::int16_t index, MouseButton button);
/// The race clock, every tenth of a second.
void tickRaceClock(MainWindow& form);
/// The cue of the next target, shortly after a right click; one-shot.
void cueNextTarget(MainWindow& form);

/// Registers the sorting board's handlers.
void connectSortingRace(EventRouter& events);

}  // namespace kids::competitions
