// SPDX-License-Identifier: MIT
// What a take must hold to be kept, and how it is trimmed and levelled.
#include "sound/take_level.h"
#include "tone.h"

#include <gtest/gtest.h>

namespace kids::takes {
namespace {

TEST(Take, TakesWithoutEnoughSoundAreNotKept) {
  const struct {
    const char* what;
    Pcm take;
  } cases[] = {
      {"nothing at all", Pcm{test::kRate, {}}},
      {"silent microphone", test::spokenTake(0, -INFINITY, 2.0)},
      {"hum below -40 dBFS", test::spokenTake(2.0, -43)},
      {"0.2 s of sound", test::spokenTake(0.2, -12)},
  };
  for (const auto& c : cases) EXPECT_FALSE(finishTake(c.take)) << c.what;
}

TEST(Take, QuietAtBothEndsIsTrimmedAndTheSoundLevelled) {
  const struct {
    const char* what;
    double peakDbfs;
  } cases[] = {{"quiet voice", -30}, {"loud voice", -2}};
  for (const auto& c : cases) {
    const std::optional<Pcm> kept = finishTake(test::spokenTake(0.5, c.peakDbfs, 1.5));
    ASSERT_TRUE(kept) << c.what;
    EXPECT_NEAR(kept->seconds(), 0.5 + kLeadSeconds + kTailSeconds, 0.01) << c.what;
    // The sound itself, without its lead and tail, is at the target; a tone's RMS lies 3 dB
    // under its peak, so the ceiling holds too.
    const auto lead = static_cast<long>(kLeadSeconds * test::kRate);
    const auto tail = static_cast<long>(kTailSeconds * test::kRate);
    const Pcm sound{test::kRate, {kept->samples.begin() + lead, kept->samples.end() - tail}};
    EXPECT_NEAR(rmsDbfs(sound), kLoudnessRmsDbfs, 0.2) << c.what;
    EXPECT_LE(peakDbfs(*kept), kPeakCeilingDbfs) << c.what;
  }
}

TEST(Take, LevellingNeverLiftsPeaksOverTheCeiling) {
  // A click and a whisper: the RMS target would clip the click, so the ceiling wins.
  Pcm take{test::kRate, {}};
  test::appendSilence(take, 0.2);
  test::appendTone(take, 0.005, -3);
  test::appendTone(take, 3.0, -38);
  const std::optional<Pcm> kept = finishTake(take);
  ASSERT_TRUE(kept);
  EXPECT_NEAR(peakDbfs(*kept), kPeakCeilingDbfs, 0.1);
  EXPECT_LT(rmsDbfs(*kept), kLoudnessRmsDbfs);
}

}  // namespace
}  // namespace kids::takes
