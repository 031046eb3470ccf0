// SPDX-License-Identifier: MIT
#include "sound/take_level.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kids::takes {

namespace {

// 32768 is the magnitude of the lowest 16-bit sample, so -32768 reads as exactly 0 dBFS and 32767
// just below it.
constexpr double kFullScale = 32768.0;

// Zero amplitude maps to minus infinity instead of calling log10(0); minus infinity is below every
// threshold the callers compare with.
double toDb(double amplitude) {
  return amplitude > 0 ? 20.0 * std::log10(amplitude / kFullScale) : -std::numeric_limits<double>::infinity();
}
// The inverse of toDb: fromDb(-40) = 32768 × 0.01 = 327.68.
double fromDb(double db) { return kFullScale * std::pow(10.0, db / 20.0); }

// The sample is widened to int first, because the magnitude of -32768 does not fit in int16.
int magnitude(std::int16_t s) { return std::abs(static_cast<int>(s)); }

}  // namespace

double peakDbfs(const Pcm& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm.samples) peak = std::max(peak, magnitude(s));
  return toDb(peak);
}

double rmsDbfs(const Pcm& pcm) {
  if (pcm.samples.empty()) return toDb(0);
  double sum = 0;
  for (std::int16_t s : pcm.samples) sum += double(s) * s;
  return toDb(std::sqrt(sum / double(pcm.samples.size())));
}

std::optional<Pcm> finishTake(const Pcm& raw) {
  if (raw.sampleRate <= 0 || raw.samples.empty() || peakDbfs(raw) < kSoundPeakDbfs) return std::nullopt;

  // Sound is every sample that reaches the sound threshold; quiet outside the first and last
  // of them is trimmed, but for a short lead and tail.
  const int threshold = static_cast<int>(std::ceil(fromDb(kSoundPeakDbfs)));
  // With kSoundPeakDbfs at -40 the threshold is ceil(327.68) = 328. The peak check above
  // guarantees at least one sample reaches it, so both searches below find one.
  const auto loud = [threshold](std::int16_t s) { return magnitude(s) >= threshold; };
  const auto first = std::find_if(raw.samples.begin(), raw.samples.end(), loud);
  // base() of the reverse iterator points one past the last loud sample, so endIndex is exclusive
  // and always greater than firstIndex.
  const auto last = std::find_if(raw.samples.rbegin(), raw.samples.rend(), loud).base();
  const auto firstIndex = static_cast<std::size_t>(first - raw.samples.begin());
  const auto endIndex = static_cast<std::size_t>(last - raw.samples.begin());
  // At 22050 Hz the minimum is 0.3 × 22050 = 6615 samples from the first loud sample to the end of
  // the last.
  if (double(endIndex - firstIndex) / raw.sampleRate < kShortestSoundSeconds) return std::nullopt;

  // The values are truncated: at 22050 Hz the lead is 1102 samples (from 1102.5) and the tail is
  // 2205.
  const auto lead = static_cast<std::size_t>(kLeadSeconds * raw.sampleRate);
  const auto tail = static_cast<std::size_t>(kTailSeconds * raw.sampleRate);
  // Both ends are clamped to the recording: the start so the unsigned subtraction cannot wrap, the
  // end to the sample count.
  const std::size_t from = firstIndex > lead ? firstIndex - lead : 0;
  const std::size_t to = std::min(raw.samples.size(), endIndex + tail);

  // Gain is measured over the sound span only, so quiet lead and tail do not drag the RMS down.
  Pcm sound{raw.sampleRate, {raw.samples.begin() + long(firstIndex), raw.samples.begin() + long(endIndex)}};
  // The smaller lift wins. Example: RMS -36 and peak -6 would call for +10 dB and +5 dB, so +5 is
  // used. The gain is negative for a take that is already too loud.
  const double gainDb = std::min(kLoudnessRmsDbfs - rmsDbfs(sound), kPeakCeilingDbfs - peakDbfs(sound));
  const double gain = std::pow(10.0, gainDb / 20.0);

  Pcm kept{raw.sampleRate, {}};
  kept.samples.reserve(to - from);
  for (std::size_t i = from; i < to; ++i) {
    // The same gain applies to lead and tail. The clamp keeps rounding at the extremes within
    // int16.
    const double v = std::round(raw.samples[i] * gain);
    kept.samples.push_back(static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0)));
  }
  return kept;
}

}  // namespace kids::takes
