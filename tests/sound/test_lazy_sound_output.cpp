// SPDX-License-Identifier: MIT
// The audio back end is opened by the first cue that has a file to play, once, and never at
// start-up; the module that holds it loads from the program's folder.
#include "sound/lazy_sound_output.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kids {
namespace {

/// A back end that notes the files it is asked to play.
class NotingOutput : public SoundOutput {
 public:
  explicit NotingOutput(QStringList& played) : played_(played) {}
  void play(const QString& path) override { played_.append(path); }

 private:
  QStringList& played_;
};

class LazySound : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Alphabets")));
    QFile file(path("/Alphabets/Basic_B.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QString path(const char* name) const { return folder.path() + QLatin1String(name); }
  LazySoundOutput::Opener opener(bool works) {
    return [this, works]() -> std::unique_ptr<SoundOutput> {
      ++opened;
      if (!works) return nullptr;
      return std::make_unique<NotingOutput>(played);
    };
  }

  QTemporaryDir folder;
  int opened = 0;
  QStringList played;
};

TEST_F(LazySound, SilentCuesBeforeTheFirstSoundOpenNothing) {
  LazySoundOutput output(opener(true));
  output.play(path("/Alphabets/Basic_Q.wav"));
  output.play(QString());
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(played.isEmpty());
}

TEST_F(LazySound, TheFirstSoundOpensTheBackEndOnceAndLaterCuesReuseIt) {
  LazySoundOutput output(opener(true));
  output.play(path("/alphabets/basic_b.wav"));  // found whatever the letter case
  output.play(path("/Alphabets/Basic_Q.wav"));  // missing: stops the cue playing
  output.play(path("/Alphabets/Basic_B.wav"));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(played, QStringList({path("/Alphabets/Basic_B.wav"), QString(), path("/Alphabets/Basic_B.wav")}));
}

TEST_F(LazySound, ABackEndThatFailsToOpenIsNotTriedAgain) {
  LazySoundOutput output(opener(false));
  output.play(path("/Alphabets/Basic_B.wav"));
  output.play(path("/Alphabets/Basic_B.wav"));
  EXPECT_EQ(opened, 1);
}

TEST(AudioModule, LoadsFromTheProgramFolderAndNotFromElsewhere) {
  const QString programFolder = qEnvironmentVariable("KIDS_PROGRAM_DIR");
  ASSERT_FALSE(programFolder.isEmpty());
  EXPECT_NE(openAudioModule(programFolder), nullptr);
  QTemporaryDir empty;
  EXPECT_EQ(openAudioModule(empty.path()), nullptr);
}

}  // namespace
}  // namespace kids
