// SPDX-License-Identifier: MIT
// Captions and pictures of the content area speak their item; in paint mode the captions take the pen colour.
#pragma once

#include "app/form1_events.h"

#include <cstdint>

namespace kids {
class Form1;
}

namespace kids::learning {

/// Large caption: the letter recording named by the whole caption.
void Label1_Click(Form1& form);
/// English word: the English number on the number screen, else the English picture word.
void Label2_Click(Form1& form);
/// Chinese word: the Chinese number on the number screen, else the Chinese picture word.
void Label3_Click(Form1& form);
/// Canvas: the item's sentence, or the pinyin heard last on the initials screen.
void Picture1_Click(Form1& form);
/// Letter picture store: the letter sentence of the large caption; the index is not used.
void Image2_Click(Form1& form, std::int16_t Index);
/// Number picture store: the number sentence of the large caption; the index is not used.
void Image6_Click(Form1& form, std::int16_t Index);

/// Presses on the captions Label1 to Label6: a left press in paint mode recolours the caption,
/// any other button ends paint mode. The press comes before the click of the same gesture.
void Label1_MouseDown(Form1& form, MouseButton Button);
void Label2_MouseDown(Form1& form, MouseButton Button);
void Label3_MouseDown(Form1& form, MouseButton Button);
void Label4_MouseDown(Form1& form, MouseButton Button);
void Label5_MouseDown(Form1& form, MouseButton Button);
void Label6_MouseDown(Form1& form, MouseButton Button);

/// Registers the captions' and pictures' handlers.
void connectCaptionSpeech(EventRouter& events);

}  // namespace kids::learning
