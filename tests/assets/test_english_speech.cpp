// SPDX-License-Identifier: MIT
// Every English recording says what the screen shows: Festival's English voice turns each table
// text into the phones a teacher says. A letter is its name, not a word spelled like it ("A"
// alone would be the article "uh"); a picture or number word may be respelled so the voice says
// it more clearly, but never into other sounds. Assumes festival and festvox-us-slt-hts are
// installed.
#include "media_texts.h"

#include "app/item_tags.h"
#include "sound/sound_names.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

namespace kids {
namespace {

// The names of the letters A to Z in the voice's phone set (American English).
constexpr std::array<const char*, 26> kLetterNames = {
    "ey",   "b iy", "s iy", "d iy", "iy",   "eh f",  "jh iy", "ey ch", "ay",
    "jh ey", "k ey", "eh l", "eh m", "eh n", "ow",   "p iy",  "k y uw", "aa r",
    "eh s", "t iy", "y uw", "v iy", "d ah b ah l y uw", "eh k s", "w ay", "z iy"};

/// The phones Festival says for each text, pauses left out, one entry per text.
QStringList festivalPhones(const QStringList& texts) {
  QStringList script{QStringLiteral("festival"), QStringLiteral("--batch"),
                     QStringLiteral("(voice_%1)").arg(test::kEnglishVoice)};
  for (const QString& text : texts) {
    script << QStringLiteral("(format t \"%l\\n\" (mapcar item.name (utt.relation.items "
                             "(utt.synth (Utterance Text \"%1\")) 'Segment)))")
                  .arg(text);
  }
  const QString output = test::runAll({script}).value(0);
  QStringList phones;
  for (QString line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    line.remove(QRegularExpression(QStringLiteral("[()\"]|\\bpau\\b")));
    phones << line.simplified();
  }
  return phones;
}

TEST(LetterNames, EveryLetterRecordingSaysTheLettersName) {
  const auto texts = test::readTexts();
  QStringList letterTexts;
  for (std::size_t i = 0; i < kLetterNames.size(); ++i) {
    const QString path = sounds::letterName(QString(QChar(u'A' + static_cast<char16_t>(i)))).mid(1);
    ASSERT_TRUE(texts.contains(path)) << path.toStdString();
    EXPECT_EQ(texts[path].first, test::kEnglishVoice) << path.toStdString();
    letterTexts << texts[path].second;
  }
  const QStringList phones = festivalPhones(letterTexts);
  ASSERT_EQ(phones.size(), letterTexts.size()) << phones.join(QLatin1Char('|')).toStdString();
  for (qsizetype i = 0; i < phones.size(); ++i) {
    EXPECT_EQ(phones[i].toStdString(), kLetterNames[i])
        << "letter " << char('A' + i) << ", text " << letterTexts[i].toStdString();
  }
}

// The captions show the tags; the English words the child hears when clicking them are those
// words, sound for sound, whatever their spelling in the table.
TEST(EnglishWords, EveryWordRecordingSaysTheWordShown) {
  const auto texts = test::readTexts();
  QStringList shown;
  QStringList spoken;
  auto addRow = [&](const QString& name, const char* tag) {
    const QString path = name.mid(1);  // names start with "/"
    ASSERT_TRUE(texts.contains(path)) << path.toStdString();
    EXPECT_EQ(texts[path].first, test::kEnglishVoice) << path.toStdString();
    shown << QString::fromUtf8(tag).section(QLatin1Char(' '), 0, 0);
    spoken << texts[path].second;
  };
  for (std::size_t i = 0; i < tags::kLetters.size(); ++i) {
    addRow(sounds::letterWord(QString(QChar(u'A' + static_cast<char16_t>(i)))), tags::kLetters[i]);
  }
  for (std::size_t i = 0; i < tags::kNumbers.size(); ++i) {
    addRow(sounds::numberEnglish(static_cast<int>(i) + 1), tags::kNumbers[i]);
  }
  const QStringList shownPhones = festivalPhones(shown);
  const QStringList spokenPhones = festivalPhones(spoken);
  ASSERT_EQ(shownPhones.size(), shown.size());
  ASSERT_EQ(spokenPhones.size(), spoken.size());
  for (qsizetype i = 0; i < shown.size(); ++i) {
    EXPECT_FALSE(shownPhones[i].isEmpty()) << shown[i].toStdString();
    EXPECT_EQ(spokenPhones[i], shownPhones[i])
        << "shown " << shown[i].toStdString() << ", spoken from " << spoken[i].toStdString();
  }
}

}  // namespace
}  // namespace kids
