// SPDX-License-Identifier: MIT
// Lit pictures that appear over hot areas, and the help index with its topic pages.
#pragma once

#include <cstdint>

namespace kids {

class MainWindow;
class EventRouter;

/// Pointer over a presentation button's hot area: that button alone is lit.
void hoverPresentationButton(MainWindow& form, std::int16_t index);
/// Pointer over a help topic's hot area: that topic's caption alone is lit, on top.
void hoverHelpTopic(MainWindow& form, std::int16_t index);
/// Pointer over the help index itself: every lit caption goes out.
void hoverHelpIndex(MainWindow& form);
/// Click on a topic, lit or not: its page covers the index, with the back arrow's hot area on top.
void openLitHelpTopic(MainWindow& form, std::int16_t index);
void openHelpTopic(MainWindow& form, std::int16_t index);
/// Pointer over the back arrow's hot area: the red arrow shows, on top.
void hoverBackArrow(MainWindow& form);
/// Pointer over an open page: the red arrow goes out.
void hoverHelpTopicPage(MainWindow& form, std::int16_t index);
/// Click on the red arrow: back to the index.
void backToHelpIndex(MainWindow& form);

/// Registers the hover and help handlers.
void connectHoverHelp(EventRouter& events);

}  // namespace kids
