// SPDX-License-Identifier: MIT
#include "app/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QtMath>

#include <array>
#include <utility>

namespace kids {

namespace {
struct Face {
  QString name;  ///< as the windows name it
  QStringList families;  ///< the installed faces, best first
};

/// fontconfig alone maps the Chinese names to a Latin face; the CJK faces are named explicitly.
const std::array<Face, 6>& faces() {
  static const std::array<Face, 6> table{{
      {QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")}},
      {QStringLiteral("黑体"), {QStringLiteral("Noto Sans CJK SC")}},
      {QStringLiteral("楷体_GB2312"), {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")}},
      {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")}},
      {QStringLiteral("Arial Narrow"), {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans")}},
      {QStringLiteral("Arial Black"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
  }};
  return table;
}

/// Each face's families, best first: every installed face the program has its own cut of comes
/// right after that cut, which draws every character it has.
std::array<QStringList, 6>& familyLists() {
  static std::array<QStringList, 6> lists = [] {
    std::array<QStringList, 6> installed;
    for (std::size_t i = 0; i < installed.size(); ++i) installed[i] = faces()[i].families;
    return installed;
  }();
  return lists;
}

/// The folder of the program's own cuts, until they are added.
QString& ownFacesToAdd() {
  static QString folder;
  return folder;
}
}  // namespace

void installFontSubstitutions() {
  for (const Face& face : faces()) QFont::insertSubstitutions(face.name, face.families);
}

int addOwnFaces(const QString& folder) {
  QStringList cuts;
  const QDir dir(folder);
  for (const QString& file : dir.entryList({QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
    const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
    for (const QString& family : QFontDatabase::applicationFontFamilies(id))
      if (family.startsWith(kOwnFacePrefix) && !cuts.contains(family)) cuts.append(family);
  }
  for (std::size_t i = 0; i < faces().size(); ++i) {
    QStringList& list = familyLists()[i];
    list.clear();
    for (const QString& installed : faces()[i].families) {
      if (cuts.contains(kOwnFacePrefix + installed)) list.append(kOwnFacePrefix + installed);
      list.append(installed);
    }
  }
  return int(cuts.size());
}

void addOwnFacesAtFirstUse(const QString& folder) { ownFacesToAdd() = folder; }

QStringList familiesOf(const QString& name) {
  if (!ownFacesToAdd().isEmpty()) addOwnFaces(std::exchange(ownFacesToAdd(), QString()));
  for (std::size_t i = 0; i < faces().size(); ++i)
    if (faces()[i].name == name) return familyLists()[i];
  return {name};
}

QFont toQFont(const FontSpec& spec) {
  QFont font;
  // The faces are named directly: a name Qt does not find costs a fontconfig search for its
  // fallbacks before the substitutes are tried, at every font's first use.
  font.setFamilies(familiesOf(spec.family));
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
