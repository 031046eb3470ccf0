// SPDX-License-Identifier: MIT
// Mono 16-bit PCM WAV files: encoding, decoding and atomic writing.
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
