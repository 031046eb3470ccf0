// SPDX-License-Identifier: MIT
#include "sound/wav_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace kids {

namespace {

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
std::uint32_t get32(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }
std::uint16_t get16(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;

}  // namespace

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
  for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

std::optional<Pcm> decodeWav(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  std::uint16_t channels = 0, bits = 0;
  std::uint32_t rate = 0;
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= size;) {
    const QByteArray id = bytes.mid(at, 4);
    const std::uint32_t length = get32(data + at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > size) return std::nullopt;
      const std::uint16_t format = get16(data + body);
      channels = get16(data + body + 2);
      rate = get32(data + body + 4);
      bits = get16(data + body + 14);
      haveFormat = (format == kPcmFormat || format == kExtensibleFormat) && bits == 16 && channels > 0 && rate > 0;
      if (!haveFormat) return std::nullopt;
    } else if (id == "data") {
      if (!haveFormat || length == 0 || body + qsizetype(length) > size) return std::nullopt;
      Pcm pcm;
      pcm.sampleRate = static_cast<int>(rate);
      const std::uint32_t frameBytes = 2u * channels;
      pcm.samples.reserve(length / frameBytes);
      for (std::uint32_t f = 0; f + frameBytes <= length; f += frameBytes)
        pcm.samples.push_back(static_cast<std::int16_t>(get16(data + body + f)));
      if (pcm.samples.empty()) return std::nullopt;
      return pcm;
    }
    at = body + qsizetype(length) + (length & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

bool isReadableWav(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && decodeWav(file.readAll()).has_value();
}

QString writeWavAtomically(const QString& path, const Pcm& pcm) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
  QSaveFile file(path);
  const QByteArray bytes = encodeWav(pcm);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace kids
