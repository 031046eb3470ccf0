// SPDX-License-Identifier: MIT
// The boards below the panes: capital letters (in the background), small letters, numbers
// 1 to 30, letter pairs and the two pinyin charts; every tile lies under its hotspot.
#include "art_book.h"
#include "art_colours.h"
#include "layout.h"
#include "paint_kit.h"
#include "text_kit.h"

#include "app/pictures.h"

#include <QPainter>

namespace kids::art {

namespace {

struct BoardLook {
  Group picture;    // the board's own element, whose corner is the picture's origin
  Group hotspots;   // the tiles' hotspots
  int tiles;
  QRgb ground;
  const char* title;  // written in the space the last row leaves free
};

BoardLook look(Board board) {
  switch (board) {
    case Board::Capitals: return {SmallLetterBoard, TileHotspot, 26, 0xfffff1c1, "大写字母"};
    case Board::Small: return {SmallLetterBoard, TileHotspot, 26, 0xffe3f5e1, "小写字母"};
    case Board::Numbers: return {NumberBoard, TileHotspot, 30, 0xffe1eefc, nullptr};
    case Board::Pairs: return {LetterPairBoard, TileHotspot, 26, 0xfff3e4f6, "大小写字母"};
    case Board::Finals: return {FinalsChart, FinalHotspot, 24, 0xffffe6d2, "韵母"};
    case Board::Initials: return {InitialsChart, InitialHotspot, 23, 0xffdcf3ee, "声母"};
  }
  return {};
}

QString tileText(Board board, int i) {
  const QChar capital(u'A' + i), small(u'a' + i);
  switch (board) {
    case Board::Capitals: return capital;
    case Board::Small: return small;
    case Board::Numbers: return QString::number(i + 1);
    case Board::Pairs: return QString(capital) + small;
    case Board::Finals: return finalName(i);
    case Board::Initials: return initialName(i);
  }
  return {};
}

/// A tile's text: white with a dark rim, centred on the band of its small or capital
/// letters so that ascenders and descenders do not push letters off the middle.
void tileText(QPainter& painter, const QRectF& tile, const QString& text, const QColor& face) {
  QFont f = font(Face::Letters, text.size() > 2 ? 19 : text.size() > 1 ? 23 : 28);
  bool tall = false;
  for (QChar c : text) tall = tall || c.isUpper() || c.isDigit();
  const double band = textPath(tall ? QStringLiteral("H") : QStringLiteral("x"), f).boundingRect().height();
  QPainterPath path = textPath(text, f);
  const QRectF ink = path.boundingRect();
  const double scale = std::min(1.0, (tile.width() - 7) / ink.width());
  painter.save();
  painter.translate(tile.center().x(), tile.center().y() + band * scale / 2);
  painter.scale(scale, scale);
  painter.translate(-ink.center().x(), 0);
  painter.strokePath(path, QPen(shade(face, 0.55), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, Qt::white);
  painter.restore();
}

/// The free space right of the last row's tiles, where the board's title goes.
QRectF titleSpace(const ElementModel& form, const BoardLook& l) {
  const QRectF last = rectIn(form, l.hotspots, l.tiles - 1, l.picture);
  return QRectF(last.right() + 12, last.top(), 518 - 14 - (last.right() + 12), last.height());
}

void paintTitle(QPainter& painter, const QRectF& space, const QString& title) {
  if (space.width() < 60) return;
  const QRectF ribbon(space.left(), space.top() + 5, space.width(), space.height() - 10);
  QPainterPath shape;
  shape.addRoundedRect(ribbon, ribbon.height() / 2, ribbon.height() / 2);
  painter.fillPath(shape, QColor(255, 255, 255, 170));
  const QFont f = font(Face::SansBold, 18);
  drawInkCentred(painter, ribbon.adjusted(30, 4, -30, -4), title, f, QColor(200, 60, 90));
  for (double x : {ribbon.left() + 15, ribbon.right() - 15})
    painter.fillPath(starPath({x, ribbon.center().y()}, 8, 3.6), QColor(255, 193, 7));
}

}  // namespace

void paintBoard(QPainter& painter, const ArtContext& context, Board board) {
  const BoardLook l = look(board);
  const QRectF area(0, 0, 518, 159);
  QPainterPath ground;
  ground.addRoundedRect(area.adjusted(1, 1, -1, -1), 8, 8);
  painter.fillRect(area, shade(QColor(l.ground), 0.9));
  painter.fillPath(ground, QColor(l.ground));
  for (int i = 0; i < l.tiles; ++i) {
    const QRectF r = rectIn(context.mainWindow, l.hotspots, i, l.picture);
    const QColor face(tileFace(i));
    tile(painter, r, face);
    tileText(painter, r, tileText(board, i), face);
  }
  if (l.title) paintTitle(painter, titleSpace(context.mainWindow, l), QString::fromUtf8(l.title));
}

void addBoards(ArtList& list, const ArtContext& context) {
  const std::pair<QString, Board> boards[] = {{pictures::kBoardSmall, Board::Small},
                                              {pictures::kBoardNumbers, Board::Numbers},
                                              {pictures::kBoardPairs, Board::Pairs}};
  for (const auto& [key, board] : boards) {
    list.push_back({key, {518, 159}, [&context, board](QPainter& p) { paintBoard(p, context, board); }});
  }
}

}  // namespace kids::art
