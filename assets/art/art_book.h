// SPDX-License-Identifier: MIT
// Every picture of the program, collected from the drawings of each window.
#pragma once

#include "canvas.h"

#include <QColor>
#include <QRectF>

#include "app/element_model.h"

class QPainter;

namespace kids::art {

class EmojiBook;

/// What the drawings read: the main window's catalogue (for positions) and the emoji.
struct ArtContext {
  const ElementModel& mainWindow;
  const EmojiBook& emoji;
};

/// Every picture of the picture list, each once; fails with a message when a picture of
/// the list has no drawing, a drawing has no place in the list, or the sizes differ.
ArtList allArt(const ArtContext& context, QString* error);

// The drawings of each window, by file.
void addBackground(ArtList& list, const ArtContext& context);     // background.cpp
void addToolbar(ArtList& list, const ArtContext& context);        // toolbar.cpp
void addBoards(ArtList& list, const ArtContext& context);         // boards.cpp
void addCards(ArtList& list, const ArtContext& context);          // cards.cpp
void addPinyin(ArtList& list, const ArtContext& context);         // pinyin.cpp
void addHelp(ArtList& list, const ArtContext& context);           // help.cpp
void addHelpPages(ArtList& list, const ArtContext& context);      // help_pages.cpp
void addCompetition(ArtList& list, const ArtContext& context);    // competition.cpp
void addSmallWindows(ArtList& list, const ArtContext& context);   // small_windows.cpp
void addPointers(ArtList& list, const ArtContext& context);       // pointers.cpp

// Drawings the help pages reuse for their miniatures, each in its own picture's pixels.
enum class Board { Capitals, Small, Numbers, Pairs, Finals, Initials };
void paintBackground(QPainter& painter, const ArtContext& context, bool navigation);  // 614 x 456
void paintToolbarFace(QPainter& painter, int button, bool lit);                      // 31 x 31
void paintBoard(QPainter& painter, const ArtContext& context, Board board);           // 518 x 159
void paintLetterCard(QPainter& painter, const ArtContext& context, int letter);       // 260 x 175
void paintNumberCard(QPainter& painter, const ArtContext& context, int index);        // 261 x 181
void paintFinalPicture(QPainter& painter, const ArtContext& context, int index);      // 260 x 175
void paintFinalCard(QPainter& painter, const ArtContext& context, int index);         // 260 x 175
void paintRaceBoard(QPainter& painter, const ArtContext& context);                    // 518 x 362
void paintLeaderboardButton(QPainter& painter);                                       // 42 x 44
void paintBackArrow(QPainter& painter, const QRectF& box, bool lit);
/// A presentation button (0 stop, 1 automatic, 2 back, 3 forward) filling a box.
void paintNavigationButton(QPainter& painter, const QRectF& box, int button, bool lit);
/// The finals a ... ong and the initials b ... w as the charts write them.
QString finalName(int index);
QString initialName(int index);
/// A palette flower's colour, from its tag "RRRGGGBBB".
QColor tagColour(const QString& tag);

}  // namespace kids::art
