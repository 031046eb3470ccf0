// SPDX-License-Identifier: MIT
// The toolbar faces (blue round buttons, yellow glyph, red when lit) and the four
// presentation buttons (teal in the background, orange when lit).
#include "art_book.h"
#include "art_colours.h"
#include "paint_kit.h"
#include "text_kit.h"

#include "app/pictures.h"

#include <QPainter>

namespace kids::art {

namespace {

QPainterPath stepsGlyph(const QRectF& g) {
  // A staircase of three equal steps rising to the right, traced as one closed outline from the
  // bottom-left corner.
  const double w = g.width() / 3, h = g.height() / 3;
  QPainterPath path;
  path.moveTo(g.bottomLeft());
  path.lineTo(g.left(), g.bottom() - h);
  path.lineTo(g.left() + w, g.bottom() - h);
  path.lineTo(g.left() + w, g.bottom() - 2 * h);
  path.lineTo(g.left() + 2 * w, g.bottom() - 2 * h);
  path.lineTo(g.left() + 2 * w, g.top());
  path.lineTo(g.topRight());
  path.lineTo(g.bottomRight());
  path.closeSubpath();
  return path;
}

QPainterPath barsGlyph(const QRectF& g) {
  QPainterPath path;
  // Three bars each 26% of the width; the two gaps share the remaining 22%, 11% each.
  const double bar = g.width() * 0.26, gap = (g.width() - 3 * bar) / 2;
  // Bar heights as fractions of the box, all standing on its bottom edge.
  const double heights[] = {0.45, 0.75, 1.0};
  for (int k = 0; k < 3; ++k) {
    const double h = g.height() * heights[k];
    path.addRoundedRect(QRectF(g.left() + k * (bar + gap), g.bottom() - h, bar, h), 0.8, 0.8);
  }
  return path;
}

QPainterPath squareGlyph(const QRectF& g) {
  QPainterPath outer, inner;
  outer.addRoundedRect(g, 2.5, 2.5);
  inner.addRoundedRect(g.adjusted(3, 3, -3, -3), 1, 1);
  // Subtracting the inner rectangle leaves a hollow frame 3 pixels thick.
  return outer.subtracted(inner);
}

QPainterPath crossGlyph(const QRectF& g) {
  QPainterPath lines;
  lines.moveTo(g.topLeft());
  lines.lineTo(g.bottomRight());
  lines.moveTo(g.topRight());
  lines.lineTo(g.bottomLeft());
  QPainterPathStroker stroker;
  stroker.setWidth(3.4);
  stroker.setCapStyle(Qt::RoundCap);
  // The stroker turns the two lines into a fillable outline 3.4 wide; simplified merges the two
  // overlapping strokes into one outline, so the pen drawn over it in paintToolbarFace does not
  // trace their edges across the centre.
  return stroker.createStroke(lines).simplified();
}

QPainterPath glyph(int button, const QRectF& g) {
  switch (button) {
    case 0: {
      // The letter's outline is scaled so its ink height equals the box height and is centred by
      // its ink; its width is not limited.
      QPainterPath a = textPath(QStringLiteral("A"), font(Face::Letters, 20));
      const QRectF ink = a.boundingRect();
      const double s = g.height() / ink.height();
      QTransform t;
      t.translate(g.center().x(), g.center().y());
      t.scale(s, s);
      t.translate(-ink.center().x(), -ink.center().y());
      return t.map(a);
    }
    case 1: return stepsGlyph(g);
    case 2: {
      // Built the same way as case 0, for the question mark.
      QPainterPath q = textPath(QStringLiteral("?"), font(Face::Letters, 20));
      const QRectF ink = q.boundingRect();
      const double s = g.height() / ink.height();
      QTransform t;
      t.translate(g.center().x(), g.center().y());
      t.scale(s, s);
      t.translate(-ink.center().x(), -ink.center().y());
      return t.map(q);
    }
    // Cross and square are drawn slightly inside the box; any button number past 4 gets the bars.
    case 3: return crossGlyph(g.adjusted(1.5, 1.5, -1.5, -1.5));
    case 4: return squareGlyph(g.adjusted(0.5, 0.5, -0.5, -0.5));
    default: return barsGlyph(g);
  }
}

QPainterPath navigationSymbol(int button, QPointF c) {
  QPainterPath path;
  // Adds a triangle with its base at x = left and its tip at x = right; passing a left larger than
  // right makes it point left.
  auto triangle = [&path](double left, double right, double cy, double half) {
    path.moveTo(left, cy - half);
    path.lineTo(right, cy);
    path.lineTo(left, cy + half);
    path.closeSubpath();
  };
  switch (button) {
    // Button 0 is a square, 1 a triangle pointing right, 2 a bar with a triangle pointing left,
    // and any other a triangle pointing right followed by a bar.
    case 0: path.addRoundedRect(QRectF(c.x() - 5, c.y() - 5, 10, 10), 1.2, 1.2); break;
    case 1: triangle(c.x() - 4.5, c.x() + 6, c.y(), 6); break;
    case 2:
      path.addRect(QRectF(c.x() - 6.5, c.y() - 5.5, 2.6, 11));
      triangle(c.x() + 6, c.x() - 3.5, c.y(), 5.5);
      break;
    default:
      triangle(c.x() - 6, c.x() + 3.5, c.y(), 5.5);
      path.addRect(QRectF(c.x() + 3.9, c.y() - 5.5, 2.6, 11));
      break;
  }
  return path;
}

}  // namespace

void paintToolbarFace(QPainter& painter, int button, bool lit) {
  // A 14-radius button centred at (15, 15) fills the 31×31 picture; the glyph gets a 15×15 box in
  // its middle.
  const QPointF centre(15.0, 15.0);
  roundButton(painter, centre, 14.0, QColor(kToolbarBlue));
  const QRectF box(centre.x() - 7.5, centre.y() - 7.5, 15, 15);
  const QPainterPath shape = glyph(button, box);
  painter.save();
  // The pen is drawn before the fill, so the fill covers its inner half and only a 0.8-wide rim
  // stays visible, white when lit.
  painter.setPen(QPen(lit ? QColor(255, 255, 255) : QColor(10, 50, 120), 1.6, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  painter.drawPath(shape);
  painter.fillPath(shape, QColor(lit ? kToolbarGlyphLit : kToolbarGlyph));
  painter.restore();
}

void paintNavigationButton(QPainter& painter, const QRectF& box, int button, bool lit) {
  pill(painter, box, QColor(lit ? kNavigationLit : kNavigationTeal));
  // The symbol is lifted half a pixel above the pill's centre.
  const QPainterPath symbol = navigationSymbol(button, box.center() - QPointF(0, 0.5));
  painter.save();
  painter.setPen(QPen(QColor(0, 0, 0, 70), 1.2));
  painter.drawPath(symbol);
  painter.fillPath(symbol, Qt::white);
  painter.restore();
}

void addToolbar(ArtList& list, const ArtContext&) {
  // Six toolbar buttons, each with an unlit and a lit face; the presentation buttons are
  // registered only in their lit state.
  for (int i = 0; i < 6; ++i) {
    list.push_back({pictures::toolbarFace(i), {31, 31}, [i](QPainter& p) { paintToolbarFace(p, i, false); }});
    list.push_back({pictures::toolbarLit(i), {31, 31}, [i](QPainter& p) { paintToolbarFace(p, i, true); }});
  }
  for (int i = 0; i < 4; ++i) {
    list.push_back({pictures::presentationLit(i), {62, 24},
                    [i](QPainter& p) { paintNavigationButton(p, QRectF(0, 0, 62, 24), i, true); }});
  }
}

}  // namespace kids::art
