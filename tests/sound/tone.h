// SPDX-License-Identifier: MIT
// Made-up takes for the sound tests: tones and silence at a level in dBFS.
#pragma once

#include "sound/wav_file.h"

#include <cmath>
#include <numbers>

namespace kids::test {

inline constexpr int kRate = 22050;

/// Appends `seconds` of a 440 Hz tone whose peak is `peakDbfs` (silence for -inf).
inline void appendTone(Pcm& pcm, double seconds, double peakDbfs, double hz = 440.0) {
  const double amplitude = std::isinf(peakDbfs) ? 0.0 : 32767.0 * std::pow(10.0, peakDbfs / 20.0);
  const int count = static_cast<int>(seconds * pcm.sampleRate);
  for (int i = 0; i < count; ++i)
    pcm.samples.push_back(static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / pcm.sampleRate))));
}

inline void appendSilence(Pcm& pcm, double seconds) { appendTone(pcm, seconds, -INFINITY); }

/// Silence, a tone of `toneSeconds` at `peakDbfs`, silence.
inline Pcm spokenTake(double toneSeconds, double peakDbfs, double quietSeconds = 1.0) {
  Pcm pcm{kRate, {}};
  appendSilence(pcm, quietSeconds);
  appendTone(pcm, toneSeconds, peakDbfs);
  appendSilence(pcm, quietSeconds);
  return pcm;
}

}  // namespace kids::test
