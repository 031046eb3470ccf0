// SPDX-License-Identifier: MIT
// The state the main window holds for every part of the program.
#pragma once

#include <QString>

#include <cstdint>

namespace kids {

/// The learning screens, as `screen` numbers them; the toolbar steps 1, 2, 3, 4, 5, 0, 1 ...
enum Screen : std::int32_t {
  InitialsScreen = 0,
  SmallLettersScreen = 1,
  NumbersScreen = 2,
  CapitalsScreen = 3,
  PairsScreen = 4,
  FinalsScreen = 5,  ///< also what the sorting board leaves, so that the next screen is the initials
};
/// The voice for numbers.
enum NumberVoice : std::int32_t { EnglishNumbers = 1, ChineseNumbers = 2 };
/// The voice for letters.
enum LetterVoice : std::int32_t { LetterNames = 1, EnglishWords = 2, ChineseWords = 3, Sentences = 4 };
/// The three races, each with its leaderboard, numbered as the leaderboards are.
enum Race : std::int32_t { NumberSorting = 1, LetterSorting = 2, LetterTyping = 3 };

struct MainWindowState {
  std::int32_t leaderboard = 0;               ///< the race whose leaderboard shows or records (Race)
  std::int32_t numberVoice = ChineseNumbers;  ///< voice for numbers (NumberVoice)
  std::int32_t letterVoice = LetterNames;     ///< voice for letters (LetterVoice)
  std::int32_t penWidth = 10;                 ///< pen width in pixels, 1 to 15
  bool typingRaceOn = false;                  ///< the letter-typing race is running
  std::int32_t expectedKey = 0;               ///< key code the typing race expects next (65 = "A"), 0 = no race
  std::int32_t raceClock = 0;                 ///< race clock (tenths when sorting, seconds when typing)
  bool raceQualified = false;                 ///< the race just finished made the leaderboard
  QString winnerName;                         ///< name the last winner typed (name-entry window)
  std::int32_t screen = SmallLettersScreen;   ///< the learning screen shown (Screen)
  std::int32_t currentItem = -1;              ///< item shown on the learning screen, -1 = none yet
  QString lastPinyinSound;                    ///< pinyin part of the chart item shown last
  std::uint32_t penColour = 0;                ///< pen colour, red in the low byte, then green, then blue
  bool stroking = false;                      ///< a button pressed on the canvas is held
  std::int32_t lastX = 0;                     ///< last pointer position over the canvas, twips
  std::int32_t lastY = 0;
  bool paintMode = false;                     ///< the paint pointer shows over the whole program
  std::int32_t sortProgress = 0;              ///< items placed in the sorting race
};

}  // namespace kids
