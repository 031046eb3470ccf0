// SPDX-License-Identifier: MIT
#include "app/fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <QtMath>

namespace kids {

void installFontSubstitutions() {
  // fontconfig alone maps the Chinese names to a Latin face; name the CJK faces explicitly.
  QFont::insertSubstitutions(QStringLiteral("宋体"), QStringList{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("黑体"), QStringList{QStringLiteral("Noto Sans CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"), QStringList{QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("Arial Narrow"), QStringList{QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial Black"), QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont toQFont(const FontSpec& spec) {
  QFont font(spec.family);
  // The windows were laid out at 96 dpi: keep text the size it was designed at whatever the screen says.
  font.setPixelSize(qMax(1, qRound(spec.points * 96.0 / 72.0)));
  if (spec.family == QLatin1String("Arial Black")) font.setWeight(QFont::Black);
  else if (spec.bold) font.setBold(true);
  return font;
}

namespace {
int widestLine(const QFont& font, const QStringList& lines) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
  return widest;
}
}  // namespace

QFont fittedToWidth(QFont font, const QString& text, int width) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  int widest = widestLine(font, lines);
  if (widest <= width || width <= 0) return font;
  // Text width grows about in step with the size: start from the proportional size, then
  // step down until hinting and rounding agree.
  int size = qMax(1, font.pixelSize() * width / widest);
  font.setPixelSize(size);
  while (size > 1 && widestLine(font, lines) > width) font.setPixelSize(--size);
  return font;
}

}  // namespace kids
