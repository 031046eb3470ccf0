// SPDX-License-Identifier: MIT
// Lit pictures that appear over hot areas, and the help index with its topic pages.
#pragma once

#include <cstdint>

namespace kids {

class Form1;
class EventRouter;

/// Pointer over a presentation button's hot area: that button alone is lit.
void Label8_MouseMove(Form1& form, std::int16_t Index);
/// Pointer over a help topic's hot area: that topic's caption alone is lit, on top.
void Label12_MouseMove(Form1& form, std::int16_t Index);
/// Pointer over the help index itself: every lit caption goes out.
void Image16_MouseMove(Form1& form);
/// Click on a topic, lit or not: its page covers the index, with the back arrow's hot area on top.
void Image17_Click(Form1& form, std::int16_t Index);
void Label12_Click(Form1& form, std::int16_t Index);
/// Pointer over the back arrow's hot area: the red arrow shows, on top.
void Label13_MouseMove(Form1& form);
/// Pointer over an open page: the red arrow goes out.
void Image18_MouseMove(Form1& form, std::int16_t Index);
/// Click on the red arrow: back to the index.
void Image20_Click(Form1& form);

/// Registers the hover and help handlers.
void connectHoverHelp(EventRouter& events);

}  // namespace kids
