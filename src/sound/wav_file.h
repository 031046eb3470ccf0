// SPDX-License-Identifier: MIT
// WAV files: their layout, and mono 16-bit PCM encoding, decoding and atomic writing.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kids {

/// Mono signed 16-bit samples at a sample rate.
struct Pcm {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

/// What a WAV file holds, as its format chunk says, and where its sound is in the file.
struct WavLayout {
  enum class Encoding { UnsignedInt, SignedInt, Float };
  Encoding encoding = Encoding::SignedInt;
  int bitsPerSample = 0;  ///< 8 (unsigned), 16, 24 or 32 (signed), or 32 (float)
  int channels = 0;
  int sampleRate = 0;
  qsizetype dataOffset = 0;  ///< the first byte of the sound in the file
  qsizetype dataBytes = 0;   ///< whole frames only
  int frameBytes() const { return channels * bitsPerSample / 8; }
};

/// The layout of a PCM or IEEE-float WAV (also in the extensible format) with at least one
/// whole frame of sound; nothing for anything else, also for a file cut short.
std::optional<WavLayout> wavLayout(const QByteArray& bytes);
/// A canonical 44-byte-header WAV file holding the samples.
QByteArray encodeWav(const Pcm& pcm);
/// The samples of a 16-bit PCM WAV (the first channel of a multi-channel one); nothing for
/// anything else, also for a file cut short or one without a single sample.
std::optional<Pcm> decodeWav(const QByteArray& bytes);
/// True when the file is a WAV that decodeWav reads.
bool isReadableWav(const QString& path);
/// Writes the file whole or not at all, creating its folder; the file it replaces stays as it
/// was on any failure. Returns an empty string on success, otherwise the reason.
QString writeWavAtomically(const QString& path, const Pcm& pcm);

}  // namespace kids
