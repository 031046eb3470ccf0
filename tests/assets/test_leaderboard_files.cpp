// SPDX-License-Identifier: MIT
// The three leaderboard files, as shipped and as prepared beside the program, have the layout
// the competitions read and write: GBK, CR LF, a header and nine rank lines in order.
#include "asset_folders.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace kids {
namespace {

struct BoardCase {
  const char* file;
  const char* header;
  bool wholeSeconds;  // the typing race counts whole seconds
  bool shipped;       // the checked-in template rather than the prepared copy
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << (c.shipped ? "shipped " : "prepared ") << c.file; }

/// Decodes GBK strictly: an undecodable byte or one that does not encode back is an error.
std::optional<QString> decodeGbk(const QByteArray& bytes) {
  QStringDecoder decoder("GBK");
  QStringEncoder encoder("GBK");
  if (!decoder.isValid() || !encoder.isValid()) return {};
  const QString text = decoder.decode(bytes);
  if (decoder.hasError() || text.contains(QChar::ReplacementCharacter)) return {};
  for (QChar c : text) {
    if (c.category() == QChar::Other_PrivateUse) return {};
  }
  if (QByteArray(encoder.encode(text)) != bytes) return {};
  return text;
}

class LeaderboardFile : public testing::TestWithParam<BoardCase> {
 protected:
  QByteArray read() const {
    const BoardCase& c = GetParam();
    QFile file((c.shipped ? test::mediaSources() : test::programFolder()) + QLatin1Char('/') +
               QLatin1String(c.file));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
  }
};

TEST_P(LeaderboardFile, EndsEveryLineWithCrLfAndAnEmptyLine) {
  const QByteArray bytes = read();
  EXPECT_TRUE(bytes.endsWith("\xc3\xeb" "\r\n\r\n"));  // "秒" in GBK, then the empty line
  EXPECT_EQ(bytes.count('\n'), 11);
  EXPECT_EQ(bytes.count("\r\n"), 11);
  EXPECT_EQ(bytes.count('\r'), 11);
}

TEST_P(LeaderboardFile, HoldsTheHeaderAndNineRanksInOrder) {
  const BoardCase& c = GetParam();
  const std::optional<QString> text = decodeGbk(read());
  ASSERT_TRUE(text.has_value()) << "not GBK";
  const QStringList lines = text->split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 12);  // header, nine ranks, the empty line, nothing after its CR LF
  EXPECT_EQ(lines[0], QLatin1String(c.header));
  EXPECT_EQ(lines[10], QString());

  // Shipped names are plain words; a name typed by a child may hold anything but a line break.
  const QString name = c.shipped ? QStringLiteral("[^ 秒]+") : QStringLiteral(".*");
  const QString time = c.wholeSeconds ? QStringLiteral("\\d+") : QStringLiteral("\\d+(?:\\.\\d)?");
  const QRegularExpression rank(QStringLiteral("^第(\\d)名 (%1) (%2)秒$").arg(name, time));
  double previous = 0;
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(lines[k].toStdString());
    const QRegularExpressionMatch match = rank.match(lines[k]);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(1).toInt(), k);
    const double seconds = match.captured(3).toDouble();
    EXPECT_GE(seconds, previous);
    previous = seconds;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, LeaderboardFile,
                         testing::Values(BoardCase{"game1.ini", "[123]", false, true},
                                         BoardCase{"game2.ini", "[ABC]", false, true},
                                         BoardCase{"game3.ini", "[key]", true, true},
                                         BoardCase{"game1.ini", "[123]", false, false},
                                         BoardCase{"game2.ini", "[ABC]", false, false},
                                         BoardCase{"game3.ini", "[key]", true, false}));

TEST(GbkDecoding, RefusesBytesThatAreNotGbk) {
  EXPECT_EQ(decodeGbk(QByteArray("\xb5\xda\x31\xc3\xfb")), QStringLiteral("第1名"));
  EXPECT_FALSE(decodeGbk(QByteArray("\xff\xff")).has_value());
  EXPECT_FALSE(decodeGbk(QByteArray("\xe7\xac\xac")).has_value());  // "第" in UTF-8
}

}  // namespace
}  // namespace kids
