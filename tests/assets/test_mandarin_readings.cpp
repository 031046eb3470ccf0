// SPDX-License-Identifier: MIT
// Every Chinese recording says what the screen shows, as the dictionary reads it: espeak-ng
// turns the table's text into the same phonemes as the dictionary's pinyin of the characters
// (pinyin-readings.tsv, made by pinyin-readings.sh) or, for the chart's example recordings,
// as the tone-marked syllable the chart shows. Assumes espeak-ng is installed.
#include "media_texts.h"

#include "app/item_tags.h"
#include "sound/sound_names.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

struct Reading {
  QString recording;  // path in the media folder
  QString shown;      // what the screen shows, for the failure message
  QString expected;   // pinyin with tone digits the recording must sound like
};

QString field(const char* tag, int index) {
  return QString::fromUtf8(tag).section(QLatin1Char(' '), index, index);
}

/// "lǘ" -> "lü2": the tone mark becomes a digit after the syllable (0 when there is none).
QString toneDigits(const QString& marked) {
  static const QString marks = QStringLiteral("\u0304\u0301\u030C\u0300");  // tones 1 to 4
  QString syllable;
  int tone = 0;
  for (const QChar c : marked.normalized(QString::NormalizationForm_D)) {
    const qsizetype mark = marks.indexOf(c);
    if (mark >= 0) {
      tone = static_cast<int>(mark) + 1;
    } else {
      syllable += c;
    }
  }
  return syllable.normalized(QString::NormalizationForm_C) + QString::number(tone);
}

/// Picture words and number words: the dictionary's reading of the characters on screen.
std::vector<Reading> wordReadings() {
  const auto dictionary = test::readTable(QStringLiteral(KIDS_TESTS_DIR "/pinyin-readings.tsv"));
  std::vector<Reading> readings;
  auto add = [&](const QString& recording, const QString& characters) {
    readings.push_back({recording.mid(1), characters, dictionary.value(characters).value(0)});
  };
  for (std::size_t i = 0; i < tags::kLetters.size(); ++i) {
    add(sounds::letterHan(QString(QChar(u'A' + static_cast<char16_t>(i)))), field(tags::kLetters[i], 1));
  }
  for (std::size_t i = 0; i < tags::kNumbers.size(); ++i) {
    add(sounds::numberHan(static_cast<int>(i) + 1), field(tags::kNumbers[i], 1));
  }
  return readings;
}

/// The chart's example recordings: the syllable the chart shows beside the example character.
std::vector<Reading> chartReadings() {
  std::vector<Reading> readings;
  for (std::size_t i = 0; i < tags::kFinals.size(); ++i) {
    const QString syllable = field(tags::kFinals[i], 1);
    readings.push_back({sounds::pinyin(QString::number(i + 1)).mid(1), syllable, toneDigits(syllable)});
  }
  for (const char* tag : tags::kInitials) {
    const QString syllable = field(tag, 2);
    readings.push_back({sounds::pinyin(field(tag, 0)).mid(1), syllable, toneDigits(syllable)});
  }
  return readings;
}

QList<QStringList> espeakCommands(const QStringList& texts) {
  QList<QStringList> commands;
  for (const QString& text : texts) {
    commands << QStringList{QStringLiteral("espeak-ng"), QStringLiteral("-q"), QStringLiteral("-x"),
                            QStringLiteral("-v"), test::kMandarinVoice, text};
  }
  return commands;
}

void expectSameSound(const std::vector<Reading>& readings) {
  const auto texts = test::readTexts();
  QStringList spoken;
  QStringList expected;
  for (const Reading& reading : readings) {
    ASSERT_TRUE(texts.contains(reading.recording)) << reading.recording.toStdString();
    ASSERT_FALSE(reading.expected.isEmpty())
        << reading.shown.toStdString() << " has no dictionary reading: run pinyin-readings.sh";
    EXPECT_EQ(texts[reading.recording].first, test::kMandarinVoice) << reading.recording.toStdString();
    spoken << texts[reading.recording].second;
    expected << reading.expected;
  }
  const QStringList spokenPhonemes = test::runAll(espeakCommands(spoken));
  const QStringList expectedPhonemes = test::runAll(espeakCommands(expected));
  ASSERT_EQ(spokenPhonemes.size(), expectedPhonemes.size());
  for (qsizetype i = 0; i < spokenPhonemes.size(); ++i) {
    EXPECT_EQ(spokenPhonemes[i].toStdString(), expectedPhonemes[i].toStdString())
        << readings[i].recording.toStdString() << " shows " << readings[i].shown.toStdString()
        << ", read " << expected[i].toStdString() << ", but its text is " << spoken[i].toStdString();
  }
}

TEST(MandarinReadings, ToneMarksBecomeDigits) {
  EXPECT_EQ(toneDigits(QStringLiteral("ā")), QStringLiteral("a1"));
  EXPECT_EQ(toneDigits(QStringLiteral("lǘ")), QStringLiteral("lü2"));
  EXPECT_EQ(toneDigits(QStringLiteral("qüè")), QStringLiteral("qüe4"));
  EXPECT_EQ(toneDigits(QStringLiteral("niǎo")), QStringLiteral("niao3"));
  EXPECT_EQ(toneDigits(QStringLiteral("zi")), QStringLiteral("zi0"));
}

TEST(MandarinReadings, PictureAndNumberWordsSoundAsTheDictionaryReadsThem) {
  const auto readings = wordReadings();
  ASSERT_EQ(readings.size(), 56u);
  expectSameSound(readings);
}

TEST(MandarinReadings, ChartExamplesSoundAsTheChartsSyllable) {
  const auto readings = chartReadings();
  ASSERT_EQ(readings.size(), 47u);
  expectSameSound(readings);
}

}  // namespace
}  // namespace kids
