// SPDX-License-Identifier: MIT
// The picture cards of the left pane: 26 letter cards (the picture word) and 10 number
// cards (that many things to count).
#include "art_book.h"
#include "art_colours.h"
#include "emoji_book.h"
#include "item_emoji.h"
#include "paint_kit.h"
#include "text_kit.h"

#include "app/item_tags.h"
#include "app/pictures.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace kids::art {

namespace {

/// Rows of things for the numbers 1 to 10, as children count them on a card.
const std::vector<int>& rowsFor(int n) {
  static const std::vector<int> rows[] = {{1},    {2},    {3},    {2, 2}, {3, 2},
                                          {3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}};
  return rows[n - 1];
}

/// A round badge with a short text, in the corner of a card.
void badge(QPainter& painter, QPointF centre, double radius, const QString& text, const QColor& colour) {
  roundButton(painter, centre, radius, colour);
  drawInkCentred(painter, QRectF(centre.x() - radius * 0.62, centre.y() - radius * 0.5, radius * 1.24, radius),
                 text, font(Face::Letters, radius * 1.1), Qt::white, QPen(shade(colour, 0.55), 1.4));
}

/// The same emoji `count` times side by side in a box.
void emojiRow(QPainter& painter, const EmojiBook& emoji, const ItemEmoji& item, const QRectF& box) {
  const double w = box.width() / item.count;
  for (int k = 0; k < item.count; ++k) {
    const QRectF cell(box.left() + k * w, box.top(), w, box.height());
    emoji.draw(painter, QString::fromLatin1(item.code), cell.adjusted(3, item.count > 1 ? 12 : 0, -3, 0));
  }
}

}  // namespace

void paintLetterCard(QPainter& painter, const ArtContext& context, int letter) {
  const QRectF card(0, 0, 260, 175);
  // The sheep grazes on green: on its own brown it would fade into the card.
  const QColor hue(letter == 18 ? tileFace(0, 3) : tileFace(letter));
  pastelWash(painter, card, hue);
  emojiRow(painter, context.emoji, kLetterEmoji[static_cast<std::size_t>(letter)], QRectF(38, 12, 184, 124));
  const QString tag = QString::fromUtf8(tags::kLetters[static_cast<std::size_t>(letter)]);
  const QString word = tag.section(QLatin1Char(' '), 0, 0);
  const QString chinese = tag.section(QLatin1Char(' '), 1, 1);
  drawText(painter, QRectF(0, 141, 260, 30), word + QStringLiteral("  ") + chinese, font(Face::SansBold, 19),
           shade(hue, 0.55), Qt::AlignCenter);
  badge(painter, {24, 24}, 18, QString(QChar(u'A' + letter)) + QChar(u'a' + letter), hue);
}

void paintNumberCard(QPainter& painter, const ArtContext& context, int index) {
  const QRectF card(0, 0, 261, 181);
  const int n = index + 1;
  const QColor hue(tileFace(index * 3 + 1));
  pastelWash(painter, card, hue);
  const std::vector<int>& rows = rowsFor(n);
  const QRectF box(44, 10, 206, 162);
  const double rowHeight = box.height() / static_cast<double>(rows.size());
  const int columns = std::max(2, *std::max_element(rows.begin(), rows.end()));
  const double cell = std::min(rowHeight, box.width() / columns);
  const QString code = QString::fromLatin1(kNumberEmoji[static_cast<std::size_t>(index)]);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double y = box.top() + r * rowHeight + (rowHeight - cell) / 2;
    const double x0 = box.center().x() - rows[r] * cell / 2;
    for (int k = 0; k < rows[r]; ++k) {
      context.emoji.draw(painter, code, QRectF(x0 + k * cell, y, cell, cell).adjusted(4, 4, -4, -4));
    }
  }
  badge(painter, {24, 24}, 19, QString::number(n), hue);
}

void addCards(ArtList& list, const ArtContext& context) {
  for (int i = 0; i < 26; ++i) {
    list.push_back({pictures::letterCard(i), {260, 175}, [&context, i](QPainter& p) { paintLetterCard(p, context, i); }});
  }
  for (int i = 0; i < 10; ++i) {
    list.push_back({pictures::numberCard(i), {261, 181}, [&context, i](QPainter& p) { paintNumberCard(p, context, i); }});
  }
}

}  // namespace kids::art
