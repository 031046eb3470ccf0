// SPDX-License-Identifier: MIT
#include "app/fonts.h"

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

}  // namespace kids
