// SPDX-License-Identifier: MIT
// The sorting competition: the pink board with its 7 x 4 tile slots behind the RaceTile
// tiles, two clowns, the three round buttons under their hotspots, and the leaderboard button.
#include "art_book.h"
#include "art_colours.h"
#include "emoji_book.h"
#include "layout.h"
#include "paint_kit.h"
#include "text_kit.h"

#include "app/pictures.h"

#include <QPainter>

namespace kids::art {

namespace {

constexpr double kButtonRadius = 19;
const char* const kClown = "1f921";

// Gives tile place i, measured from the RaceBoard element so that it matches the picture's own
// origin.
QRectF slot(const ArtContext& context, int i) { return rectIn(context.mainWindow, RaceTile, i, RaceBoard); }

/// The two free places of the last row: where tiles 27 and 28 would stand.
QRectF decorationSlot(const ArtContext& context, int k) {
  // With seven tiles to a row, tile 21 opens the last row, and tiles 19 and 20 are the last two
  // columns of the row above. So k = 0 gives the sixth column and k = 1 the seventh, both at the
  // last row's height.
  const QRectF below = slot(context, 19 + k);  // same columns, row above
  const QRectF row = slot(context, 21);
  return {below.left(), row.top(), row.width(), row.height()};
}

void paintMosaic(QPainter& painter, QPointF c) {
  // r and k run from -1 to 1, so r + k + 3 stays between 1 and 5 and the modulo never sees a
  // negative value. The centre (0, 0) is red, and the top-left (-1, -1) is blue.
  const QColor colours[] = {QColor(0xef5350), QColor(0x42a5f5), QColor(0x66bb6a)};
  // Squares are 6.4 apart but only 5.2 wide, which leaves room for the 0.8 white rim drawn around
  // each one.
  const double cell = 5.2, step = 6.4;
  for (int r = -1; r <= 1; ++r)
    for (int k = -1; k <= 1; ++k) {
      const QRectF sq(c.x() + k * step - cell / 2, c.y() + r * step - cell / 2, cell, cell);
      painter.fillRect(sq.adjusted(-0.8, -0.8, 0.8, 0.8), Qt::white);
      painter.fillRect(sq, colours[(r + k + 3) % 3]);
    }
}

void paintRoundButtons(QPainter& painter, const ArtContext& context) {
  // Only k = 1 asks turnArrowPath for its second form. The shuffle button at k = 2 gets the mosaic
  // instead of an arrow.
  const Group buttons[] = {SetLeftArrow, SetRightArrow, ShuffleButton};
  for (int k = 0; k < 3; ++k) {
    const QPointF c = rectIn(context.mainWindow, buttons[k], 0, RaceBoard).center();
    roundButton(painter, c, kButtonRadius, QColor(kRaceButton));
    if (k == 2) {
      paintMosaic(painter, c);
      continue;
    }
    const QPainterPath arrow = turnArrowPath(QRectF(c.x() - 13, c.y() - 13, 26, 26), k == 1);
    painter.save();
    // The outline goes down before the fill, so the white covers its inner half and leaves a
    // thinner brown rim.
    painter.setPen(QPen(QColor(150, 70, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.fillPath(arrow, Qt::white);
    painter.restore();
  }
}

void paintSlots(QPainter& painter, const ArtContext& context) {
  // Decoration slot 1 sits in the last column of the last row, so adding it makes the tray span
  // the whole grid.
  QRectF all = slot(context, 0);
  for (int i = 1; i < 26; ++i) all = all.united(slot(context, i));
  all = all.united(decorationSlot(context, 1));
  QPainterPath tray;
  tray.addRoundedRect(all.adjusted(-12, -10, 12, 10), 14, 14);
  painter.fillPath(tray, shade(QColor(kRaceBoard), 0.9));
  for (int i = 0; i < 26; ++i) tile(painter, slot(context, i), QColor(kRaceSlot), 6);
  const char* decorations[] = {"1f388", "2b50"};
  for (int k = 0; k < 2; ++k) {
    const QRectF r = decorationSlot(context, k);
    tile(painter, r, QColor(0xfff59d), 6);
    context.emoji.draw(painter, QString::fromLatin1(decorations[k]), r.adjusted(5, 7, -5, -7));
  }
}

}  // namespace

void paintRaceBoard(QPainter& painter, const ArtContext& context) {
  const QRectF board(0, 0, 518, 362);
  // The darker fill shows only where the rounded face, inset by 2, leaves the corners and edge
  // uncovered.
  painter.fillRect(board, shade(QColor(kRaceBoard), 0.85));
  QPainterPath face;
  face.addRoundedRect(board.adjusted(2, 2, -2, -2), 12, 12);
  painter.fillPath(face, QColor(kRaceBoard));
  context.emoji.draw(painter, QString::fromLatin1(kClown), QRectF(12, 8, 58, 58));
  context.emoji.draw(painter, QString::fromLatin1(kClown), QRectF(258, 8, 58, 58));
  drawInkCentred(painter, QRectF(80, 20, 170, 34), QStringLiteral("排序比赛"), font(Face::SansBold, 28),
                 QColor(200, 30, 110), QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  paintSlots(painter, context);
  paintRoundButtons(painter, context);
  drawText(painter, QRectF(10, 326, 498, 20), QStringLiteral("点彩色方块开始，按顺序点出每一个！"),
           font(Face::Sans, 14), QColor(150, 30, 90));
}

void paintLeaderboardButton(QPainter& painter) {
  const QRectF box(3, 2, 37, 39);
  QPainterPath shape;
  shape.addRoundedRect(box, 9, 9);
  dropShadow(painter, shape, {1.2, 1.6}, 80);
  painter.fillPath(shape, QColor(0xffca28));
  painter.save();
  painter.setPen(QPen(QColor(0xc77800), 1.2));
  painter.drawRoundedRect(box.adjusted(0.6, 0.6, -0.6, -0.6), 8.4, 8.4);
  const QColor bars[] = {QColor(0x42a5f5), QColor(0xef5350), QColor(0x66bb6a)};
  const double heights[] = {14, 24, 19};
  for (int k = 0; k < 3; ++k) {
    // Bars stand on the line y = 34 at x = 10, 18.5 and 27. The white rim is widened on three
    // sides only, and the dark base line drawn after it covers their foot.
    const QRectF bar(10 + k * 8.5, 34 - heights[k], 6.5, heights[k]);
    painter.fillRect(bar.adjusted(-0.8, -0.8, 0.8, 0), Qt::white);
    painter.fillRect(bar, bars[k]);
  }
  painter.fillRect(QRectF(8, 34, 27, 1.8), QColor(0x8d5a00));
  painter.restore();
}

void addCompetition(ArtList& list, const ArtContext& context) {
  // The drawing keeps a reference to context, so the context must outlive every draw call on the
  // list.
  list.push_back({pictures::kRaceBoard, {518, 362}, [&context](QPainter& p) { paintRaceBoard(p, context); }});
  list.push_back({pictures::kLeaderboardButton, {42, 44}, [](QPainter& p) { paintLeaderboardButton(p); }});
}

}  // namespace kids::art
