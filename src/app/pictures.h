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
inline const QString kBackground = QStringLiteral("form1/background");  // 614 x 456
inline const QString kWindowIcon = QStringLiteral("form1/icon");        // 32 x 32, also the swatch pointer
inline const QString kPaintPointer = QStringLiteral("form1/paint_pointer");  // 32 x 32, hot spot at the centre
QString toolbarFace(int button);  // Image5(i)
QString toolbarLit(int button);   // Image19(i)
inline const QString kBoardSmall = QStringLiteral("board/small");        // Image3
inline const QString kBoardNumbers = QStringLiteral("board/numbers");    // Image4
inline const QString kBoardPairs = QStringLiteral("board/pairs");        // Image7
inline const QString kBoardFinals = QStringLiteral("board/finals");      // Image24
inline const QString kBoardInitials = QStringLiteral("board/initials");  // Image26
QString letterCard(int letter);       // Image2(i), A = 0
QString numberCard(int index);        // Image6(i), number i + 1
QString finalPicture(int index);      // Image21(i)
QString finalCard(int index);         // Image22(i)
QString initialPicture(int index);    // Image28(i)
QString initialCard(int index);       // Image29(i)
QString presentationLit(int button);  // Image9(i)
inline const QString kRaceBoard = QStringLiteral("race/board");              // Image10
inline const QString kStripCover = QStringLiteral("race/strip");             // Image11
inline const QString kLeaderboardButton = QStringLiteral("race/leaderboard");  // Image15
inline const QString kHelpIndex = QStringLiteral("help/index");              // Image16
QString helpLit(int topic);   // Image17(i), i in 0..4 and 7
QString helpPage(int page);   // Image18(p), p in 0..4 and 6
inline const QString kBackArrowLit = QStringLiteral("help/back_lit");  // Image20

// The small windows.
inline const QString kLeaderboardBackground = QStringLiteral("form2/background");  // 340 x 369
inline const QString kLeaderboardClose = QStringLiteral("form2/close");            // 24 x 23
inline const QString kNameEntryBackground = QStringLiteral("form3/background");    // 340 x 149
inline const QString kOptionsBackground = QStringLiteral("form4/background");      // 340 x 369
inline const QString kOptionsClose = QStringLiteral("form4/close");                // 24 x 23
inline const QString kOptionsOk = QStringLiteral("form4/ok");                      // 74 x 28
inline const QString kTypingStartBackground = QStringLiteral("form6/background");  // 421 x 251
inline const QString kTypingStartLit = QStringLiteral("form6/start_lit");          // 173 x 45

}  // namespace kids::pictures
