// SPDX-License-Identifier: MIT
// The state the main window holds for every part of the program.
#pragma once

#include <QString>

#include <cstdint>

namespace kids {

struct Form1State {
  std::int32_t WhichGame = 0;       ///< 1 number sorting, 2 letter sorting, 3 letter typing
  std::int32_t Option1_Number = 2;  ///< voice for numbers: 1 English, 2 Chinese
  std::int32_t Option2_Abc = 1;     ///< voice for letters: 1 letter, 2 English word, 3 Chinese word, 4 sentence
  std::int32_t Draw_width = 10;     ///< pen width in pixels, 1 to 15
  bool key_Game = false;            ///< the letter-typing race is running
  std::int32_t key_ABC = 0;         ///< key code the typing race expects next (65 = "A"), 0 = no race
  std::int32_t gameTime = 0;        ///< race clock (tenths when sorting, seconds when typing)
  bool gameWin = false;             ///< the race just finished made the leaderboard
  QString xingming;                 ///< name the last winner typed (name-entry window)
  std::int32_t ContentMode = 1;     ///< 1 small letters, 2 numbers, 3 capitals, 4 pairs, 5 finals, 0 initials
  std::int32_t CurrentItem = -1;    ///< item shown on the learning screen, -1 = none yet
  QString PinyinSoundName;          ///< pinyin part of the chart item shown last
  std::uint32_t PenColor = 0;       ///< pen colour, red in the low byte, then green, then blue
  bool IsDrawing = false;           ///< a button pressed on the canvas is held
  std::int32_t LastX = 0;           ///< last pointer position over the canvas, twips
  std::int32_t LastY = 0;
  bool paintMode = false;           ///< the paint pointer shows over the whole program
  std::int32_t SortProgress = 0;    ///< items placed in the sorting race
};

}  // namespace kids
