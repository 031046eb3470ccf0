// SPDX-License-Identifier: MIT
// Captions and pictures of the content area speak their item; in paint mode the captions take the pen colour.
#pragma once

#include "app/event_router.h"

#include <cstdint>

namespace kids {
class MainWindow;
}

namespace kids::learning {

/// Large caption: the letter recording named by the whole caption.
void speakLargeCaption(MainWindow& form);
/// English word: the English number on the number screen, else the English picture word.
void speakEnglishWord(MainWindow& form);
/// Chinese word: the Chinese number on the number screen, else the Chinese picture word.
void speakChineseWord(MainWindow& form);
/// Canvas: the item's sentence, or the pinyin heard last on the initials screen.
void speakCanvas(MainWindow& form);
/// Letter picture store: the letter sentence of the large caption; the index is not used.
void speakLetterCard(MainWindow& form, std::int16_t index);
/// Number picture store: the number sentence of the large caption; the index is not used.
void speakNumberCard(MainWindow& form, std::int16_t index);

/// Presses on the captions LargeCaption to SmallSum: a left press in paint mode recolours the caption,
/// any other button ends paint mode. The press comes before the click of the same gesture.
void pressLargeCaption(MainWindow& form, MouseButton button);
void pressEnglishWord(MainWindow& form, MouseButton button);
void pressChineseWord(MainWindow& form, MouseButton button);
void pressSumPanel(MainWindow& form, MouseButton button);
void pressLargeSum(MainWindow& form, MouseButton button);
void pressSmallSum(MainWindow& form, MouseButton button);

/// Registers the captions' and pictures' handlers.
void connectCaptionSpeech(EventRouter& events);

}  // namespace kids::learning
