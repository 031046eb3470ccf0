// SPDX-License-Identifier: MIT
#include "sound/wav_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace kids {

namespace {

// Appends v as four little-endian bytes; put16 does the same with two.
void put32(QByteArray& out, std::uint32_t v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}
void put16(QByteArray& out, std::uint16_t v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}
// These read without bounds checks; wavLayout checks sizes before each call.
std::uint32_t get32(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }
std::uint16_t get16(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;

}  // namespace

// The header is 44 bytes: 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the data header. The
// RIFF size counts everything after its own 8 bytes: 1000 samples give 2000 data bytes, a RIFF
// size of 2036 and 2044 bytes in all.
QByteArray encodeWav(const Pcm& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  QByteArray out;
  out.reserve(44 + static_cast<qsizetype>(dataBytes));
  out.append("RIFF");
  put32(out, 36 + dataBytes);
  out.append("WAVEfmt ");
  put32(out, 16);
  put16(out, kPcmFormat);
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate));
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  out.append("data");
  put32(out, dataBytes);
  // The cast keeps the two's-complement bit pattern, so negative samples round-trip through get16.
  for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

// Chunks are walked from offset 12, and unknown ones are skipped. fmt must come before data, and
// the data chunk ends the walk.
std::optional<WavLayout> wavLayout(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  std::optional<WavLayout> layout;
  // The loop runs only while a whole 8-byte chunk header fits.
  for (qsizetype at = 12; at + 8 <= size;) {
    const QByteArray id = bytes.mid(at, 4);
    const std::uint32_t length = get32(data + at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > size) return std::nullopt;
      std::uint16_t format = get16(data + body);
      // The extensible format names the real one in the first two bytes of its sub-format.
      if (format == kExtensibleFormat && length >= 40 && body + 26 <= size) format = get16(data + body + 24);
      const std::uint32_t rate = get32(data + body + 4);
      WavLayout found;
      found.channels = get16(data + body + 2);
      // A rate above INT_MAX becomes 0, which is rejected below.
      found.sampleRate = rate > 0x7fffffffu ? 0 : static_cast<int>(rate);
      found.bitsPerSample = get16(data + body + 14);
      const int bits = found.bitsPerSample;
      if (format == kPcmFormat && bits == 8) found.encoding = WavLayout::Encoding::UnsignedInt;
      else if (format == kPcmFormat && (bits == 16 || bits == 24 || bits == 32)) found.encoding = WavLayout::Encoding::SignedInt;
      else if (format == kFloatFormat && bits == 32) found.encoding = WavLayout::Encoding::Float;
      else return std::nullopt;
      if (found.channels <= 0 || found.sampleRate <= 0) return std::nullopt;
      layout = found;
    } else if (id == "data") {
      if (!layout || body + qsizetype(length) > size) return std::nullopt;
      layout->dataOffset = body;
      // The data length is rounded down to whole frames: with 4-byte frames a length of 1003 keeps
      // 1000.
      layout->dataBytes = qsizetype(length) - qsizetype(length) % layout->frameBytes();
      // A data chunk shorter than one frame is rejected.
      if (layout->dataBytes == 0) return std::nullopt;
      return layout;
    }
    // An odd-length chunk is followed by a pad byte: a length of 5 puts the next chunk at body +
    // 6.
    at = body + qsizetype(length) + (length & 1);  // chunks are padded to an even length
  }
  // Reached when no data chunk is found, or its header would run past the end.
  return std::nullopt;
}

std::optional<Pcm> decodeWav(const QByteArray& bytes) {
  const std::optional<WavLayout> layout = wavLayout(bytes);
  // Only 16-bit signed integer data is decoded; other layouts wavLayout accepts, such as float or
  // 24-bit, give nothing here.
  if (!layout || layout->encoding != WavLayout::Encoding::SignedInt || layout->bitsPerSample != 16) return std::nullopt;
  Pcm pcm;
  pcm.sampleRate = layout->sampleRate;
  const char* sound = bytes.constData() + layout->dataOffset;
  const qsizetype frameBytes = layout->frameBytes();
  pcm.samples.reserve(static_cast<std::size_t>(layout->dataBytes / frameBytes));
  // Only the first 16-bit sample of each frame is taken, so a multi-channel file decodes to its
  // first channel.
  for (qsizetype f = 0; f < layout->dataBytes; f += frameBytes)
    pcm.samples.push_back(static_cast<std::int16_t>(get16(sound + f)));
  return pcm;
}

// Readable means decodable by decodeWav, so a float or 8-bit file is not readable.
bool isReadableWav(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && decodeWav(file.readAll()).has_value();
}

// Returns an empty string on success, otherwise a reason. QSaveFile writes to a temporary file and
// replaces path only on commit, so a failure leaves any existing file intact.
QString writeWavAtomically(const QString& path, const Pcm& pcm) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
  QSaveFile file(path);
  const QByteArray bytes = encodeWav(pcm);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    // cancelWriting makes sure the partial file is dropped rather than committed.
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace kids
