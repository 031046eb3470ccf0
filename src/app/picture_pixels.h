// SPDX-License-Identifier: MIT
// How the program stores its pictures: the pixels as they are painted (32-bit, premultiplied
// when transparent), compressed with zstd behind a small header. Unpacking is one zstd call
// straight into the image, several times faster than decoding a PNG of the same picture, and
// the packed pictures are smaller than PNGs too.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace kids::pixels {

/// Size and pixel layout of a packed picture; `format` is the QImage::Format of its pixels.
struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t format = 0;
  qsizetype bytes() const { return qsizetype(width) * height * 4; }
};

/// Packs 32-bit pixels, rows without padding, of the given size and format.
QByteArray pack(const Header& header, QByteArrayView pixels, int level = 15);
/// Reads the header of a packed picture; false when `packed` is not one.
bool readHeader(QByteArrayView packed, Header& header);
/// Unpacks the pixels into `out`, which holds exactly header.bytes(); false when damaged.
/// The frame's checksum is verified, so damaged pixels are never given out.
bool unpack(QByteArrayView packed, char* out, qsizetype size);

}  // namespace kids::pixels
