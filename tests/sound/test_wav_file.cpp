// SPDX-License-Identifier: MIT
// WAV files: the layout of every format that plays, what is written reads back, what is damaged reads as nothing, writes are whole.
#include "sound/wav_file.h"
#include "tone.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kids {
namespace {

// Encodes a 0.1 s tone with 0.01 s of silence on each side; the expected size is a 44-byte header
// plus two bytes per sample, and decoding must give back the same rate and every sample unchanged.
TEST(WavFile, WrittenSamplesReadBackAndOtherToolsCanRead) {
  const Pcm pcm = test::spokenTake(0.1, -6, 0.01);
  const QByteArray bytes = encodeWav(pcm);
  EXPECT_EQ(bytes.size(), 44 + qsizetype(pcm.samples.size()) * 2);
  EXPECT_TRUE(bytes.startsWith("RIFF"));
  EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
  const std::optional<Pcm> back = decodeWav(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sampleRate, test::kRate);
  EXPECT_EQ(back->samples, pcm.samples);
}

// Each case starts from a good encoding, or from plain bytes, and changes one thing; decodeWav
// must return no value for any of them.
TEST(WavFile, DamagedFilesReadAsNothing) {
  const QByteArray good = encodeWav(test::spokenTake(0.05, -6, 0));
  QByteArray eightBit = good;
  eightBit[34] = 8;  // bits per sample
  QByteArray compressed = good;
  // Offset 20 holds the format code, and 3 means float: wavLayout accepts float in the layout test
  // below, but decodeWav must still refuse it.
  compressed[20] = 3;  // a float format
  // An encoding with no samples still has a whole header, yet it must be refused because it holds
  // no sound.
  QByteArray noSamples = encodeWav(Pcm{test::kRate, {}});
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF", QByteArray("RIFX") + good.mid(4)},
      {"header only", good.left(40)},
      {"data cut short", good.left(good.size() - 10)},
      {"8-bit", eightBit},
      {"not PCM", compressed},
      {"no samples", noSamples},
      {"text", QByteArray("this is not a recording at all, only words")},
  };
  for (const auto& c : cases) EXPECT_FALSE(decodeWav(c.bytes)) << c.what;
}

