// SPDX-License-Identifier: MIT
#include "competitions/leaderboard_file.h"

#include <QLocale>
#include <QStringDecoder>

#include <optional>

namespace kids::competitions {

namespace {

const QString kSecond = QStringLiteral("秒");
const QString kCrLf = QStringLiteral("\r\n");
constexpr qsizetype kMarkerLength = 3;  // "第", one digit, "名"

QString rankMarker(int rank) { return QStringLiteral("第%1名").arg(rank); }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

/// Where the line holding position `from` ends: its CR or LF, or the end of the text.
qsizetype lineEnd(const QString& text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') return i;
  }
  return text.size();
}

/// The decimal number at the start of a time text ("23.50" → 23.5), if it starts with one.
std::optional<double> leadingNumber(QStringView text) {
  qsizetype end = 0;
  while (end < text.size() && isAsciiDigit(text[end])) ++end;
  if (end < text.size() && text[end] == u'.') {
    ++end;
    while (end < text.size() && isAsciiDigit(text[end])) ++end;
  }
  bool ok = false;
  const double value = text.first(end).toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

/// A rank line as read: its entry, and whether the line was whole (ended by "秒").
struct RankLine {
  LeaderboardEntry entry;
  bool whole = false;
};

/// Reads the rank line that starts at `marker`: "第k名 name time秒". The name is the word in
/// front of the time (a stored name cannot hold a space). A line that lost its "秒" still
/// gives its name and time, ending at the line's end. A line without a space before the time,
/// or whose time does not start with a number, is broken; a line never borrows from the next.
std::optional<RankLine> readRankLine(const QString& text, qsizetype marker) {
  const qsizetype start = marker + kMarkerLength;
  const qsizetype end = lineEnd(text, start);
  const qsizetype second = text.indexOf(kSecond, start);
  const bool whole = second >= 0 && second <= end;
  QStringView fields = QStringView(text).sliced(start, (whole ? second : end) - start);
  if (!whole) {
    while (!fields.isEmpty() && fields.back().isSpace()) fields.chop(1);
  }
  const qsizetype timeSpace = fields.lastIndexOf(u' ');
  if (timeSpace < 0) return std::nullopt;
  const QStringView time = fields.sliced(timeSpace + 1);
  if (!leadingNumber(time)) return std::nullopt;
  const qsizetype nameSpace = timeSpace == 0 ? -1 : fields.first(timeSpace).lastIndexOf(u' ');
  return RankLine{{withoutRankMarkers(fields.sliced(nameSpace + 1, timeSpace - nameSpace - 1).toString()),
                   withoutRankMarkers(time.toString())},
                  whole};
}

/// Decodes with one of Qt's own encodings; `clean` when every byte was valid.
QString decodeAs(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* clean) {
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);  // drops a leading BOM
  QString text = decoder.decode(bytes);
  *clean = !decoder.hasError();
  return text;
}

}  // namespace

LeaderboardEntry placeholderEntry() { return {QStringLiteral("无名"), QStringLiteral("9999")}; }

QString withoutRankMarkers(QString text) {
  for (qsizetype i = 1; i + 1 < text.size(); ++i) {
    if (text[i - 1] == u'第' && isAsciiDigit(text[i]) && text[i + 1] == u'名') {
      text[i] = QChar(u'０' + (text[i].unicode() - u'0'));
    }
  }
  return text;
}

double timeValue(QStringView text) { return leadingNumber(text).value_or(0.0); }

QString timeText(double raceTime) { return QString::number(raceTime, 'f', QLocale::FloatingPointShortest); }

QString decodeLeaderboardText(QByteArrayView bytes, bool* clean) {
  // A byte-order mark names the encoding. Without one, bytes that are valid UTF-8 are UTF-8:
  // ASCII reads the same either way, and GBK's rank marker "第k名" is never valid UTF-8.
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
  bool valid = false;
  const QString text = decodeAs(marked.value_or(QStringConverter::Utf8), bytes, &valid);
  if (!valid && !marked) return decodeGbk(bytes, clean);
  if (clean) *clean = valid;
  // Only what GBK can hold survives the next write (the rest becomes "?"): show that already.
  return decodeGbk(encodeGbk(text));
}

ParsedLeaderboard parseLeaderboard(QByteArrayView bytes, QStringView header) {
  ParsedLeaderboard parsed;
  bool clean = false;
  const QString text = decodeLeaderboardText(bytes, &clean);
  const qsizetype headerAt = text.indexOf(header);
  // Without a header the ranks are looked for everywhere rather than given up.
  const qsizetype from = headerAt < 0 ? 0 : headerAt;
  // Ranks found keep their order and close up; placeholders fill the bottom, where any race
  // beats them, so a damaged board fills with real results again.
  int found = 0;
  bool allWhole = true;
  for (int rank = 1; rank <= kRanks; ++rank) {
    const qsizetype marker = text.indexOf(rankMarker(rank), from);
    if (marker < 0) continue;
    if (std::optional<RankLine> line = readRankLine(text, marker)) {
      parsed.entries[found++] = line->entry;
      allWhole = allWhole && line->whole;
    }
  }
  for (int k = found; k < kRanks; ++k) parsed.entries[k] = placeholderEntry();
  parsed.complete = clean && headerAt >= 0 && found == kRanks && allWhole;
  return parsed;
}

QByteArray formatLeaderboard(const Leaderboard& entries, QStringView header) {
  QString text = header.toString() + kCrLf;
  for (int rank = 1; rank <= kRanks; ++rank) {
    const LeaderboardEntry& entry = entries[rank - 1];
    text += rankMarker(rank) + u' ' + entry.name + u' ' + entry.timeText + kSecond + kCrLf;
  }
  text += kCrLf;
  return encodeGbk(text);
}

bool qualifies(const Leaderboard& entries, double raceTime) {
  return raceTime <= timeValue(entries[kRanks - 1].timeText);
}

Leaderboard insertEntry(Leaderboard entries, double raceTime, const QString& name) {
  if (!qualifies(entries, raceTime)) return entries;
  // Walk up from rank 9 past every time no better than the race: ties go to the newcomer.
  int place = kRanks - 1;
  while (place > 0 && timeValue(entries[place - 1].timeText) >= raceTime) --place;
  for (int i = kRanks - 1; i > place; --i) entries[i] = entries[i - 1];
  entries[place] = {name, timeText(raceTime)};
  return entries;
}

}  // namespace kids::competitions
