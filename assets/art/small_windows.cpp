// SPDX-License-Identifier: MIT
// The small windows: leaderboard (green frame, pale green field), name entry (orange frame,
// padlock and key under the confirm area), options, and the typing-start invitation.
// Positions are twips of each window's own element table.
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

// Opaque colours in ARGB form, the leading ff being full alpha.
constexpr QRgb kGreenFrame = 0xff43a047;
constexpr QRgb kOrangeFrame = 0xfffb8c00;
constexpr QRgb kPinkFrame = 0xffff80ab;

// Leaderboard window.
constexpr Rect kLeaderboardTitle{240, 120, 3495, 375};  // the title
// Rank rows lie kRankStep twips apart from kRankTop, so row k starts at kRankTop + k × 480 twips.
constexpr int kRankTop = 840, kRankStep = 480, kRankHeight = 375;
constexpr Rect kRankRow{360, kRankTop, 4335, kRankHeight};  // rank caption and entry k together
// Name-entry window.
constexpr Rect kNameBox{300, 720, 3255, 1215};  // the name box
// A square, so the round button drawn in it fits its width.
constexpr Rect kConfirm{3600, 720, 1215, 1215};  // the click area over the padlock
// Typing-start window.
constexpr Rect kStartLit{1920, 2880, 2595, 675};  // the lit button; the click area lies inside it

void leaderboardBackground(QPainter& painter, const ArtContext& context) {
  const QRectF window(0, 0, 340, 369);
  windowFrame(painter, window, 8, QColor(kGreenFrame), QColor(kSmallWindowField));
  // Nine bands, one per rank row; the first three get a warmer, more opaque tint so the top ranks
  // stand out, and each band reaches 8 pixels beyond its row at the sides and 2 above and below.
  for (int k = 0; k < 9; ++k) {
    const QRectF row = pixels(kRankRow).translated(0, k * kRankStep / kTwipsPerPixel).adjusted(-8, -2, 8, 2);
    QPainterPath band;
    band.addRoundedRect(row, 6, 6);
    painter.fillPath(band, k < 3 ? QColor(255, 250, 215, 170) : QColor(255, 255, 255, 110));
  }
  const QRectF title = pixels(kLeaderboardTitle);
  // The emoji is placed 14 pixels right of the title box, near the window's top.
  context.emoji.draw(painter, QStringLiteral("1f3c6"), QRectF(title.right() + 14, 6, 30, 30));
}

// greenCross picks between two colourings: a pale field with a green cross, or a green field with
// a black cross.
void closeCross(QPainter& painter, bool greenCross) {
  // The box keeps a 1-pixel margin inside the 24×23 picture so the border pen is not cut off.
  const QRectF box(1, 1, 22, 21);
  QPainterPath shape;
  shape.addRoundedRect(box, 5, 5);
  painter.fillPath(shape, greenCross ? QColor(232, 245, 233) : QColor(kGreenFrame));
  painter.save();
  painter.setPen(QPen(QColor(27, 94, 32), 1.2));
  painter.drawPath(shape);
  painter.setPen(QPen(greenCross ? QColor(kGreenFrame) : Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap));
  // Insets of 6 and 5.5 leave a 10×10 square in the 22×21 box, so both strokes run at 45 degrees.
  const QRectF x = box.adjusted(6, 5.5, -6, -5.5);
  painter.drawLine(x.topLeft(), x.bottomRight());
  painter.drawLine(x.topRight(), x.bottomLeft());
  painter.restore();
}

void okButton(QPainter& painter) {
  // The 72×25 button sits in a 74×28 picture, the spare room taking the shadow offset down and to
  // the right.
  const QRectF box(1, 1, 72, 25);
  QPainterPath shape;
  shape.addRoundedRect(box, 8, 8);
  dropShadow(painter, shape, {0.8, 1.2}, 80);
  painter.fillPath(shape, QColor(kGreenFrame));
  painter.save();
  painter.setPen(QPen(QColor(200, 255, 200), 1.2));
  painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 6.5, 6.5);
  painter.restore();
  drawInkCentred(painter, box.adjusted(10, 6, -10, -6), QStringLiteral("OK"), font(Face::Letters, 18), Qt::white);
}

