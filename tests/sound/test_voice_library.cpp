// SPDX-License-Identifier: MIT
// Which file a cue plays: the parent's readable recording of that sound, in any letter case,
// or the prepared one; where a take is kept and how it is given back.
#include "sound/play_cue.h"
#include "support/rig.h"
#include "tone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kids {
namespace {

class VoiceFiles : public testing::Test {
 protected:
  void put(const QString& relative, const QByteArray& bytes) {
    const QString path = dir.filePath("voices" + relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QString voice(const QString& relative) const { return dir.filePath("voices" + relative); }

  QTemporaryDir dir;
  VoiceLibrary voices{VoiceLibrary::folderIn(dir.path())};
  test::RecordingSound sound;
  CuePlayer cue{test::kMedia, sound};
  const QByteArray wav = encodeWav(test::spokenTake(0.1, -6, 0));

  void SetUp() override { cue.setVoices(voices); }
};

TEST_F(VoiceFiles, EachCuePlaysTheParentsReadableRecordingOrThePreparedOne) {
  put("/Alphabets/basic_b.WAV", wav);      // another letter case than the sound name
  put("/Alphabets/Word_B.wav", "RIFF....WAVEdamaged");
  put("/Numbers/Han_5.wav", {});
  const struct {
    const char* sound;
    QString expected;
  } cases[] = {
      {"/Alphabets/Basic_B.wav", voice("/Alphabets/basic_b.WAV")},
      {"/Alphabets/Word_B.wav", test::kMedia + "/Alphabets/Word_B.wav"},  // damaged: skipped
      {"/Numbers/Han_5.wav", test::kMedia + "/Numbers/Han_5.wav"},        // empty: skipped
      {"/pinyin/a1.wav", test::kMedia + "/pinyin/a1.wav"},                // none
  };
  for (const auto& c : cases) {
    cue.PlayCue(QString::fromUtf8(c.sound));
    EXPECT_EQ(sound.played.takeLast(), c.expected) << c.sound;
  }
}

TEST_F(VoiceFiles, ATakeReplacesTheRecordingInWhateverCaseItHas) {
  EXPECT_EQ(voices.pathFor("/Alphabets/Basic_B.wav"), voice("/Alphabets/Basic_B.wav"));
  put("/Alphabets/BASIC_B.wav", wav);
  EXPECT_EQ(voices.pathFor("/Alphabets/Basic_B.wav"), voice("/Alphabets/BASIC_B.wav"));
}

TEST_F(VoiceFiles, GivingBackRemovesOneSoundOrAll) {
  put("/Alphabets/Basic_B.wav", wav);
  put("/Numbers/Han_5.wav", wav);
  EXPECT_TRUE(voices.hasAny());
  EXPECT_TRUE(voices.remove("/alphabets/basic_b.wav"));
  EXPECT_EQ(cue.fileFor("/Alphabets/Basic_B.wav"), test::kMedia + "/Alphabets/Basic_B.wav");
  EXPECT_EQ(cue.fileFor("/Numbers/Han_5.wav"), voice("/Numbers/Han_5.wav"));
  EXPECT_TRUE(voices.remove("/Alphabets/Basic_B.wav"));  // nothing left to remove is fine
  EXPECT_TRUE(voices.removeAll());
  EXPECT_FALSE(voices.hasAny());
  EXPECT_EQ(cue.fileFor("/Numbers/Han_5.wav"), test::kMedia + "/Numbers/Han_5.wav");
}

TEST(VoiceLibrary, WithoutAFolderNothingIsFoundOrKept) {
  const VoiceLibrary none;
  EXPECT_EQ(none.recordingOf("/Alphabets/Basic_B.wav"), QString());
  EXPECT_EQ(none.pathFor("/Alphabets/Basic_B.wav"), QString());
}

}  // namespace
}  // namespace kids
