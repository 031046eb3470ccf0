// SPDX-License-Identifier: MIT
// Recording mode: a click on what speaks records exactly the sound it would have played, the
// take is checked, kept and played back; a right click gives the prepared recording back.
#include "app/recording_mode.h"
#include "options/options_window.h"
#include "sound/take_level.h"
#include "sound/wav_file.h"
#include "support/rig.h"
#include "../sound/tone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kids {
namespace {

// Tile hotspot 1. A click on it shows "b" in the large caption. Outside recording mode it cues
// "/Alphabets/Basic_b.wav". When the English word voice is chosen, the recording targets
// "/Alphabets/Word_b.wav" instead.
constexpr ElementId kTileB{TileHotspot, 1};
// A palette flower. Outside recording mode, a mouse-down on it turns paint mode on. In recording
// mode it speaks nothing, so a press on it serves to stop a take without starting another.
constexpr ElementId kFlower{PaletteFlower, 3};
constexpr ElementId kNumbersButton{ToolbarButton, 0};
// Key codes handed to keyDown. Enter and Space stop a take and keep it. Escape leaves recording
// mode and drops a take that is under way.
constexpr int kEnter = 13, kSpace = 32, kEscape = 27;

class RecordingModeTest : public testing::Test {
 protected:
  // The voice library is rooted in the temporary folder, so every kept take lands under
  // data.path() + "/voices" and is removed with the folder. The scripted microphone is installed
  // before any test enters the mode. By default it yields one second of speech at level -12.
  void SetUp() override {
    rig.cue.setVoices(VoiceLibrary(VoiceLibrary::folderIn(data.path())));
    rig.form.setSoundInput(&microphone);
    microphone.take = test::spokenTake(1.0, -12);
  }
  // Enters recording mode through the options window with its default choices. Tests that need a
  // particular voice build and pass the window themselves instead.
  void enter() {
    options::recordOwnVoice(rig.form, options::openWindow(rig.form));
    ASSERT_TRUE(rig.form.recording.on);
  }
  /// A left press, release and click on an element, as the view sends them.
  void press(ElementId id) {
    // Mouse-down, mouse-up and click, in that order. A mouse-down alone on the flower already
    // starts paint mode, so the whole sequence is needed to show that recording mode holds it
    // back.
    rig.form.mouseDown(id, MouseButton::Left, 0, 0);
    rig.form.mouseUp(id, MouseButton::Left, 0, 0);
    rig.form.click(id);
  }
  // Sound names begin with "/", so "/Alphabets/Word_b.wav" maps to the file Alphabets/Word_b.wav
  // inside the voices folder of the temporary directory.
  QString voice(const QString& sound) const { return data.path() + "/voices" + sound; }
  QByteArray bytesOf(const QString& path) const {
    QFile file(path);
    // A file that cannot be opened reads as an empty array. Callers that need a real file
    // therefore assert it is non-empty first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir data;
  test::Rig rig;
  // Scripted sound input. take sets what the next recording hears, and present set to false makes
  // the microphone missing. running and stops show whether it records and how often it was
  // stopped, and lose() drops it mid-take.
  test::ScriptedInput microphone;
};

TEST_F(RecordingModeTest, AClickRecordsTheSoundItWouldHavePlayedAndTheNextClickKeepsIt) {
  options::OptionsWindow window = options::openWindow(rig.form);
  window.letterVoice = 2;  // the English word: the voice chosen in the window is the one recorded
  options::recordOwnVoice(rig.form, window);
  ASSERT_TRUE(rig.form.recording.on);
  // The recording clock runs only while a take is under way, not merely because the mode is on.
  EXPECT_FALSE(rig.form.timers.enabled(TimerId::RecordingClock));

  rig.form.click(kTileB);
  EXPECT_EQ(rig.form.model.at(LargeCaption).caption, "b");  // the screen does what it always does
  EXPECT_TRUE(rig.sound.played.isEmpty());              // but nothing plays into the microphone
  EXPECT_TRUE(microphone.running);
  // The take targets exactly the file the click would have played, here the English word chosen in
  // the window.
  EXPECT_EQ(rig.form.recorder.soundName(), "/Alphabets/Word_b.wav");
  EXPECT_TRUE(rig.form.timers.enabled(TimerId::RecordingClock));
  // The status counts whole seconds: after 25 ticks of the recording clock it reads 2.
  for (int i = 0; i < 25; ++i) rig.form.tick(TimerId::RecordingClock);
  EXPECT_EQ(recording::status(rig.form), "● 2 秒");

  press(kFlower);  // anywhere
  EXPECT_FALSE(microphone.running);
  EXPECT_FALSE(rig.form.timers.enabled(TimerId::RecordingClock));
  const std::optional<Pcm> kept = decodeWav(bytesOf(voice("/Alphabets/Word_b.wav")));
  ASSERT_TRUE(kept);
  // The kept file holds the spoken second plus the lead and tail padding defined in takes, to
  // within 10 ms.
  EXPECT_NEAR(kept->seconds(), 1.0 + takes::kLeadSeconds + takes::kTailSeconds, 0.01);
  EXPECT_EQ(rig.sound.played, QStringList{voice("/Alphabets/Word_b.wav")});  // heard back once
  EXPECT_TRUE(rig.windows.messages.isEmpty());
  EXPECT_EQ(recording::status(rig.form), "");
  EXPECT_TRUE(rig.form.recording.on);  // ready for the next sound
}

// Each case ends one take in a different way on the same shared microphone, so the stop counter at
// the end totals one per case.
TEST_F(RecordingModeTest, EveryWayOfStoppingKeepsTheTake) {
  const struct {
    const char* how;
    std::function<void(MainWindow&, test::ScriptedInput&)> stop;
  } cases[] = {
      {"Enter", [](MainWindow& f, test::ScriptedInput&) { f.keyDown(kEnter); }},
      {"Space", [](MainWindow& f, test::ScriptedInput&) { f.keyDown(kSpace); }},
      {"a click on the banner", [](MainWindow& f, test::ScriptedInput&) {
         // A point 10 units inside the banner's top-left corner.
         recording::bannerPress(f, recording::kBanner.left + 10, recording::kBanner.top + 10, MouseButton::Left);
       }},
      {"ten seconds", [](MainWindow& f, test::ScriptedInput&) {
         // kLongestTakeMs divided by the clock's interval gives the number of ticks that reach the
         // longest allowed take, which then ends by itself.
         for (int t = 0; t < takes::kLongestTakeMs / TimerBank::interval(TimerId::RecordingClock); ++t)
           f.tick(TimerId::RecordingClock);
       }},
      {"the microphone gone", [](MainWindow&, test::ScriptedInput& m) { m.lose(); }},
  };
  enter();
  for (const auto& c : cases) {
    // Removing the file first means a readable file afterwards can only come from this case's
    // take.
    QFile::remove(voice("/Alphabets/Basic_b.wav"));
    rig.sound.played.clear();
    rig.form.click(kTileB);
    ASSERT_TRUE(rig.form.recorder.taking()) << c.how;
    c.stop(rig.form, microphone);
    EXPECT_FALSE(rig.form.recorder.taking()) << c.how;
    EXPECT_TRUE(isReadableWav(voice("/Alphabets/Basic_b.wav"))) << c.how;
    EXPECT_EQ(rig.sound.played, QStringList{voice("/Alphabets/Basic_b.wav")}) << c.how;
  }
  // Five cases give five stops: each way of stopping halts the microphone once.
  EXPECT_EQ(microphone.stops, 5);
}

TEST_F(RecordingModeTest, NineTicksShortOfTenSecondsStillRecord) {
  enter();
  rig.form.click(kTileB);
  // Counting from 1 makes this one tick short of the limit, which leaves the take running with 9
  // seconds shown.
  for (int t = 1; t < takes::kLongestTakeMs / TimerBank::interval(TimerId::RecordingClock); ++t)
    rig.form.tick(TimerId::RecordingClock);
  EXPECT_TRUE(rig.form.recorder.taking());
  EXPECT_EQ(recording::status(rig.form), "● 9 秒");
}

TEST_F(RecordingModeTest, ATakeWithoutSoundSaysSoAndThePreviousRecordingStays) {
  enter();
  rig.form.click(kTileB);
  rig.form.keyDown(kEnter);
  // The first take, with the default speech, leaves a file to compare against.
  const QByteArray previous = bytesOf(voice("/Alphabets/Basic_b.wav"));
  ASSERT_FALSE(previous.isEmpty());
  rig.sound.played.clear();

  // A take with no speech and a level of minus infinity, which the check rejects.
  microphone.take = test::spokenTake(0, -INFINITY, 3.0);
  rig.form.click(kTileB);
  rig.form.keyDown(kEnter);
  EXPECT_EQ(rig.windows.messages, QStringList{"没有录到声音，再试一次吧"});
  // The byte-for-byte comparison shows the rejected take did not overwrite the earlier recording.
  EXPECT_EQ(bytesOf(voice("/Alphabets/Basic_b.wav")), previous);
  EXPECT_TRUE(rig.sound.played.isEmpty());
}

TEST_F(RecordingModeTest, ATakeThatCannotBeSavedSaysSoAndLeavesNothingHalfWritten) {
  // A plain file sits where the voices folder must be created, so the save fails.
  QFile blocker(data.path() + "/voices");  // a file where the voices folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  enter();
  rig.form.click(kTileB);
  rig.form.keyDown(kSpace);
  ASSERT_EQ(rig.windows.messages.size(), 1);
  EXPECT_TRUE(rig.windows.messages[0].startsWith("录音没能保存"));
  // The blocker is still empty, so the failed save wrote nothing into it.
  EXPECT_EQ(QFileInfo(blocker).size(), 0);
  EXPECT_TRUE(rig.sound.played.isEmpty());
}

TEST_F(RecordingModeTest, ARightClickGivesThePreparedRecordingBack) {
  enter();
  rig.form.click(kTileB);
  rig.form.keyDown(kEnter);
  rig.sound.played.clear();
  // A right click on the tile deletes the kept file. The cue then falls back to the prepared
  // sound, and no take starts.
  rig.form.click(kTileB, MouseButton::Right);
  EXPECT_FALSE(QFileInfo::exists(voice("/Alphabets/Basic_b.wav")));
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_b.wav"});
  EXPECT_FALSE(rig.form.recorder.taking());
}

TEST_F(RecordingModeTest, GivingEveryVoiceBackAsksFirst) {
  enter();
  rig.form.click(kTileB);
  rig.form.keyDown(kEnter);
  // Presses 5 units inside the banner's restore-all button. Each press asks a question before
  // acting.
  const auto pressButton = [&] {
    const Rect& b = recording::kRestoreAllButton;
    recording::bannerPress(rig.form, b.left + 5, b.top + 5, MouseButton::Left);
  };
  rig.windows.answerYes = false;
  // With No as the answer, the question is asked and the kept voice stays.
  pressButton();
  EXPECT_EQ(rig.windows.questions.size(), 1);
  EXPECT_TRUE(rig.cue.voices().hasAny());
  rig.windows.answerYes = true;
  pressButton();
  EXPECT_FALSE(rig.cue.voices().hasAny());
}

TEST_F(RecordingModeTest, WhatSpeaksNothingStartsNothingAndEscOrTheToolbarLeave) {
  // Only a mouse-down, so paint mode is on before recording mode is entered, and entering it must
  // turn paint mode off.
  rig.form.mouseDown(kFlower, MouseButton::Left, 0, 0);  // paint mode on, then recording mode
  ASSERT_TRUE(rig.form.state.paintMode);
  enter();
  EXPECT_FALSE(rig.form.state.paintMode);
  press(kFlower);
  EXPECT_FALSE(rig.form.recorder.taking());
  EXPECT_FALSE(rig.form.state.paintMode);  // a flower does nothing in recording mode
  rig.form.keyDown(65);  // letters do not speak in recording mode
  EXPECT_FALSE(rig.form.recorder.taking());
  EXPECT_TRUE(rig.sound.played.isEmpty());

  rig.form.keyDown(kEscape);
  EXPECT_FALSE(rig.form.recording.on);
  // Once the mode is off, the tile cues its sound as normal instead of recording.
  rig.form.click(kTileB);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_b.wav"});  // played as always

  enter();
  rig.form.click(kTileB);
  press(kNumbersButton);  // the press stops the take and goes no further
  EXPECT_TRUE(rig.form.recording.on);
  EXPECT_TRUE(isReadableWav(voice("/Alphabets/Basic_b.wav")));
  press(kNumbersButton);  // the next one leaves
  EXPECT_FALSE(rig.form.recording.on);
  EXPECT_EQ(rig.form.state.screen, 2);  // and the button did its job
}

TEST_F(RecordingModeTest, EscDuringATakeKeepsNothing) {
  enter();
  rig.form.click(kTileB);
  rig.form.keyDown(kEscape);
  EXPECT_FALSE(rig.form.recording.on);
  EXPECT_FALSE(rig.form.recorder.taking());
  EXPECT_FALSE(microphone.running);
  EXPECT_FALSE(rig.form.timers.enabled(TimerId::RecordingClock));
  // With no take ever kept, the library holds no voice of its own.
  EXPECT_FALSE(rig.cue.voices().hasAny());
}

TEST_F(RecordingModeTest, WithoutAMicrophoneRecordingModeDoesNotStart) {
  microphone.present = false;
  options::OptionsWindow window = options::openWindow(rig.form);
  window.numberVoice = 1;
  options::recordOwnVoice(rig.form, window);
  // The mode refuses to start and reports the missing microphone.
  EXPECT_EQ(rig.windows.messages, QStringList{"没有找到麦克风"});
  EXPECT_FALSE(rig.form.recording.on);
  EXPECT_EQ(rig.form.state.numberVoice, 1);  // the voices are taken all the same
}

}  // namespace
}  // namespace kids