void nameEntryBackground(QPainter& painter, const ArtContext& context) {
  windowFrame(painter, QRectF(0, 0, 340, 149), 7, QColor(kOrangeFrame), QColor(255, 246, 230));
  QPainterPath box;
  // The shaded box is 2 pixels larger on every side than the name box it sits behind.
  box.addRoundedRect(pixels(kNameBox).adjusted(-2, -2, 2, 2), 6, 6);
  painter.fillPath(box, QColor(255, 224, 178));
  const QRectF confirm = pixels(kConfirm);
  // The radius is 3 less than half the click area, so the button stays inside it.
  roundButton(painter, confirm.center(), confirm.width() / 2 - 3, QColor(kEmblemButton));
  // The emoji inset is 15 at the top and 19 at the bottom, so it sits slightly above the button's
  // centre.
  context.emoji.draw(painter, QStringLiteral("1f510"), confirm.adjusted(17, 15, -17, -19));
}

void startButton(QPainter& painter, const QRectF& box, bool lit) {
  QPainterPath shape;
  // The body is inset from the box so the 5-wide glow, half of which falls outside the outline,
  // and the shadow offset by (1, 2) stay inside the picture.
  const QRectF body = box.adjusted(4, 3, -4, -5);
  shape.addRoundedRect(body, body.height() / 2, body.height() / 2);
  // The glow is drawn before the fill, so the fill covers its inner half and only a yellow rim
  // shows.
  if (lit) {
    painter.save();
    painter.setPen(QPen(QColor(255, 235, 59, 200), 5));
    painter.drawPath(shape);
    painter.restore();
  }
  dropShadow(painter, shape, {1, 2}, 90);
  painter.fillPath(shape, lit ? QColor(255, 64, 129) : QColor(kStartButton));
  painter.save();
  painter.setPen(QPen(QColor(255, 255, 255, 210), 1.5));
  // An inner highlight 2 pixels in, its radius reduced by 2 so it follows the pill's round ends.
  painter.drawRoundedRect(body.adjusted(2, 2, -2, -2), body.height() / 2 - 2, body.height() / 2 - 2);
  painter.restore();
  drawInkCentred(painter, body.adjusted(20, 8, -20, -8), QStringLiteral("开始比赛"), font(Face::SansBold, 22),
                 lit ? QColor(255, 245, 157) : Qt::white, QPen(QColor(173, 20, 87), 2.2));
}

void typingStartBackground(QPainter& painter, const ArtContext& context) {
  windowFrame(painter, QRectF(0, 0, 421, 251), 8, QColor(kPinkFrame), QColor(255, 231, 240));
  context.emoji.draw(painter, QStringLiteral("1f921"), QRectF(20, 18, 78, 78));
  const QFont f = font(Face::SansBold, 24);
  drawText(painter, QRectF(110, 34, 290, 40), QStringLiteral("小朋友，我们来比一比！"), f, QColor(194, 24, 91),
           Qt::AlignLeft | Qt::AlignVCenter);
  drawText(painter, QRectF(110, 82, 290, 40), QStringLiteral("看谁从 A 打到 Z 最快！"), f, QColor(194, 24, 91),
           Qt::AlignLeft | Qt::AlignVCenter);
  drawText(painter, QRectF(40, 138, 341, 30), QStringLiteral("按键盘上的字母：A、B、C …… 一直到 Z"),
           font(Face::Sans, 15), QColor(120, 60, 90));
  // The window carries the unlit button at the lit button's place; the separate lit picture is the
  // same button drawn with lit true.
  startButton(painter, pixels(kStartLit), false);
}

}  // namespace

void addSmallWindows(ArtList& list, const ArtContext& context) {
  list.push_back({pictures::kLeaderboardBackground, {340, 369}, [&context](QPainter& p) { leaderboardBackground(p, context); }});
  list.push_back({pictures::kLeaderboardClose, {24, 23}, [](QPainter& p) { closeCross(p, true); }});
  list.push_back({pictures::kNameEntryBackground, {340, 149}, [&context](QPainter& p) { nameEntryBackground(p, context); }});
  // The options window is only its frame and field; nothing else is drawn on it.
  list.push_back({pictures::kOptionsBackground, {340, 369}, [](QPainter& p) {
                    windowFrame(p, QRectF(0, 0, 340, 369), 8, QColor(kGreenFrame), QColor(kSmallWindowField));
                  }});
  list.push_back({pictures::kOptionsClose, {24, 23}, [](QPainter& p) { closeCross(p, false); }});
  list.push_back({pictures::kOptionsOk, {74, 28}, [](QPainter& p) { okButton(p); }});
  list.push_back({pictures::kTypingStartBackground, {421, 251}, [&context](QPainter& p) { typingStartBackground(p, context); }});
  // The lit button is drawn in its own 173×45 space rather than at its place in the window.
  list.push_back({pictures::kTypingStartLit, {173, 45}, [](QPainter& p) { startButton(p, QRectF(0, 0, 173, 45), true); }});
}

}  // namespace kids::art
