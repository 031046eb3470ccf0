// SPDX-License-Identifier: MIT
#include "app/picture_pixels.h"

#include <QtEndian>

#include <zstd.h>

#include <algorithm>

namespace kids::pixels {

namespace {
// The header is 16 bytes: this magic, then width, height and format as little-endian 32-bit values
// at offsets 4, 8 and 12.
constexpr char kMagic[4] = {'K', 'P', 'X', '1'};
constexpr qsizetype kHeaderSize = 16;
}  // namespace

QByteArray pack(const Header& header, QByteArrayView pixels, int level) {
  // The buffer is uninitialised and sized for zstd's worst case, then truncated to the bytes
  // actually written.
  QByteArray packed(kHeaderSize + qsizetype(ZSTD_compressBound(size_t(pixels.size()))), Qt::Uninitialized);
  char* out = packed.data();
  std::copy(std::begin(kMagic), std::end(kMagic), out);
  qToLittleEndian(header.width, out + 4);
  qToLittleEndian(header.height, out + 8);
  qToLittleEndian(header.format, out + 12);
  // With a checksum in the frame, a damaged picture is refused rather than shown scrambled.
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, level);
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  const size_t written = ZSTD_compress2(context, out + kHeaderSize, size_t(packed.size() - kHeaderSize),
                                        pixels.data(), size_t(pixels.size()));
  ZSTD_freeCCtx(context);
  // A compression error gives an empty array.
  if (ZSTD_isError(written)) return {};
  packed.truncate(kHeaderSize + qsizetype(written));
  return packed;
}

bool readHeader(QByteArrayView packed, Header& header) {
  if (packed.size() < kHeaderSize || !std::equal(std::begin(kMagic), std::end(kMagic), packed.data())) return false;
  header.width = qFromLittleEndian<std::uint32_t>(packed.data() + 4);
  header.height = qFromLittleEndian<std::uint32_t>(packed.data() + 8);
  header.format = qFromLittleEndian<std::uint32_t>(packed.data() + 12);
  // Sides are limited to 1 through 16384, so bytes() is at most 16384 × 16384 × 4 = 1,073,741,824
  // and fits a qsizetype.
  return header.width > 0 && header.height > 0 && header.width <= 16384 && header.height <= 16384;
}

bool unpack(QByteArrayView packed, char* out, qsizetype size) {
  Header header;
  // The caller's buffer must match the header exactly: a 100 × 50 picture needs 20000 bytes.
  if (!readHeader(packed, header) || size != header.bytes()) return false;
  const size_t got = ZSTD_decompress(out, size_t(size), packed.data() + kHeaderSize, size_t(packed.size() - kHeaderSize));
  // Success requires zstd to report no error, which includes a failed frame checksum, and to fill
  // the whole buffer.
  return !ZSTD_isError(got) && qsizetype(got) == size;
}

}  // namespace kids::pixels
