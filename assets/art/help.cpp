// SPDX-License-Identifier: MIT
// The help index: a short introduction and the six topics, whose captions lie exactly
// where their lit captions and hotspots are; the lit captions; the red back arrow.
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

// index selects both the HelpTopicLit element and the helpLit picture. The sixth topic uses 7, so
// indexes 5 and 6 are not used in this list.
struct Topic {
  int index;  // of HelpTopicLit / HelpTopicSensor
  const char* caption;
};

constexpr Topic kTopics[] = {{0, "①英文字母学习"}, {1, "②数字学习"},   {2, "③排序比赛"},
                             {3, "④打字母比赛"},   {4, "⑤用鼠标涂鸦"}, {7, "⑥汉语拼音学习"}};

const char* const kIntroduction[] = {
    "小朋友，你好！在这里可以学习英文字母、数字和汉语拼音。",
    "点一点字母、数字、拼音和图片，就能听到它们的读音；",
    "点小花选一种颜色，就可以在图片上画画、写字；",
    "还可以和小伙伴比一比，看谁排得快、打字快！",
    "家长可以在「选项」里选择朗读的声音和画笔的粗细。",
};

constexpr QRgb kPage = 0xfffffaf0;
constexpr QRgb kPageBorder = 0xff7e57c2;

/// A topic's caption in the rectangle of its lit picture; the lit one covers the plain one exactly.
void paintTopicCaption(QPainter& painter, const QRectF& lit, const QString& caption, bool isLit) {
  // The plain and lit captions both write into this same inset box, so the lit picture's letters
  // land exactly on the plain ones.
  const QRectF box = lit.adjusted(5, 0, -2, 0);
  if (!isLit) {
    drawText(painter, box, caption, font(Face::Sans, 16.5), QColor(30, 70, 160), Qt::AlignLeft | Qt::AlignVCenter);
    return;
  }
  QPainterPath shape;
  // Inset by half a pixel so the one-pixel outline stays inside the picture.
  shape.addRoundedRect(lit.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  painter.fillPath(shape, QColor(255, 205, 225));
  painter.save();
  painter.setPen(QPen(QColor(240, 120, 160), 1));
  painter.drawPath(shape);
  painter.restore();
  // Embossed: a light edge above the red letters and a dark one below.
  const QFont f = font(Face::SansBold, 16.5);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter;
  drawText(painter, box.translated(-0.6, -0.6), caption, f, QColor(255, 255, 255), flags);
  drawText(painter, box.translated(0.7, 0.7), caption, f, QColor(120, 0, 0), flags);
  drawText(painter, box, caption, f, QColor(230, 0, 0), flags);
}

void paintIndex(QPainter& painter, const ArtContext& context) {
  // The captions are placed by RaceBoard-relative rectangles, so this page shares the race board's
  // size and origin.
  const QRectF page(0, 0, 518, 362);
  windowFrame(painter, page, 7, QColor(kPageBorder), QColor(kPage));
  context.emoji.draw(painter, QStringLiteral("1f3a8"), QRectF(24, 14, 38, 38));
  context.emoji.draw(painter, QStringLiteral("1f4d6"), QRectF(456, 14, 38, 38));
  drawInkCentred(painter, QRectF(80, 16, 358, 32), QStringLiteral("使用说明"), font(Face::SansBold, 28),
                 QColor(kPageBorder));
  const QFont body = font(Face::Sans, 15);
  double y = 64;
  for (const char* line : kIntroduction) {
    drawText(painter, QRectF(36, y, 450, 24), QString::fromUtf8(line), body, QColor(60, 60, 60),
             Qt::AlignLeft | Qt::AlignVCenter);
    y += 27;
  }
  drawText(painter, QRectF(36, 203, 450, 26), QStringLiteral("用户指南：点一点下面的题目，看看怎么玩"),
           font(Face::SansBold, 16), QColor(200, 60, 90), Qt::AlignLeft | Qt::AlignVCenter);
  // Each plain caption is drawn at the place of its lit picture, not at a fixed row of the page.
  for (const Topic& t : kTopics) {
    paintTopicCaption(painter, rectIn(context.mainWindow, HelpTopicLit, t.index, RaceBoard),
                      QString::fromUtf8(t.caption), false);
  }
  drawText(painter, QRectF(36, 312, 446, 20), QStringLiteral("点右上角的按钮可以换内容、看选项、关闭程序。"),
           font(Face::Sans, 13.5), QColor(90, 90, 90), Qt::AlignLeft | Qt::AlignVCenter);
  drawText(painter, QRectF(36, 332, 446, 18), QStringLiteral("图画素材：Twemoji（CC-BY 4.0）"),
           font(Face::Sans, 11), QColor(140, 140, 140), Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

void paintBackArrow(QPainter& painter, const QRectF& box, bool lit) {
  const QRectF body = box.adjusted(6, 8, -6, -10);
  const QPainterPath arrow = leftArrowPath(body);
  QPainterPathStroker round;
  round.setWidth(5);
  round.setJoinStyle(Qt::RoundJoin);
  // Uniting the arrow with a 5-wide, round-joined stroke of its edge grows it by 2.5 on every side
  // and rounds its corners. The white line then traces the arrow's original edge.
  const QPainterPath shape = arrow.united(round.createStroke(arrow));
  // The shadow goes first, so the arrow covers it except along the offset.
  dropShadow(painter, shape, {1.2, 1.8}, 80);
  const QColor colour(lit ? kBackArrowLit : kBackArrow);
  painter.fillPath(shape, colour);
  painter.save();
  painter.setPen(QPen(QColor(255, 255, 255, 210), 1.4));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(arrow);
  painter.restore();
}

void addHelp(ArtList& list, const ArtContext& context) {
  list.push_back({pictures::kHelpIndex, {518, 362}, [&context](QPainter& p) { paintIndex(p, context); }});
  for (const Topic& t : kTopics) {
    // The lit picture is as large as its rectangle, rounded by toSize, and draws in its own
    // coordinates from (0, 0).
    const QRectF lit = rectIn(context.mainWindow, HelpTopicLit, t.index, RaceBoard);
    const QSize size = lit.size().toSize();
    const QString caption = QString::fromUtf8(t.caption);
    // caption and size are copied into the lambda, as both end with this pass of the loop.
    list.push_back({pictures::helpLit(t.index), size, [caption, size](QPainter& p) {
                      paintTopicCaption(p, QRectF(QPointF(0, 0), size), caption, true);
                    }});
  }
  // In this file, only the lit back arrow becomes a picture of its own.
  list.push_back({pictures::kBackArrowLit, {66, 49}, [](QPainter& p) { paintBackArrow(p, QRectF(0, 0, 66, 49), true); }});
}

}  // namespace kids::art
