// SPDX-License-Identifier: MIT
// Every picture of every window, by key, with its size in pixels at 1x.
// The art generator draws exactly this list; the windows refer to pictures by these keys.
#pragma once

#include <QString>

#include <vector>

namespace kids::pictures {

struct PictureInfo {
  QString key;
  int width = 0;
  int height = 0;
};

/// The whole list, in a stable order.
const std::vector<PictureInfo>& all();
/// The entry for a key, or nullptr.
const PictureInfo* find(const QString& key);

// Keys of the main window's pictures.
inline const QString kBackground = QStringLiteral("main/background");  // 614 x 456
inline const QString kWindowIcon = QStringLiteral("main/icon");        // 32 x 32, also the swatch pointer
inline const QString kPaintPointer = QStringLiteral("main/paint_pointer");  // 32 x 32, hot spot at the centre
QString toolbarFace(int button);  // ToolbarFace(i)
QString toolbarLit(int button);   // ToolbarLit(i)
inline const QString kBoardSmall = QStringLiteral("board/small");        // SmallLetterBoard
inline const QString kBoardNumbers = QStringLiteral("board/numbers");    // NumberBoard
inline const QString kBoardPairs = QStringLiteral("board/pairs");        // LetterPairBoard
inline const QString kBoardFinals = QStringLiteral("board/finals");      // FinalsChart
inline const QString kBoardInitials = QStringLiteral("board/initials");  // InitialsChart
QString letterCard(int letter);       // LetterCard(i), A = 0
QString numberCard(int index);        // NumberCard(i), number i + 1
QString finalPicture(int index);      // FinalPicture(i)
QString finalCard(int index);         // FinalCard(i)
QString initialPicture(int index);    // InitialPicture(i)
QString initialCard(int index);       // InitialCard(i)
QString presentationLit(int button);  // PresentationButton(i)
inline const QString kRaceBoard = QStringLiteral("race/board");              // RaceBoard
inline const QString kStripCover = QStringLiteral("race/strip");             // StripCover
inline const QString kLeaderboardButton = QStringLiteral("race/leaderboard");  // RaceLeaderboardButton
inline const QString kHelpIndex = QStringLiteral("help/index");              // HelpIndex
QString helpLit(int topic);   // HelpTopicLit(i), i in 0..4 and 7
QString helpPage(int page);   // HelpTopicPage(p), p in 0..4 and 6
inline const QString kBackArrowLit = QStringLiteral("help/back_lit");  // BackArrowLit

// The small windows.
inline const QString kLeaderboardBackground = QStringLiteral("leaderboard/background");  // 340 x 369
inline const QString kLeaderboardClose = QStringLiteral("leaderboard/close");            // 24 x 23
inline const QString kNameEntryBackground = QStringLiteral("name_entry/background");    // 340 x 149
inline const QString kOptionsBackground = QStringLiteral("options/background");      // 340 x 369
inline const QString kOptionsClose = QStringLiteral("options/close");                // 24 x 23
inline const QString kOptionsOk = QStringLiteral("options/ok");                      // 74 x 28
inline const QString kTypingStartBackground = QStringLiteral("typing_start/background");  // 421 x 251
inline const QString kTypingStartLit = QStringLiteral("typing_start/start_lit");          // 173 x 45

}  // namespace kids::pictures
