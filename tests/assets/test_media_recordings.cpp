// SPDX-License-Identifier: MIT
// The prepared media folder holds a playable recording for every sound name the program builds,
// all at one loudness.
#include "media_texts.h"

#include "app/item_tags.h"
#include "sound/media_folder.h"
#include "sound/sound_names.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>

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

/// Root-mean-square level of 16-bit data in dB below full scale.
double rmsDecibels(const QByteArray& data) {
  double sum = 0;
  const qsizetype samples = data.size() / 2;
  for (qsizetype i = 0; i < samples; ++i) {
    const double sample = qFromLittleEndian<qint16>(data.constData() + 2 * i) / 32768.0;
    sum += sample * sample;
  }
  return 10 * std::log10(sum / std::max<qsizetype>(samples, 1) + 1e-12);
}

/// Every distinct file the program can ask for.
QSet<QString> askedFiles() {
  const QString folder = test::programFolder();
  QSet<QString> files;
  for (const QString& name : askedNames()) files.insert(findIgnoringCase(folder + name));
  files.remove(QString());
  return files;
}

std::optional<Wave> readWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return parseWave(file.readAll());
}

TEST(MediaRecordings, EveryNameTheProgramAsksForHasAFile) {
  const QString folder = test::programFolder();
  const QStringList names = askedNames();
  ASSERT_GT(names.size(), 400);
  for (const QString& name : names) {
    EXPECT_FALSE(findIgnoringCase(folder + name).isEmpty()) << name.toStdString();
  }
}

// The recordings are plain 16-bit PCM, which every player reads.
// Speech brought to one loudness peaks well above a tenth of full scale and never reaches it.
TEST(MediaRecordings, EveryFileIsAudibleUnclippedPcm) {
  const QSet<QString> files = askedFiles();
  ASSERT_GT(files.size(), 300);
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    const std::optional<Wave> wave = readWave(path);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1);  // PCM
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bits, 16);
    ASSERT_GE(wave->rate, 8000u);
    const double seconds = wave->data.size() / 2.0 / wave->rate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 6.0);
    const double level = peak(wave->data);
    EXPECT_GT(level, 0.1);
    EXPECT_LT(level, 0.97);
  }
}

// Switching voices or screens never jumps in volume: English and Mandarin, words and sentences
// all lie within 3 dB of each other (RMS over the whole recording).
TEST(MediaRecordings, AllRecordingsShareOneLoudness) {
  double quietest = 0;
  double loudest = -200;
  QString quietestFile;
  QString loudestFile;
  for (const QString& path : askedFiles()) {
    const std::optional<Wave> wave = readWave(path);
    ASSERT_TRUE(wave.has_value()) << path.toStdString();
    const double level = rmsDecibels(wave->data);
    if (level < quietest) std::tie(quietest, quietestFile) = std::tuple(level, path);
    if (level > loudest) std::tie(loudest, loudestFile) = std::tuple(level, path);
  }
  EXPECT_LE(loudest - quietest, 3.0) << "quietest " << quietestFile.toStdString() << " at " << quietest
                                     << " dB, loudest " << loudestFile.toStdString() << " at " << loudest << " dB";
}

}  // namespace
}  // namespace kids
