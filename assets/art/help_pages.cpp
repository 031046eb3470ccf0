// SPDX-License-Identifier: MIT
// The six help pages: a miniature of the screen concerned, drawn with the same drawings as
// the real pictures, annotated with arrows and short explanations; a green back arrow top right.
#include "art_book.h"
#include "art_colours.h"
#include "emoji_book.h"
#include "layout.h"
#include "paint_kit.h"
#include "text_kit.h"

#include "app/catalogue.h"
#include "app/pictures.h"

#include <QPainter>

#include <functional>
#include <vector>

namespace kids::art {

namespace {

// Picks which miniature paintScreen draws. Letters and Drawing share the same letter card,
// captions and words; Drawing only adds the scribbles on top.
enum class Screen { Letters, Numbers, Race, Typing, Drawing, Pinyin };

// The window's 612 by 455 pixels shrink to 306 by 227.5 and start at (14, 62), so the miniature
// ends at x 320 and y 289.5. The note boxes in pages() start at x 334 and y 300, just clear of it.
// paintPage and onPage both read these two constants, so the miniature and the arrow tips move
// together when they change.
constexpr double kMiniScale = 0.5;
constexpr QPointF kMiniOrigin(14, 62);
constexpr QRgb kPage = 0xfff4fbff;
constexpr QRgb kPageBorder = 0xff29a0e6;
constexpr QRgb kNote = 0xff263238;
constexpr QRgb kPointer = 0xffe53935;

// The target is worked out from the element model in window pixels when the page is painted, so an
// arrow follows the catalogue. The box is given in unscaled page pixels.
struct Note {
  const char* text;
  std::function<QPointF(const ElementModel&)> target;  // in window pixels
  QRectF box;                                           // on the page
};

struct HelpPage {
  int page;
  const char* title;
  Screen screen;
  std::vector<Note> notes;
};

// Centre of the element in window pixels, the point a note's arrow aims at.
QPointF centreOf(const ElementModel& form, Group group, int index = 0) { return rectOf(form, group, index).center(); }

// Moves the origin to the rectangle's top-left corner and clips to its size, so a picture painter
// that draws from (0, 0) lands on the element and cannot spill over its neighbours. Save and
// restore undo both changes for the next drawing.
void placed(QPainter& painter, const QRectF& rect, const std::function<void()>& paint) {
  painter.save();
  painter.translate(rect.topLeft());
  painter.setClipRect(QRectF(QPointF(0, 0), rect.size()));
  paint();
  painter.restore();
}

void caption(QPainter& painter, const QRectF& rect, const QString& text, const QFont& f, const QColor& ink,
             int flags = Qt::AlignCenter) {
  drawText(painter, rect, text, f, ink, flags);
}

// Both word boxes are filled first, so the text sits on a solid red ground. The English word is
// centred and the Chinese word is aligned left.
void words(QPainter& painter, const ElementModel& form, const QString& english, const QString& chinese) {
  painter.fillRect(rectOf(form, EnglishWord), QColor(kFrameRed));
  painter.fillRect(rectOf(form, ChineseWord), QColor(kFrameRed));
  caption(painter, rectOf(form, EnglishWord), english, font(Face::Sans, 44), Qt::black);
  caption(painter, rectOf(form, ChineseWord), chinese, font(Face::SansBold, 42), Qt::black,
          Qt::AlignLeft | Qt::AlignVCenter);
}

// The letter or number is centred inside the caption box, inset by 20 pixels at each side and 30
// at the top and bottom.
void bigCaption(QPainter& painter, const ElementModel& form, const QString& text) {
  painter.fillRect(rectOf(form, LargeCaption), QColor(kRightPane));
  drawInkCentred(painter, rectOf(form, LargeCaption).adjusted(20, 30, -20, -30), text, font(Face::Letters, 110),
                 Qt::black);
}

// The three cubic strokes are given relative to the card's top-left corner, hence the translation.
// They are not clipped, so a stroke could reach past the card.
void scribbles(QPainter& painter) {
  const QRectF card = pixels(catalogue::kCardRect);
  const struct { QColor colour; QPointF a, b, c, d; } strokes[] = {
      {QColor(0, 0, 255), {20, 140}, {60, 60}, {110, 170}, {150, 110}},
      {QColor(0, 198, 0), {150, 40}, {190, 10}, {230, 90}, {245, 30}},
      {QColor(255, 0, 255), {30, 30}, {60, 10}, {80, 50}, {100, 25}}};
  painter.save();
  painter.translate(card.topLeft());
  for (const auto& s : strokes) {
    QPainterPath path(s.a);
    path.cubicTo(s.b, s.c, s.d);
    painter.setPen(QPen(s.colour, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
  painter.restore();
}

void raceTiles(QPainter& painter, const ElementModel& form) {
  const QFont f = font(Face::Letters, 34);
  for (int i = 0; i < 26; ++i) {
    // Five tiles placed, the rest still shuffled (8 and 21 share no factor: a permutation).
    const bool placedAlready = i < 5;
    // Tiles 0 to 4 show 1 to 5. From tile 5 on, (i − 5) runs 0 to 20, and multiplying by 8 mod 21
    // hits each of 0 to 20 once, so the shown numbers cover 6 to 26 exactly once. For example, i =
    // 5, 6, 7 and 8 give 6, 14, 22 and 9.
    const int shown = placedAlready ? i + 1 : 6 + ((i - 5) * 8) % 21;
    caption(painter, rectOf(form, RaceTile, i), QString::number(shown), f,
            placedAlready ? QColor(0, 0, 255) : QColor(166, 0, 166));
  }
}

/// The main window as the child sees it on a screen, in window pixels.
void paintScreen(QPainter& painter, const ArtContext& context, Screen screen) {
  const ElementModel& form = context.mainWindow;
  painter.save();
  // Clips to the window's own size, so nothing drawn past the window's edge reaches the page
  // around the miniature.
  painter.setClipRect(QRectF(0, 0, 612, 455));
  paintBackground(painter, context, true);
  const QRectF card = pixels(catalogue::kCardRect);
  switch (screen) {
    case Screen::Letters:
    case Screen::Drawing:
      placed(painter, card, [&] { paintLetterCard(painter, context, 0); });
      bigCaption(painter, form, QStringLiteral("A"));
      words(painter, form, QStringLiteral("Apple"), QStringLiteral("苹果"));
      if (screen == Screen::Drawing) scribbles(painter);
      break;
    case Screen::Numbers:
      placed(painter, rectOf(form, NumberBoard), [&] { paintBoard(painter, context, Board::Numbers); });
      placed(painter, rectOf(form, NumberCard, 0), [&] { paintNumberCard(painter, context, 2); });
      bigCaption(painter, form, QStringLiteral("3"));
      painter.fillRect(rectOf(form, SmallSum), QColor(kRightPane));
      caption(painter, rectOf(form, SmallSum), QStringLiteral("2+1=3"), font(Face::Sans, 34), Qt::black);
      words(painter, form, QStringLiteral("Three"), QStringLiteral("三"));
      break;
    case Screen::Typing:
      placed(painter, rectOf(form, SmallLetterBoard), [&] { paintBoard(painter, context, Board::Small); });
      placed(painter, card, [&] { paintLetterCard(painter, context, 2); });
      bigCaption(painter, form, QStringLiteral("C"));
      words(painter, form, QStringLiteral("Cow"), QStringLiteral("奶牛"));
      painter.fillRect(rectOf(form, TypingClockDisplay), QColor(51, 175, 175));
      caption(painter, rectOf(form, TypingClockDisplay), QStringLiteral("15秒"), font(Face::Sans, 34), Qt::black);
      break;
    case Screen::Pinyin:
      placed(painter, rectOf(form, FinalsChart), [&] { paintBoard(painter, context, Board::Finals); });
      placed(painter, card, [&] { paintFinalPicture(painter, context, 0); });
      placed(painter, rectOf(form, FinalCard, 0), [&] { paintFinalCard(painter, context, 0); });
      caption(painter, rectOf(form, PinyinExample), QStringLiteral("啊ā(1声)"), font(Face::Sans, 36), Qt::black);
      break;
    case Screen::Race:
      placed(painter, rectOf(form, RaceBoard), [&] { paintRaceBoard(painter, context); });
      placed(painter, rectOf(form, RaceLeaderboardButton), [&] { paintLeaderboardButton(painter); });
      raceTiles(painter, form);
      caption(painter, rectOf(form, SortingClockDisplay), QStringLiteral("12.5秒"), font(Face::Sans, 30), Qt::black,
              Qt::AlignLeft | Qt::AlignVCenter);
      break;
  }
  // The six toolbar faces are drawn after the screen's content on every screen, passing false, so
  // they lie on top of whatever the case drew.
  for (int i = 0; i < 6; ++i)
    placed(painter, rectOf(form, ToolbarFace, i), [&] { paintToolbarFace(painter, i, false); });
  painter.restore();
}

// Maps a window point onto the page with the same origin and scale as the miniature. For example,
// (100, 200) becomes (14 + 50, 62 + 100) = (64, 162).
QPointF onPage(QPointF window) { return kMiniOrigin + window * kMiniScale; }

void paintNote(QPainter& painter, const Note& note, QPointF target) {
  QPainterPath bubble;
  bubble.addRoundedRect(note.box, 8, 8);
  painter.fillPath(bubble, QColor(255, 255, 255));
  // The border pen is set inside save and restore, so it does not carry over to the text and
  // pointer drawn after it.
  painter.save();
  painter.setPen(QPen(QColor(kPageBorder), 1.4));
  painter.drawPath(bubble);
  painter.restore();
  drawText(painter, note.box.adjusted(8, 3, -6, -3), QString::fromUtf8(note.text), font(Face::Sans, 14),
           QColor(kNote), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
  // The pointer leaves the bubble on the side facing its target.
  const QRectF b = note.box;
  // A target left of the bubble gets an arrow from the middle of its left edge. Otherwise the
  // arrow leaves the top edge if the target is above, or else the bottom edge, at the target's x
  // clamped 10 pixels inside the corners. For example, box right1 (334, 64, 170, 50) with target
  // (64, 162) takes the left branch: from (334, 89).
  QPointF from = target.x() < b.left() ? QPointF(b.left(), b.center().y())
                 : target.y() < b.top() ? QPointF(std::clamp(target.x(), b.left() + 10, b.right() - 10), b.top())
                                        : QPointF(std::clamp(target.x(), b.left() + 10, b.right() - 10), b.bottom());
  pointerArrow(painter, from, target, QColor(kPointer), 2.2);
  painter.save();
  painter.setPen(QPen(QColor(kPointer), 1.6));
  painter.setBrush(QColor(255, 255, 255, 120));
  // A small translucent ring marks the exact point the arrow aims at.
  painter.drawEllipse(target, 5, 5);
  painter.restore();
}

// Paints in this order: the frame and title, the scaled miniature, its outline, then the notes, so
// bubbles and arrows lie over the miniature.
void paintPage(QPainter& painter, const ArtContext& context, const HelpPage& page) {
  const QRectF sheet(0, 0, 518, 362);
  windowFrame(painter, sheet, 7, QColor(kPageBorder), QColor(kPage));
  drawText(painter, QRectF(22, 14, 400, 40), QString::fromUtf8(page.title), font(Face::SansBold, 26),
           QColor(kPageBorder), Qt::AlignLeft | Qt::AlignVCenter);
  painter.save();
  painter.translate(kMiniOrigin);
  painter.scale(kMiniScale, kMiniScale);
  // paintScreen draws in window pixels; the translate and scale set just before map them into the
  // miniature's place.
  paintScreen(painter, context, page.screen);
  painter.restore();
  painter.save();
  painter.setPen(QPen(QColor(60, 60, 60), 1.2));
  painter.setBrush(Qt::NoBrush);
  // The outline is drawn after the restore, in page pixels, so its 1.2-pixel line is not halved by
  // the miniature's scale.
  painter.drawRect(QRectF(kMiniOrigin, QSizeF(612, 455) * kMiniScale));
  painter.restore();
  // Targets come from the model in window pixels and go through onPage, because the notes are
  // drawn unscaled on the page.
  for (const Note& note : page.notes) paintNote(painter, note, onPage(note.target(context.mainWindow)));
  // The back arrow's rectangle is BackArrowLit taken relative to the RaceBoard element's top-left
  // corner.
  paintBackArrow(painter, rectIn(context.mainWindow, BackArrowLit, 0, RaceBoard), false);
}

std::vector<HelpPage> pages() {
  // at captures a group and index and returns a function that is evaluated only at paint time,
  // against the element model it is given.
  auto at = [](Group g, int i = 0) { return [g, i](const ElementModel& f) { return centreOf(f, g, i); }; };
  // The four right-hand boxes are 50 pixels tall and step down 60 pixels, leaving 10-pixel gaps.
  // bottom spans under the miniature.
  const QRectF right1(334, 64, 170, 50), right2(334, 124, 170, 50), right3(334, 184, 170, 50),
      right4(334, 244, 170, 50), bottom(60, 300, 330, 44);
  // Notes that point at the picture card use catalogue::kCardRect directly, not an element of the
  // model. The page numbers given here are what addHelpPages passes to pictures::helpPage.
  return {
      {0, "①英文字母学习", Screen::Letters,
       {{"“A”按钮：换小写、大小写、数字、拼音", at(ToolbarFace, 0), right1},
        {"点一点大字母和单词，听它们的读音", at(LargeCaption), right2},
        {"点图片，听一句英文", [](const ElementModel&) { return pixels(catalogue::kCardRect).center(); }, right3},
        {"点下面的字母，看图片、听读音", at(TileHotspot, 12), bottom},
        {"停止、自动、后退、前进", at(PresentationButton, 3), right4}}},
      {1, "②数字学习", Screen::Numbers,
       {{"点数字 1 到 30，听数字的读音", at(TileHotspot, 14), bottom},
        {"数一数图片上有几个", [](const ElementModel&) { return pixels(catalogue::kCardRect).center(); }, right2},
        {"1 到 10 有小算式，11 到 30 有大算式", at(SmallSum), right3},
        {"在“选项”里选英语或汉语朗读", at(ToolbarFace, 1), right1}}},
      {2, "③排序比赛", Screen::Race,
       {{"点彩色方块，打乱方块，开始计时", at(ShuffleButton), right1},
        {"左右箭头：换成数字、大写或小写字母", at(SetRightArrow), right2},
        {"按顺序点：1、2、3……点对了就排好", at(RaceTile, 9), right3},
        {"这里显示用了多少秒", at(SortingClockDisplay), bottom},
        {"看排行榜", at(RaceLeaderboardButton), right4}}},
      {3, "④打字母比赛", Screen::Typing,
       {{"在字母页面点这个按钮开始比赛", at(ToolbarFace, 4), right1},
        {"在键盘上从 A 按到 Z，看谁最快", at(TileHotspot, 3), bottom},
        {"这里显示秒数，√ 是对，× 是错", at(TypingClockDisplay), right3}}},
      {4, "⑤用鼠标涂鸦", Screen::Drawing,
       {{"点一朵小花，选一种颜色", at(PaletteFlower, 5), bottom},
        {"按住鼠标，在图片上画画、写字", [](const ElementModel&) { return pixels(catalogue::kCardRect).center(); },
         right2},
        {"点大字母或单词，给它涂上颜色", at(LargeCaption), right3},
        {"在“选项”里把画笔变粗、变细", at(ToolbarFace, 1), right1}}},
      {6, "⑥汉语拼音学习", Screen::Pinyin,
       {{"点韵母或声母，听它的读音", at(FinalHotspot, 6), bottom},
        {"点上面的例字，再听一遍", [](const ElementModel& f) { return centreOf(f, PinyinExample) - QPointF(60, 0); }, right1},
        {"图片和卡片帮你记住例字", at(FinalCard, 0), right3},
        {"点“A”按钮，在韵母和声母之间切换", at(ToolbarFace, 0), right2}}},
  };
}

}  // namespace

void addHelpPages(ArtList& list, const ArtContext& context) {
  for (HelpPage& page : pages()) {
    // Each page is copied into the painter because pages() returns a temporary vector. context is
    // captured by reference, so it must outlive every painter in the list. The size matches the
    // 518 by 362 sheet in paintPage.
    list.push_back({pictures::helpPage(page.page), {518, 362},
                    [&context, page](QPainter& p) { paintPage(p, context, page); }});
  }
}

}  // namespace kids::art
