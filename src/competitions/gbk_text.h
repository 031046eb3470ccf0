// SPDX-License-Identifier: MIT
// GBK, the leaderboard files' encoding, through the C library's iconv: its GBK tables are a
// small module loaded at the first leaderboard, where Qt's GBK would bring in ICU's much larger
// converter data.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kids::competitions {

/// Decodes GBK bytes; bytes that are not GBK become "?" so the text encodes back as shown.
/// A lead byte with no valid second byte is one "?", and the byte after it is read afresh.
QString decodeGbk(QByteArrayView bytes, bool* clean = nullptr);
/// Encodes text as GBK; characters GBK lacks become "?" (one for a pair of surrogates).
QByteArray encodeGbk(QStringView text);
/// True when GBK can hold every character of the text.
bool gbkCanEncode(QStringView text);

}  // namespace kids::competitions
