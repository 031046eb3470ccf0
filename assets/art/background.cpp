// SPDX-License-Identifier: MIT
// The main window's background: red frame, palette flowers, navigation buttons, the two
// panes and the capital-letter board; and the cover of its top strip.
#include "art_book.h"
#include "art_colours.h"
#include "layout.h"
#include "paint_kit.h"

#include "app/catalogue.h"
#include "app/pictures.h"

#include <QPainter>

namespace kids::art {

namespace {

constexpr QRgb kPanelCream = 0xfffff6e0;
constexpr double kFlowerRadius = 15.5;

/// The panes and the board below them, as one panel.
QRectF panelRect(const ElementModel& form) {
  return pixels(catalogue::kCardRect).united(rectOf(form, FinalCard, 0)).united(rectOf(form, SmallLetterBoard));
}

void paintPanel(QPainter& painter, const ArtContext& context) {
  const ElementModel& form = context.mainWindow;
  const QRectF panel = panelRect(form);
  QPainterPath rim;
  rim.addRoundedRect(panel.adjusted(-3.5, -3.5, 3.5, 3.5), 7, 7);
  painter.fillPath(rim, QColor(170, 0, 0));
  painter.fillRect(panel, QColor(kPanelCream));
  // The canvas lies above LargeCaption, so the left pane is drawn last where they touch.
  painter.fillRect(rectOf(form, FinalCard, 0), QColor(kRightPane));
  painter.fillRect(pixels(catalogue::kCardRect), QColor(kLeftPane));
  const QRectF board = rectOf(form, SmallLetterBoard);
  painter.save();
  painter.translate(board.topLeft());
  paintBoard(painter, context, Board::Capitals);
  painter.restore();
}

void paintFlowers(QPainter& painter, const ElementModel& form) {
  for (int i = 0; i <= form.lastIndex(PaletteFlower); ++i) {
    flower(painter, rectOf(form, PaletteFlower, i).center(), kFlowerRadius, tagColour(form.at(PaletteFlower, i).tag));
  }
}

}  // namespace

QColor tagColour(const QString& tag) {
  return QColor(tag.mid(0, 3).toInt(), tag.mid(3, 3).toInt(), tag.mid(6, 3).toInt());
}

void paintBackground(QPainter& painter, const ArtContext& context, bool navigation) {
  painter.fillRect(QRectF(0, 0, 614, 456), QColor(kFrameRed));
  paintPanel(painter, context);
  paintFlowers(painter, context.mainWindow);
  if (!navigation) return;
  for (int i = 0; i < 4; ++i)
    paintNavigationButton(painter, rectOf(context.mainWindow, PresentationButton, i), i, false);
}

void addBackground(ArtList& list, const ArtContext& context) {
  list.push_back({pictures::kBackground, {614, 456}, [&context](QPainter& p) { paintBackground(p, context, true); }});
  // The strip cover is the frame's top without the navigation buttons.
  list.push_back({pictures::kStripCover, {612, 82}, [&context](QPainter& p) {
                    p.setClipRect(QRectF(0, 0, 612, 82));
                    paintBackground(p, context, false);
                  }});
}

}  // namespace kids::art
