// SPDX-License-Identifier: MIT
// The pinyin charts: showing and speaking one final or initial, and the example caption.
#pragma once

#include <cstdint>

namespace kids {
class MainWindow;
class EventRouter;
}

namespace kids::learning {

/// Shows and speaks final index: its two pictures, the example caption, the final's recording.
/// Negative indices and indices past the 24 finals are ignored.
void selectFinal(MainWindow& form, std::int16_t index);
/// Shows and speaks initial index likewise; indices outside the 23 initials are ignored.
void selectInitial(MainWindow& form, std::int16_t index);
/// Speaks the example of the current item again (the first item when none was chosen yet).
void speakPinyinExample(MainWindow& form);

/// Registers the chart hotspots' and the caption's handlers.
void connectPinyinChart(EventRouter& events);

}  // namespace kids::learning