/// A WAV file with a format chunk of `format` (16 bytes, or 40 for the extensible format, whose
/// sub-format is then `subFormat`), an odd-length chunk before it and `dataBytes` of sound.
QByteArray wavWith(std::uint16_t format, int channels, int rate, int bits, int dataBytes, std::uint16_t subFormat = 0) {
  QByteArray fmt;
  QDataStream out(&fmt, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  const int frame = channels * bits / 8;
  out << format << quint16(channels) << quint32(rate) << quint32(rate * frame) << quint16(frame) << quint16(bits);
  // The extensible format goes on with a 22-byte extension size, the valid bits, a zero channel
  // mask and the first two bytes of the sub-format, which carry its format code.
  if (format == 0xFFFE) out << quint16(22) << quint16(bits) << quint32(0) << subFormat;  // the GUID's rest stays zero
  QByteArray fmtChunk = fmt;
  // A plain chunk already has exactly 16 bytes (2+2+4+4+2+2); an extensible one has 26 and is
  // padded with zeros to 40.
  fmtChunk.resize(format == 0xFFFE ? 40 : 16, '\0');
  auto chunk = [](const char* id, const QByteArray& body) {
    QByteArray c(id);
    QDataStream size(&c, QIODevice::Append);
    size.setByteOrder(QDataStream::LittleEndian);
    size << quint32(body.size());
    c += body;
    // An odd-length body gets one pad byte that its size does not count, so "LIST" with "odd"
    // takes 4+4+3+1 = 12 bytes, and a reader must skip the pad to find "fmt ".
    if (body.size() % 2) c += '\0';
    return c;
  };
  const QByteArray body = chunk("LIST", "odd") + chunk("fmt ", fmtChunk) + chunk("data", QByteArray(dataBytes, '\x01'));
  QByteArray file("RIFF");
  QDataStream size(&file, QIODevice::Append);
  size.setByteOrder(QDataStream::LittleEndian);
  // The RIFF size counts "WAVE" and every chunk, but not the 8 bytes of "RIFF" and the size field
  // itself.
  size << quint32(4 + body.size());
  return file + "WAVE" + body;
}

TEST(WavFile, LayoutOfEveryPlayableFormat) {
  using E = WavLayout::Encoding;
  const struct {
    const char* what;
    QByteArray bytes;
    std::optional<E> encoding;
    int bits, channels, rate;
    // This is the byte count wavLayout reports, which can be less than was written: 13 bytes of
    // 24-bit stereo (6-byte frames) give 12, two whole frames, while 3 bytes of 16-bit stereo
    // (4-byte frames) hold no frame and are refused.
    qsizetype dataBytes;
  } cases[] = {
      {"mono 16-bit", wavWith(1, 1, 22050, 16, 100), E::SignedInt, 16, 1, 22050, 100},
      {"stereo 8-bit", wavWith(1, 2, 8000, 8, 10), E::UnsignedInt, 8, 2, 8000, 10},
      {"stereo 24-bit, a frame cut short", wavWith(1, 2, 48000, 24, 13), E::SignedInt, 24, 2, 48000, 12},
      {"32-bit float", wavWith(3, 1, 44100, 32, 8), E::Float, 32, 1, 44100, 8},
      {"extensible float", wavWith(0xFFFE, 2, 44100, 32, 16, 3), E::Float, 32, 2, 44100, 16},
      {"extensible 16-bit", wavWith(0xFFFE, 1, 16000, 16, 4, 1), E::SignedInt, 16, 1, 16000, 4},
      {"12-bit", wavWith(1, 1, 8000, 12, 4), std::nullopt, 0, 0, 0, 0},
      {"64-bit float", wavWith(3, 1, 8000, 64, 16), std::nullopt, 0, 0, 0, 0},
      {"compressed", wavWith(2, 1, 8000, 4, 16), std::nullopt, 0, 0, 0, 0},
      {"no channels", wavWith(1, 0, 8000, 16, 4), std::nullopt, 0, 0, 0, 0},
      {"less than a frame", wavWith(1, 2, 8000, 16, 3), std::nullopt, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const std::optional<WavLayout> layout = wavLayout(c.bytes);
    ASSERT_EQ(layout.has_value(), c.encoding.has_value()) << c.what;
    if (!layout) continue;
    EXPECT_EQ(layout->encoding, *c.encoding) << c.what;
    EXPECT_EQ(layout->bitsPerSample, c.bits) << c.what;
    EXPECT_EQ(layout->channels, c.channels) << c.what;
    EXPECT_EQ(layout->sampleRate, c.rate) << c.what;
    EXPECT_EQ(layout->dataBytes, c.dataBytes) << c.what;
    // dataOffset points just past the data chunk's 8-byte header, so the four bytes 8 before it
    // must read "data", and the bytes from it must be the 0x01 fill.
    EXPECT_EQ(c.bytes.mid(layout->dataOffset - 8, 4), "data") << c.what;
    EXPECT_EQ(c.bytes.mid(layout->dataOffset, layout->dataBytes), QByteArray(c.dataBytes, '\x01')) << c.what;
  }
}

// The path's folders do not exist yet; the second, longer take must replace the first whole: 0.2 s
// at 22050 Hz is 4410 samples, so the file holds 44 + 8820 bytes.
TEST(WavFile, AtomicWriteMakesFoldersAndReplacesWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath("voices/Alphabets/Basic_B.wav");
  EXPECT_EQ(writeWavAtomically(path, test::spokenTake(0.1, -6, 0)), QString());
  EXPECT_TRUE(isReadableWav(path));
  EXPECT_EQ(writeWavAtomically(path, test::spokenTake(0.2, -6, 0)), QString());
  EXPECT_EQ(QFileInfo(path).size(), 44 + 2 * qint64(0.2 * test::kRate));
  // Only the file itself is left: no temporary file beside it.
  EXPECT_EQ(QDir(dir.filePath("voices/Alphabets")).entryList(QDir::Files), QStringList{"Basic_B.wav"});
}

// A plain file named "voices" makes the folder impossible to create; the write must return a
// non-empty message, leave that file empty and add nothing beside it.
TEST(WavFile, AWriteThatCannotHappenSaysWhyAndLeavesNothing) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("voices"));  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_NE(writeWavAtomically(dir.filePath("voices/Alphabets/Basic_B.wav"), test::spokenTake(0.1, -6, 0)), QString());
  EXPECT_EQ(QFileInfo(dir.filePath("voices")).size(), 0);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"voices"});
}

}  // namespace
}  // namespace kids
