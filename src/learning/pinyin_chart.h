// SPDX-License-Identifier: MIT
// The pinyin charts: showing and speaking one final or initial, and the example caption.
#pragma once

#include <cstdint>

namespace kids {
class Form1;
class EventRouter;
}

namespace kids::learning {

/// Shows and speaks final Index: its two pictures, the example caption, the final's recording.
/// Negative indices and indices past the 24 finals are ignored.
void Image25_Click(Form1& form, std::int16_t Index);
/// Shows and speaks initial Index likewise; indices outside the 23 initials are ignored.
void Image27_Click(Form1& form, std::int16_t Index);
/// Speaks the example of the current item again (the first item when none was chosen yet).
void Label14_Click(Form1& form);

/// Registers the chart hotspots' and the caption's handlers.
void connectPinyinChart(EventRouter& events);

}  // namespace kids::learning
