// SPDX-License-Identifier: MIT
// The pinyin pictures: an illustration of each final's and initial's example word for the
// left pane, and a card for the right pane with the sound on a four-line grid, its capital
// and small form, and the example character in a tian-zi grid under its syllable.
#include "art_book.h"
#include "art_colours.h"
#include "emoji_book.h"
#include "item_emoji.h"
#include "paint_kit.h"
#include "text_kit.h"

#include "app/item_tags.h"
#include "app/pictures.h"

#include <QPainter>

namespace kids::art {

namespace {

// The 24 finals, in the index order shared with the other per-final tables: finalSound pairs entry
// i with tags::kFinals[i], the picture uses kFinalEmoji[i], and addPinyin registers exactly 24 of
// them.
const char* const kFinals[] = {"a",  "o",  "e",  "i",  "u",  "ü",  "ai", "ei",  "ui",  "ao",  "ou", "iu",
                               "ie", "üe", "er", "an", "en", "in", "un", "ün", "ang", "eng", "ing", "ong"};
// The 23 initials, indexed alike with tags::kInitials and kInitialEmoji; addPinyin loops over
// exactly 23.
const char* const kInitials[] = {"b", "p", "m",  "f",  "d",  "t",  "n", "l", "g", "k", "h", "j",
                                 "q", "x", "zh", "ch", "sh", "r",  "z", "c", "s", "y", "w"};

/// What a card shows of its item.
struct Sound {
  QString name;       // the final or initial
  QString character;  // the example character
  QString syllable;   // with its tone mark
  // Put between the parentheses of the label under the tian-zi square, as "(%1声)".
  QString tone;
};

// The tag entry must hold at least four space-separated words; for a final, word 1 is the
// syllable, word 2 the character and word 3 the tone, while word 0 is not read.
Sound finalSound(int i) {
  const QStringList f = QString::fromUtf8(tags::kFinals[static_cast<std::size_t>(i)]).split(QLatin1Char(' '));
  return {finalName(i), f[2], f[1], f[3]};
}

// Initial entries keep the character before the syllable: word 1 is the character and word 2 the
// syllable, the reverse of finalSound.
Sound initialSound(int i) {
  const QStringList f = QString::fromUtf8(tags::kInitials[static_cast<std::size_t>(i)]).split(QLatin1Char(' '));
  return {initialName(i), f[1], f[2], f[3]};
}

/// The four lines children learn to write pinyin on, with the text sitting on the third.
void fourLineGrid(QPainter& painter, const QRectF& box, const QString& text, const QColor& ink) {
  // Four lines make three equal bands, with line k at top + k × gap; in the card's 84-high box the
  // lines fall 0, 28, 56 and 84 below the top.
  const double gap = box.height() / 3;
  painter.save();
  for (int k = 0; k < 4; ++k) {
    const double y = box.top() + k * gap;
    painter.setPen(QPen(k == 2 ? QColor(230, 80, 80) : QColor(120, 170, 220), k == 2 ? 1.4 : 1.0));
    painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
  }
  painter.restore();
  QFont f = font(Face::Letters, 40);
  // The size is found by measuring: the ink height of "x" at 40 pixels is taken, then the size is
  // scaled so that height becomes 96% of a band; if "x" measured 21 and the gap is 28, the new
  // size is 40 × 26.88 / 21 ≈ 51.2.
  const double xHeight = textPath(QStringLiteral("x"), f).boundingRect().height();
  f = font(Face::Letters, 40 * (gap * 0.96) / xHeight);
  QPainterPath path = textPath(text, f);
  // Only shrinks, keeping 5 pixels free on each side: in a 146-wide box, a sound 160 wide is drawn
  // at 136 / 160 = 0.85.
  const double scale = std::min(1.0, (box.width() - 10) / path.boundingRect().width());
  painter.save();
  // The path's baseline is y = 0, so this puts it on the third line; the translate after the scale
  // centres it by its ink rather than its advance.
  painter.translate(box.center().x(), box.top() + 2 * gap);
  painter.scale(scale, scale);
  painter.translate(-path.boundingRect().center().x(), 0);
  painter.fillPath(path, ink);
  painter.restore();
}

/// A chip with a small Chinese label and the sound in one case.
void caseChip(QPainter& painter, const QRectF& box, const QString& label, const QString& text, const QColor& hue) {
  QPainterPath shape;
  // A radius of half the height gives fully round ends.
  shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
  painter.fillPath(shape, shade(hue, 1.75));
  painter.save();
  painter.setPen(QPen(shade(hue, 0.85), 1.2));
  painter.drawPath(shape);
  painter.restore();
  // The label takes a 28-wide strip 6 in from the left; the sound gets what lies right of 36, less
  // 6 on the right and 6 above and below, which on the card's 72×32 chips is 30×20.
  const QRectF labelBox(box.left() + 6, box.top(), 28, box.height());
  drawText(painter, labelBox, label, font(Face::Sans, 12.5), shade(hue, 0.5), Qt::AlignCenter);
  drawInkCentred(painter, QRectF(box.left() + 36, box.top() + 6, box.width() - 42, box.height() - 12), text,
                 font(Face::Letters, 20), shade(hue, 0.4));
}

/// The example character in a tian-zi grid, its syllable above and its tone below.
void characterSquare(QPainter& painter, const QRectF& column, const Sound& sound, const QColor& hue) {
  drawInkCentred(painter, QRectF(column.left(), column.top(), column.width(), 24), sound.syllable,
                 font(Face::Sans, 24), shade(hue, 0.45));
  // The square is as wide as the column and starts 32 below its top, under the 24-high syllable
  // strip; in the card's 70×150 column it spans y 46 to 116, leaving room for the 22-high tone
  // line.
  const double side = column.width();
  const QRectF square(column.left(), column.top() + 32, side, side);
  painter.fillRect(square, Qt::white);
  painter.save();
  painter.setPen(QPen(QColor(230, 90, 90), 1.3));
  painter.drawRect(square);
  // Dashed, half-transparent centre lines split the square into the four quarters of a tian-zi
  // grid.
  painter.setPen(QPen(QColor(230, 90, 90, 150), 0.9, Qt::DashLine));
  painter.drawLine(QPointF(square.center().x(), square.top()), QPointF(square.center().x(), square.bottom()));
  painter.drawLine(QPointF(square.left(), square.center().y()), QPointF(square.right(), square.center().y()));
  painter.restore();
  drawInkCentred(painter, square.adjusted(7, 7, -7, -7), sound.character, font(Face::Kai, 64), QColor(40, 40, 40));
  drawText(painter, QRectF(column.left() - 6, square.bottom() + 3, side + 12, 22),
           QStringLiteral("(%1声)").arg(sound.tone), font(Face::Sans, 14), shade(hue, 0.45), Qt::AlignCenter);
}

void paintCard(QPainter& painter, const Sound& sound, const QColor& hue) {
  // The same 260×175 space addPinyin registers for each card; every position below is a fixed
  // pixel in it, with the grid and both chips on the left and the character column from x 176 on
  // the right.
  const QRectF card(0, 0, 260, 175);
  painter.fillRect(card, shade(hue, 1.6));
  QPainterPath sheet;
  sheet.addRoundedRect(card.adjusted(5, 5, -5, -5), 12, 12);
  painter.fillPath(sheet, QColor(0xff, 0xfd, 0xf5));
  painter.save();
  painter.setPen(QPen(hue, 2.2));
  painter.drawPath(sheet);
  painter.restore();
  fourLineGrid(painter, QRectF(16, 24, 146, 84), sound.name, QColor(25, 60, 150));
  // The capital chip shows the sound upper-cased by toUpper, the small chip the sound as stored.
  caseChip(painter, QRectF(14, 126, 72, 32), QStringLiteral("大写"), sound.name.toUpper(), hue);
  caseChip(painter, QRectF(92, 126, 72, 32), QStringLiteral("小写"), sound.name, hue);
  characterSquare(painter, QRectF(176, 14, 70, 150), sound, hue);
}

void paintIllustration(QPainter& painter, const EmojiBook& emoji, const ItemEmoji& item, const Sound& sound,
                       const QColor& hue) {
  const QRectF card(0, 0, 260, 175);
  pastelWash(painter, card, hue);
  const QRectF box(34, 12, 180, 150);
  // The 180-wide box is split into item.count equal slots, one emoji each; with two emoji each
  // slot is 90 wide.
  const double w = box.width() / item.count;
  for (int k = 0; k < item.count; ++k) {
    // Each slot loses 3 at the sides and 4 at the bottom; when more than one emoji is shown, 30
    // also comes off the top so they sit lower in the box.
    emoji.draw(painter, QString::fromLatin1(item.code),
               QRectF(box.left() + k * w, box.top(), w, box.height()).adjusted(3, item.count > 1 ? 30 : 0, -3, -4));
  }
  // The example character in a corner stamp, so the picture and the word are learnt together.
  const QPointF c(229, 144);
  roundButton(painter, c, 24, Qt::white);
  drawInkCentred(painter, QRectF(c.x() - 15, c.y() - 15, 30, 30), sound.character, font(Face::Kai, 34),
                 shade(hue, 0.5));
}

}  // namespace

// No bounds check: index must lie in 0–23 here and in 0–22 for initialName.
QString finalName(int index) { return QString::fromUtf8(kFinals[index]); }
QString initialName(int index) { return QString::fromUtf8(kInitials[index]); }

void paintFinalPicture(QPainter& painter, const ArtContext& context, int index) {
  paintIllustration(painter, context.emoji, kFinalEmoji[static_cast<std::size_t>(index)], finalSound(index),
                    QColor(tileFace(index)));
}

// The context is not used; the card comes from the sound and its tile colour alone.
void paintFinalCard(QPainter& painter, const ArtContext&, int index) {
  paintCard(painter, finalSound(index), QColor(tileFace(index)));
}

void addPinyin(ArtList& list, const ArtContext& context) {
  for (int i = 0; i < 24; ++i) {
    // Each lambda keeps a reference to context, so the context must outlive every entry added
    // here; the final's colour is looked up from tileFace only when the picture is painted.
    list.push_back({pictures::finalPicture(i), {260, 175}, [&context, i](QPainter& p) { paintFinalPicture(p, context, i); }});
    list.push_back({pictures::finalCard(i), {260, 175}, [&context, i](QPainter& p) { paintFinalCard(p, context, i); }});
  }
  for (int i = 0; i < 23; ++i) {
    // Unlike the finals, each initial's colour is computed once here and copied into both lambdas.
    const QColor hue(tileFace(i));
    list.push_back({pictures::initialPicture(i), {260, 175}, [&context, i, hue](QPainter& p) {
                      paintIllustration(p, context.emoji, kInitialEmoji[static_cast<std::size_t>(i)], initialSound(i), hue);
                    }});
    // The card lambda captures no context, since paintCard needs none.
    list.push_back({pictures::initialCard(i), {260, 175}, [i, hue](QPainter& p) { paintCard(p, initialSound(i), hue); }});
  }
  // The two boards use a wider 518×159 space and are painted by paintBoard.
  list.push_back({pictures::kBoardFinals, {518, 159}, [&context](QPainter& p) { paintBoard(p, context, Board::Finals); }});
  list.push_back({pictures::kBoardInitials, {518, 159}, [&context](QPainter& p) { paintBoard(p, context, Board::Initials); }});
}

}  // namespace kids::art
