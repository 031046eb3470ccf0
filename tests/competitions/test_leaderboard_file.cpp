// SPDX-License-Identifier: MIT
// Leaderboard text: reading the checked-in GBK fixtures, ranking, inserting, writing, and
// names made safe so that they read back as they were shown.
#include "competitions/leaderboard_file.h"
#include "competitions/player_name.h"
#include "leaderboard_fixtures.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace kids::competitions {

// PrintTo sits in the namespace of LeaderboardEntry, so that gtest finds it by argument-dependent
// lookup and prints a failing entry as {name, time}.
void PrintTo(const LeaderboardEntry& e, std::ostream* os) {
  *os << '{' << e.name.toStdString() << ", " << e.timeText.toStdString() << '}';
}

namespace {

using test::fixtureBytes;

// A missing fixture gives empty bytes, which parse as nine placeholders, so a wrong name shows up
// as a mismatch of the whole board; the complete flag is dropped here.
Leaderboard parseFixture(const char* name, const char* header) {
  return parseLeaderboard(fixtureBytes(QString::fromLatin1(name)), QString::fromUtf8(header)).entries;
}

/// "name time" per rank, to compare a whole board at a glance.
QStringList summary(const Leaderboard& entries) {
  QStringList lines;
  for (const LeaderboardEntry& e : entries) lines << e.name + u' ' + e.timeText;
  return lines;
}

// This stops at once if the Qt build has no GBK codec, since the comparisons with Qt in this file
// depend on it.
TEST(Gbk, QtDecodesAndEncodesGbkHere) {
  ASSERT_TRUE(QStringDecoder("GBK").isValid());
  EXPECT_EQ(decodeGbk(QByteArray("\xb5\xda\x31\xc3\xfb")), QStringLiteral("第1名"));
  EXPECT_EQ(encodeGbk(QStringLiteral("秒")), QByteArray("\xc3\xeb"));
  EXPECT_FALSE(gbkCanEncode(QStringLiteral("😀")));
}

struct ReadCase {
  const char* fixture;
  const char* header;
  QStringList expected;
  // As the cases below show, complete is false when the header is missing or wrong, a rank is
  // missing, a time is no number or the bytes are not all GBK.
  bool complete;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.fixture; }

class ReadFixture : public testing::TestWithParam<ReadCase> {};

// The fixture must be non-empty first; otherwise a missing file would only show up as nine
// placeholders.
TEST_P(ReadFixture, FindsEveryRankAfterTheHeader) {
  const ReadCase& c = GetParam();
  const QByteArray bytes = fixtureBytes(QString::fromLatin1(c.fixture));
  ASSERT_FALSE(bytes.isEmpty());
  const ParsedLeaderboard parsed = parseLeaderboard(bytes, QString::fromUtf8(c.header));
  EXPECT_EQ(summary(parsed.entries), c.expected);
  EXPECT_EQ(parsed.complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadFixture,
    testing::Values(
        // Time texts as written: "23.50" stays "23.50".
        ReadCase{"standard.ini", "[123]",
                 {"阳阳 10", "星星 12.5", "月月 15", "康康 18", "晨晨 20", "悦悦 23.50", "安安 25", "芳芳 30", "LeLe 30"},
                 true},
        // Lines out of order, a decoy before the header, an empty name, text between and after.
        ReadCase{"shuffled.ini", "[ABC]",
                 {"阳阳 10", "星星 12", "月月 15", " 18", "晨晨 20", "悦悦 23.50", "安安 25", "芳芳 35.0", "LeLe 40"},
                 true},
        // No header: ranks are still found; a missing rank leaves room at the bottom, and a
        // line that lost its "秒" keeps its entry.
        ReadCase{"damaged.ini", "[123]",
                 {"阳阳 10", "星星 12", "月月 15", "康康 18", "悦悦 23", "安安 25", "芳芳 30", "LeLe 40", "无名 9999"},
                 false},
        // A time that is no number is a broken rank: the placeholder takes the bottom.
        ReadCase{"damaged_time.ini", "[key]",
                 {"阳阳 40", "星星 52", "月月 53", "康康 60", "晨晨 68", "悦悦 77", "安安 88", "LeLe 102", "无名 9999"},
                 false},
        // Bytes that are not GBK show as "?" and the rest of the line is kept.
        ReadCase{"not_gbk.ini", "[123]",
                 {"阳阳 10", "星?0 12", "月月 15", "康康 18", "晨晨 20", "悦悦 23", "安安 25", "芳芳 30", "LeLe 40"},
                 false},
        // The wrong board's header: read from the start rather than lose the results.
        ReadCase{"tie_first.ini", "[123]",
                 {"阳阳 40", "星星 40", "月月 53", "康康 60", "晨晨 68", "悦悦 77", "安安 88", "芳芳 102", "LeLe 120"},
                 false}));

// The boards shipped in assets/media must read complete under their own headers and format back to
// the very same bytes, so saving a board that has not changed leaves its file untouched.
TEST(ReadLeaderboard, TheShippedFilesReadWholeAndWriteBackByteForByte) {
  const QDir media(QDir(qEnvironmentVariable("KIDS_SOURCE_DIR")).filePath(QStringLiteral("assets/media")));
  for (const auto& [file, header] : {std::pair{"game1.ini", u"[123]"}, {"game2.ini", u"[ABC]"}, {"game3.ini", u"[key]"}}) {
    QFile shipped(media.filePath(QString::fromLatin1(file)));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
    const QByteArray bytes = shipped.readAll();
    const ParsedLeaderboard parsed = parseLeaderboard(bytes, header);
    EXPECT_TRUE(parsed.complete) << file;
    EXPECT_EQ(formatLeaderboard(parsed.entries, header), bytes) << file;
  }
}

struct EncodingCase {
  const char* what;
  const char* encoding;
  bool byteOrderMark;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.what; }

class ReSaved : public testing::TestWithParam<EncodingCase> {};

// The GBK fixture is decoded and saved again in another encoding; ASSERT_NE makes sure the bytes
// really differ, so the test would fail if the encoder gave GBK back.
TEST_P(ReSaved, ReadsTheSameEntriesAsTheGbkFile) {
  const QByteArray gbk = fixtureBytes("standard.ini");
  QStringEncoder encoder(GetParam().encoding, GetParam().byteOrderMark ? QStringEncoder::Flag::WriteBom
                                                                          : QStringEncoder::Flag::Default);
  const QByteArray resaved = encoder.encode(decodeGbk(gbk));
  ASSERT_NE(resaved, gbk);
  const ParsedLeaderboard parsed = parseLeaderboard(resaved, u"[123]");
  EXPECT_EQ(parsed.entries, parseLeaderboard(gbk, u"[123]").entries);
  EXPECT_TRUE(parsed.complete);
}

// These are the three encodings an editor might save the file in; UTF-16 is only tried with its
// byte order mark.
INSTANTIATE_TEST_SUITE_P(Editors, ReSaved,
                         testing::Values(EncodingCase{"UTF-8", "UTF-8", false}, EncodingCase{"UTF-8 with BOM", "UTF-8", true},
                                         EncodingCase{"UTF-16 with BOM", "UTF-16LE", true}));

// Bytes that are valid UTF-8 read as UTF-8 and all others as GBK; a UTF-8 name then keeps only
// what GBK could store, so the emoji reads as "?".
TEST(ReadLeaderboard, EncodingIsUtf8WhenValidElseGbkAndShowsOnlyWhatGbkCanStore) {
  struct Case {
    QByteArray bytes;
    const char* name;  // of rank 1
  };
  const Case cases[] = {
      {encodeGbk(u"[123]\r\n第1名 小明 9秒\r\n"), "小明"},
      {QStringLiteral("[123]\r\n第1名 小明 9秒\r\n").toUtf8(), "小明"},
      {QByteArray("[123]\r\n\xb5\xda\x31\xc3\xfb Tom 9\xc3\xeb\r\n"), "Tom"},      // GBK, ASCII name
      {QStringLiteral("[123]\r\n第1名 笑😀 9秒\r\n").toUtf8(), "笑?"},  // GBK lacks the emoji
  };
  for (const Case& c : cases) {
    const Leaderboard read = parseLeaderboard(c.bytes, u"[123]").entries;
    EXPECT_EQ(read[0].name, QString::fromUtf8(c.name)) << c.bytes.toHex().toStdString();
  }
}

struct LineCase {
  const char* line;  // rank 9 under a header and eight good ranks
  const char* name;
  const char* time;  // "" for a broken line, which reads as the placeholder
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.line; }

class RankNine : public testing::TestWithParam<LineCase> {};

// Eight good ranks, Kid1 to Kid8 with 10 to 80 seconds, come before the case's line as rank 9. A
// line after it without a rank mark must not be borrowed for rank 9.
TEST_P(RankNine, ABrokenTimeLeavesTheBoardOpen) {
  QString text = QStringLiteral("[123]\r\n");
  for (int rank = 1; rank <= 8; ++rank) text += QStringLiteral("第%1名 Kid%1 %2秒\r\n").arg(rank).arg(rank * 10);
  text += QString::fromUtf8(GetParam().line) + QStringLiteral("\r\nnot borrowed 1秒\r\n");
  const Leaderboard read = parseLeaderboard(encodeGbk(text), u"[123]").entries;
  const LeaderboardEntry expected = *GetParam().time == 0
                                        ? placeholderEntry()
                                        : LeaderboardEntry{QString::fromUtf8(GetParam().name), QString::fromUtf8(GetParam().time)};
  EXPECT_EQ(read[8], expected);
  // Whether rank 9 is the placeholder or a kept 90, a race of 90 makes the board: it beats a
  // placeholder, and a time equal to rank 9 qualifies.
  EXPECT_TRUE(qualifies(read, 90));
}

// "秒" may be missing and trailing blanks are dropped, but the time must start with a digit, so
// "-5", "." and "abc" break the line. "90.5s" is kept as its time text, and "第9名 90" gives an
// empty name.
INSTANTIATE_TEST_SUITE_P(
    Lines, RankNine,
    testing::Values(LineCase{"第9名 芳芳 abc秒", "", ""}, LineCase{"第9名 芳芳 秒", "", ""}, LineCase{"第9名 芳芳 .秒", "", ""},
                    LineCase{"第9名 芳芳 -5秒", "", ""}, LineCase{"第9名 芳芳", "", ""}, LineCase{"第9名 芳芳 abc", "", ""},
                    LineCase{"第9名 芳芳 90", "芳芳", "90"}, LineCase{"第9名 芳芳 90 \t", "芳芳", "90"},
                    LineCase{"第9名 芳芳 90.5s秒", "芳芳", "90.5s"}, LineCase{"第9名 90", "", "90"}));

// Empty bytes, a header with no ranks, and four bytes that hold no rank all leave every rank a
// placeholder and the board incomplete.
TEST(ReadLeaderboard, NothingReadableGivesNinePlaceholders) {
  for (const QByteArray& bytes : {QByteArray(), QByteArray("[123]\r\n"), QByteArray("\xff\xfe\x00\x01", 4)}) {
    const ParsedLeaderboard parsed = parseLeaderboard(bytes, u"[123]");
    EXPECT_FALSE(parsed.complete);
    for (const LeaderboardEntry& e : parsed.entries) EXPECT_EQ(e, placeholderEntry());
  }
}

// Only the last word before the time is the name, so "Li Xiao Ming" is stored as "Ming".
TEST(ReadLeaderboard, ANameWithSpacesReadsAsItsLastWord) {
  const QByteArray bytes = encodeGbk(u"[key]\r\n第1名 Li Xiao Ming 40秒\r\n");
  EXPECT_EQ(parseLeaderboard(bytes, u"[key]").entries[0], (LeaderboardEntry{"Ming", "40"}));
}

struct TimeCase {
  const char* text;
  double value;
};

// Only ASCII digits and one point count, so the full-width digit and "-5" are 0; anything after
// the number, as in "12.3abc", is ignored.
TEST(TimeValue, IsTheLeadingNumber) {
  const TimeCase cases[] = {{"23.50", 23.5}, {"23", 23}, {"0.5", 0.5}, {"12.3abc", 12.3}, {"abc", 0},
                            {"", 0},         {".", 0},   {"-5", 0},    {"７", 0},          {"9999", 9999}};
  for (const TimeCase& c : cases) EXPECT_DOUBLE_EQ(timeValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Trailing zeros are dropped, so 23.0 writes as "23", and large values are written out in full
// digits.
TEST(TimeText, IsPlainDecimalWithoutTrailingZeros) {
  EXPECT_EQ(timeText(230 / 10.0), "23");
  EXPECT_EQ(timeText(234 / 10.0), "23.4");
  EXPECT_EQ(timeText(57), "57");
  EXPECT_EQ(timeText(999999 / 10.0), "99999.9");
  EXPECT_EQ(timeText(1e21), "1000000000000000000000");  // never an exponent
}

struct InsertCase {
  const char* what;
  const char* fixture;
  const char* header;
  double race;
  bool qualifies;
  QStringList expected;
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.what; }

class Insert : public testing::TestWithParam<InsertCase> {};

// A race that qualifies goes above every entry with an equal time, and the entry pushed below rank
// 9 drops off; entries that only move keep their time text.
TEST_P(Insert, PlacesTheRaceAboveEqualTimes) {
  const InsertCase& c = GetParam();
  const Leaderboard before = parseFixture(c.fixture, c.header);
  EXPECT_EQ(qualifies(before, c.race), c.qualifies);
  EXPECT_EQ(summary(insertEntry(before, c.race, QStringLiteral("新新"))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Insert,
    testing::Values(
        InsertCase{"equal to rank 9 goes above both 30s", "standard.ini", "[123]", 30, true,
                   {"阳阳 10", "星星 12.5", "月月 15", "康康 18", "晨晨 20", "悦悦 23.50", "安安 25", "新新 30", "芳芳 30"}},
        InsertCase{"equal to rank 1 becomes rank 1", "tie_first.ini", "[key]", 40, true,
                   {"新新 40", "阳阳 40", "星星 40", "月月 53", "康康 60", "晨晨 68", "悦悦 77", "安安 88", "芳芳 102"}},
        InsertCase{"a moved entry keeps its trailing zero", "standard.ini", "[123]", 23.5, true,
                   {"阳阳 10", "星星 12.5", "月月 15", "康康 18", "晨晨 20", "新新 23.5", "悦悦 23.50", "安安 25", "芳芳 30"}},
        InsertCase{"slower than rank 9 changes nothing", "standard.ini", "[123]", 30.1, false,
                   {"阳阳 10", "星星 12.5", "月月 15", "康康 18", "晨晨 20", "悦悦 23.50", "安安 25", "芳芳 30", "LeLe 30"}},
        InsertCase{"any race beats a placeholder", "damaged.ini", "[123]", 500, true,
                   {"阳阳 10", "星星 12", "月月 15", "康康 18", "悦悦 23", "安安 25", "芳芳 30", "LeLe 40", "新新 500"}},
        InsertCase{"a time that is no number leaves room", "damaged_time.ini", "[key]", 300, true,
                   {"阳阳 40", "星星 52", "月月 53", "康康 60", "晨晨 68", "悦悦 77", "安安 88", "LeLe 102", "新新 300"}}));

// Each rank is written as 第N名, a space, the name, a space, the time and 秒, ended by CRLF; an empty
// name therefore leaves two spaces, as in rank 4.
TEST(WriteLeaderboard, WritesHeaderNineRanksAndAnEmptyLineInGbk) {
  // Out of order in, rank order out; the text around the ranks is gone.
  const QByteArray written = formatLeaderboard(parseFixture("shuffled.ini", "[ABC]"), u"[ABC]");
  const QByteArray expected = encodeGbk(
      u"[ABC]\r\n第1名 阳阳 10秒\r\n第2名 星星 12秒\r\n第3名 月月 15秒\r\n第4名  18秒\r\n第5名 晨晨 20秒\r\n"
      u"第6名 悦悦 23.50秒\r\n第7名 安安 25秒\r\n第8名 芳芳 35.0秒\r\n第9名 LeLe 40秒\r\n\r\n");
  EXPECT_EQ(written, expected);
  // A well-formed file writes back byte for byte.
  EXPECT_EQ(formatLeaderboard(parseFixture("standard.ini", "[123]"), u"[123]"), fixtureBytes("standard.ini"));
}

// Writing a damaged board makes it complete, and the "?" read from bytes that were not GBK is
// stored as a real character that reads back the same.
TEST(WriteLeaderboard, ADamagedFileIsWrittenWellFormed) {
  const QByteArray written = formatLeaderboard(parseFixture("not_gbk.ini", "[123]"), u"[123]");
  const ParsedLeaderboard again = parseLeaderboard(written, u"[123]");
  EXPECT_TRUE(again.complete);
  EXPECT_EQ(again.entries[1].name, "星?0");
}

struct NameCase {
  const char* typed;
  const char* stored;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.typed; }

class SafeName : public testing::TestWithParam<NameCase> {};

// Applying safePlayerName a second time changes nothing, and a board where all nine ranks carry
// the stored name reads back exactly, times 10 to 18 included.
TEST_P(SafeName, ReadsBackExactlyAsStored) {
  const QString typed = QString::fromUtf8(GetParam().typed);
  const QString stored = safePlayerName(typed);
  EXPECT_EQ(stored, QString::fromUtf8(GetParam().stored));
  EXPECT_EQ(safePlayerName(stored), stored);

  // Whatever the name, every rank reads back with that name and its own time.
  Leaderboard entries;
  for (int k = 0; k < kRanks; ++k) entries[k] = {stored, QString::number(10 + k)};
  const ParsedLeaderboard back = parseLeaderboard(formatLeaderboard(entries, u"[123]"), u"[123]");
  EXPECT_TRUE(back.complete);
  EXPECT_EQ(back.entries, entries);
}

// Blank runs become one "·" with the ends trimmed, 秒 and the emoji become "?", and control
// characters are dropped. Digits after 第 turn full-width so a name cannot pass for a rank mark.
// Names are cut to ten characters, and a cut that would end on the "·" drops it too.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeName,
    testing::Values(NameCase{"小明", "小明"}, NameCase{"", ""}, NameCase{"  Li  Ming \t", "Li·Ming"},
                    NameCase{"a\r\nb", "a·b"}, NameCase{"秒秒", "??"}, NameCase{"我是第5名", "我是第５名"},
                    NameCase{"第1名第2名", "第１名第２名"}, NameCase{"笑😀", "笑?"}, NameCase{"x\x01y", "xy"},
                    NameCase{"abcdefghijklmn", "abcdefghij"}, NameCase{"abcdefghi jk", "abcdefghi"},
                    NameCase{"   ", ""}, NameCase{"234", "234"}));

}  // namespace
}  // namespace kids::competitions
