// SPDX-License-Identifier: MIT
// What a parent's take must hold, and how it is trimmed and levelled before it is kept.
#pragma once

#include "sound/wav_file.h"

#include <optional>

namespace kids::takes {

/// The loudness every kept take is brought to: RMS over its sound, in dBFS. Prepared
/// recordings are normalised to an RMS target by the media script; keep the two equal.
inline constexpr double kLoudnessRmsDbfs = -26.0;
/// Levelling never lifts a peak above this.
inline constexpr double kPeakCeilingDbfs = -1.0;
/// A take whose loudest sample stays below this holds no sound (a silent microphone).
inline constexpr double kSoundPeakDbfs = -40.0;
/// Less sound than this after trimming is no take either.
inline constexpr double kShortestSoundSeconds = 0.3;
/// The longest take; recording stops by itself then.
inline constexpr int kLongestTakeMs = 10000;
/// Quiet kept before the first and after the last sound, so words do not start or end abruptly.
inline constexpr double kLeadSeconds = 0.05;
inline constexpr double kTailSeconds = 0.1;

/// Peak of the samples in dBFS (-inf for silence).
double peakDbfs(const Pcm& pcm);
/// RMS of the samples in dBFS (-inf for silence).
double rmsDbfs(const Pcm& pcm);

/// The take trimmed of quiet at both ends and levelled to kLoudnessRmsDbfs (peaks kept under
/// the ceiling); nothing when it holds no sound or too little of it.
std::optional<Pcm> finishTake(const Pcm& raw);

}  // namespace kids::takes
