// SPDX-License-Identifier: MIT
// The prepared media folder holds a playable recording for every sound name the program builds.
#include "asset_folders.h"

#include "app/item_tags.h"
#include "sound/media_folder.h"
#include "sound/sound_names.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kids {
namespace {

constexpr int kNumberCards = 10;  // the numbers 1 to 10 have picture cards and sentences

QString firstField(const char* tag) {
  return QString::fromUtf8(tag).section(QLatin1Char(' '), 0, 0);
}

/// Every letter part a letter cue can carry: capital, small letter and the pair ("A", "a", "Aa").
QStringList letterParts() {
  QStringList parts;
  for (std::size_t i = 0; i < tags::kLetters.size(); ++i) {
    const QString capital(QChar(u'A' + static_cast<char16_t>(i)));  // tile i is the i-th letter
    parts << capital << capital.toLower() << capital + capital.toLower();
  }
  return parts;
}

/// Every name the tiles, captions, pictures, pinyin charts and sorting races can ask for.
QStringList askedNames() {
  QStringList names;
  for (const QString& part : letterParts()) {
    for (int option = 1; option <= 4; ++option) names << *sounds::letterTile(option, part);
  }
  for (int n = 1; n <= static_cast<int>(tags::kNumbers.size()); ++n) {
    names << sounds::numberTile(1, n) << sounds::numberTile(2, n);
  }
  for (int n = 1; n <= kNumberCards; ++n) {  // numerals in the large caption and on the canvas
    const QString numeral = QString::number(n);
    names << sounds::numberSentence(numeral) << sounds::letterName(numeral)
          << sounds::letterSentence(numeral);
  }
  for (std::size_t i = 0; i < tags::kFinals.size(); ++i) {
    names << sounds::pinyin(firstField(tags::kFinals[i])) << sounds::pinyin(QString::number(i + 1));
  }
  for (const char* tag : tags::kInitials) {
    names << sounds::pinyin(firstField(tag)) << sounds::initialTile(firstField(tag));
  }
  return names;
}

struct Wave {
  quint16 format = 0;
  quint16 channels = 0;
  quint32 rate = 0;
  quint16 bits = 0;
  QByteArray data;
};

/// Reads the chunks of a RIFF WAVE file; nothing when the layout is broken.
std::optional<Wave> parseWave(const QByteArray& bytes) {
  const char* raw = bytes.constData();
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return {};
  if (qFromLittleEndian<quint32>(raw + 4) + 8 != static_cast<quint32>(bytes.size())) return {};
  Wave wave;
  bool hasFormat = false;
  bool hasData = false;
  for (qsizetype pos = 12; pos + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(pos, 4);
    const qsizetype size = qFromLittleEndian<quint32>(raw + pos + 4);
    const qsizetype body = pos + 8;
    if (body + size > bytes.size()) return {};
    if (id == "fmt " && size >= 16) {
      wave.format = qFromLittleEndian<quint16>(raw + body);
      wave.channels = qFromLittleEndian<quint16>(raw + body + 2);
      wave.rate = qFromLittleEndian<quint32>(raw + body + 4);
      wave.bits = qFromLittleEndian<quint16>(raw + body + 14);
      hasFormat = true;
    } else if (id == "data") {
      wave.data = bytes.mid(body, size);
      hasData = true;
    }
    pos = body + size + (size & 1);
  }
  if (!hasFormat || !hasData) return {};
  return wave;
}

/// Largest absolute sample of 16-bit data, as a fraction of full scale.
double peak(const QByteArray& data) {
  int largest = 0;
  for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
    largest = std::max(largest, std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))));
  }
  return largest / 32768.0;
}

TEST(MediaRecordings, EveryNameTheProgramAsksForHasAFile) {
  const QString folder = test::programFolder();
  const QStringList names = askedNames();
  ASSERT_GT(names.size(), 400);
  for (const QString& name : names) {
    EXPECT_FALSE(findIgnoringCase(folder + name).isEmpty()) << name.toStdString();
  }
}

// Assumes the sound back end wants what QSoundEffect decodes everywhere: plain 16-bit PCM.
// Speech normalised to -3 dBFS peaks well above a quarter of full scale and never reaches it.
TEST(MediaRecordings, EveryFileIsAudibleUnclippedPcm) {
  const QString folder = test::programFolder();
  QSet<QString> files;
  for (const QString& name : askedNames()) files.insert(findIgnoringCase(folder + name));
  files.remove(QString());
  ASSERT_GT(files.size(), 300);
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<Wave> wave = parseWave(file.readAll());
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1);  // PCM
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bits, 16);
    ASSERT_GE(wave->rate, 8000u);
    const double seconds = wave->data.size() / 2.0 / wave->rate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 6.0);
    const double level = peak(wave->data);
    EXPECT_GT(level, 0.25);
    EXPECT_LT(level, 0.97);
  }
}

/// The texts table as path -> (voice, text).
QHash<QString, QPair<QString, QString>> readTexts() {
  QFile file(test::mediaSources() + QStringLiteral("/texts.tsv"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QHash<QString, QPair<QString, QString>> rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() == 3 && !line.startsWith(QLatin1Char('#'))) rows.insert(fields[0], {fields[1], fields[2]});
  }
  return rows;
}

// The captions show the tags; what the child hears when clicking them must be the same words.
TEST(MediaTexts, WordRecordingsSayTheWordsShown) {
  const auto rows = readTexts();
  const QString english = QStringLiteral("en-us");
  const QString chinese = QStringLiteral("cmn-latn-pinyin");
  auto expectRow = [&](const QString& name, const QString& voice, const QString& text) {
    const QString path = name.mid(1);  // names start with "/"
    ASSERT_TRUE(rows.contains(path)) << path.toStdString();
    EXPECT_EQ(rows[path], qMakePair(voice, text)) << path.toStdString();
  };
  for (std::size_t i = 0; i < tags::kLetters.size(); ++i) {
    const QString letter(QChar(u'A' + static_cast<char16_t>(i)));
    const QString tag = QString::fromUtf8(tags::kLetters[i]);
    expectRow(sounds::letterName(letter), english, letter);
    expectRow(sounds::letterWord(letter), english, tag.section(QLatin1Char(' '), 0, 0));
    expectRow(sounds::letterHan(letter), chinese, tag.section(QLatin1Char(' '), 1));
  }
  for (std::size_t i = 0; i < tags::kNumbers.size(); ++i) {
    const QString tag = QString::fromUtf8(tags::kNumbers[i]);
    const int number = static_cast<int>(i) + 1;
    expectRow(sounds::numberEnglish(number), english, tag.section(QLatin1Char(' '), 0, 0));
    expectRow(sounds::numberHan(number), chinese, tag.section(QLatin1Char(' '), 1));
  }
}

}  // namespace
}  // namespace kids
