// SPDX-License-Identifier: MIT
#include "competitions/player_name.h"

#include "competitions/leaderboard_file.h"

#include <QStringList>

namespace kids::competitions {

namespace {

const QString kMiddleDot = QStringLiteral("·");
const QString kUnstorable = QStringLiteral("?");

/// One character (a whole surrogate pair for characters beyond the BMP) at a time.
QStringList characters(const QString& text) {
  QStringList list;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    list << text.mid(i, pair ? 2 : 1);
    if (pair) ++i;
  }
  return list;
}

/// Whitespace joins words with a dot; control characters vanish; the rest must fit in GBK.
QString storableText(const QString& text) {
  QString kept;
  bool pendingGap = false;
  for (const QString& c : characters(text.trimmed())) {
    if (c.size() == 1 && c[0].isSpace()) {
      pendingGap = true;
      continue;
    }
    if (c.size() == 1 && c[0].category() == QChar::Other_Control) continue;
    if (pendingGap && !kept.isEmpty()) kept += kMiddleDot;
    pendingGap = false;
    kept += c == QStringLiteral("秒") || !gbkCanEncode(c) ? kUnstorable : c;
  }
  return kept;
}

}  // namespace

QString safePlayerName(const QString& typed) {
  QStringList chars = characters(withoutRankMarkers(storableText(typed))).mid(0, kNameLength);
  while (!chars.isEmpty() && chars.last() == kMiddleDot) chars.removeLast();  // cut inside a gap
  return chars.join(QString());
}

}  // namespace kids::competitions
