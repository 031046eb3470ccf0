// SPDX-License-Identifier: MIT
#include "competitions/gbk_text.h"

#include <QSysInfo>

#include <iconv.h>

#include <cstddef>

namespace kids::competitions {

namespace {

constexpr const char* kUtf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

bool isLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) <= 0xfe; }
bool isTrailByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x40 && b <= 0xfe && b != 0x7f;
}

/// One direction of conversion, opened once per thread. GBK keeps no state between characters,
/// so a conversion needs no reset.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) qFatal("kids-abc: the C library cannot convert %s to %s", from, to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  /// Converts what it can of [in, in + inLeft) into [out, out + outLeft), moving all four on;
  /// false where it stopped at something it cannot convert (or at input that ends halfway).
  bool run(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
    return iconv(cd_, const_cast<char**>(&in), &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  }

 private:
  iconv_t cd_;
};

Converter& gbkToUtf16() {
  thread_local Converter converter(kUtf16, "GBK");
  return converter;
}

Converter& utf16ToGbk() {
  thread_local Converter converter("GBK", kUtf16);
  return converter;
}

/// Encodes `text`, a "?" for each character GBK lacks; `clean` when there was none.
QByteArray encode(QStringView text, bool* clean) {
  // A GBK character takes two bytes at most, and a UTF-16 unit is at least half a character.
  QByteArray bytes(text.size() * 2, Qt::Uninitialized);
  const char* in = reinterpret_cast<const char*>(text.utf16());
  std::size_t inLeft = text.size() * sizeof(char16_t);
  char* out = bytes.data();
  std::size_t outLeft = bytes.size();
  *clean = true;
  while (!utf16ToGbk().run(in, inLeft, out, outLeft) && outLeft > 0) {
    *clean = false;
    *out++ = '?';
    --outLeft;
    const QStringView rest(reinterpret_cast<const char16_t*>(in), inLeft / sizeof(char16_t));
    const bool pair = rest.size() >= 2 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate();
    const std::size_t skipped = (pair ? 2 : 1) * sizeof(char16_t);
    in += skipped;
    inLeft -= skipped;
  }
  bytes.truncate(out - bytes.data());
  return bytes;
}

}  // namespace

QString decodeGbk(QByteArrayView bytes, bool* clean) {
  // A byte decodes to one UTF-16 unit at most.
  QString text(bytes.size(), Qt::Uninitialized);
  const char* in = bytes.data();
  std::size_t inLeft = bytes.size();
  char* out = reinterpret_cast<char*>(text.data());
  std::size_t outLeft = text.size() * sizeof(char16_t);
  bool valid = true;
  while (!gbkToUtf16().run(in, inLeft, out, outLeft) && outLeft >= sizeof(char16_t)) {
    // Not GBK, or a lead byte at the very end: shown as what a later write stores. A pair
    // GBK leaves unassigned is one character; a byte that cannot follow a lead byte is read
    // afresh.
    valid = false;
    *reinterpret_cast<char16_t*>(out) = u'?';
    out += sizeof(char16_t);
    outLeft -= sizeof(char16_t);
    const std::size_t skipped = inLeft >= 2 && isLeadByte(in[0]) && isTrailByte(in[1]) ? 2 : 1;
    in += skipped;
    inLeft -= skipped;
  }
  text.truncate((out - reinterpret_cast<char*>(text.data())) / sizeof(char16_t));
  if (clean) *clean = valid;
  return text;
}

QByteArray encodeGbk(QStringView text) {
  bool clean = false;
  return encode(text, &clean);
}

bool gbkCanEncode(QStringView text) {
  bool clean = false;
  encode(text, &clean);
  return clean;
}

}  // namespace kids::competitions
