// SPDX-License-Identifier: MIT
// GBK through the C library: the same characters as Qt's own GBK (ICU's table) wherever that
// table has a character of GBK itself, and what is not GBK read and written as "?".
#include "competitions/gbk_text.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <algorithm>

namespace kids::competitions {
namespace {

bool isPrivateUse(char32_t c) { return c >= 0xe000 && c <= 0xf8ff; }

TEST(GbkText, ReadsEveryByteAndPairAsQtsGbkDoes) {
  // ICU also gives GBK's user-defined areas (and the byte 0xFF) characters of the private use
  // area, which no font draws; here they read as "?".
  int compared = 0;
  for (int first = 0; first < 256; ++first) {
    for (int second = -1; second < 256; ++second) {
      QByteArray bytes(1, char(first));
      if (second >= 0) bytes += char(second);
      bytes += 'A';  // so ICU does not drop a lead byte left at the end
      QStringDecoder qt("GBK", QStringDecoder::Flag::Stateless);
      QString expected = qt.decode(bytes);
      const QList<uint> chars = expected.toUcs4();
      if (std::any_of(chars.begin(), chars.end(), isPrivateUse)) continue;
      expected.replace(QChar::ReplacementCharacter, u'?');
      bool clean = false;
      ASSERT_EQ(decodeGbk(bytes, &clean), expected) << bytes.toHex().toStdString();
      ASSERT_EQ(clean, !qt.hasError()) << bytes.toHex().toStdString();
      ++compared;
    }
  }
  EXPECT_GT(compared, 60000);
}

TEST(GbkText, WritesEveryCharacterAsQtsGbkDoes) {
  // Characters ICU writes as nothing (a soft hyphen, zero-width and direction marks) are not
  // GBK either: here they are "?", as everything else GBK lacks.
  int compared = 0;
  for (char32_t c = 1; c < 0x110000; ++c) {
    if ((c >= 0xd800 && c <= 0xdfff) || isPrivateUse(c)) continue;
    const QString text = QString::fromUcs4(&c, 1) + u'x';
    QStringEncoder qt("GBK", QStringEncoder::Flag::Stateless);
    const QByteArray expected = qt.encode(text);
    if (expected == "x") continue;
    ASSERT_EQ(encodeGbk(text), expected) << std::hex << unsigned(c);
    ASSERT_EQ(gbkCanEncode(text), !qt.hasError()) << std::hex << unsigned(c);
    ++compared;
  }
  EXPECT_GT(compared, 1000000);
}

TEST(GbkText, WhatIsNotGbkIsOneQuestionMarkEach) {
  struct Case {
    QByteArray bytes;
    const char* text;
    bool clean;
  };
  const Case cases[] = {
      {"\xb5\xda\x31\xc3\xfb", "第1名", true},
      {"\xd0\xc7\xfe\x30", "星?0", false},  // a lead byte, then a byte that cannot follow it
      {"\xaa\xa1\x41", "?A", false},         // a pair in a user-defined area: one character
      {"\xd0\xc7\xb5", "星?", false},        // a lead byte cut off at the end
      {"\xff\x41", "?A", false},
  };
  for (const Case& c : cases) {
    bool clean = !c.clean;
    EXPECT_EQ(decodeGbk(c.bytes, &clean), QString::fromUtf8(c.text)) << c.bytes.toHex().toStdString();
    EXPECT_EQ(clean, c.clean) << c.bytes.toHex().toStdString();
  }
  QString loneSurrogates = QStringLiteral("a");
  loneSurrogates += QChar(0xdc00);
  loneSurrogates += u'b';
  loneSurrogates += QChar(0xd800);
  EXPECT_EQ(encodeGbk(loneSurrogates), "a?b?");
  EXPECT_EQ(encodeGbk(u"笑😀秒"), "\xd0\xa6?\xc3\xeb");
  EXPECT_FALSE(gbkCanEncode(u"😀"));
  EXPECT_TRUE(gbkCanEncode(u"第1名 小明 €"));
}

}  // namespace
}  // namespace kids::competitions
