// SPDX-License-Identifier: MIT
// WAV files: what is written reads back, what is damaged reads as nothing, writes are whole.
#include "sound/wav_file.h"
#include "tone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kids {
namespace {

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

TEST(WavFile, DamagedFilesReadAsNothing) {
  const QByteArray good = encodeWav(test::spokenTake(0.05, -6, 0));
  QByteArray eightBit = good;
  eightBit[34] = 8;  // bits per sample
  QByteArray compressed = good;
  compressed[20] = 3;  // a float format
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
