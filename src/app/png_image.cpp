// SPDX-License-Identifier: MIT
#include "app/png_image.h"

#include <png.h>

namespace kids {

// Reading the header first gives the size and whether the picture has alpha. libpng then converts
// straight into the QImage's own rows, using the image's stride as the row step.
QImage decodePng(QByteArrayView bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), static_cast<size_t>(bytes.size()))) return {};
  const bool transparent = png.format & PNG_FORMAT_FLAG_ALPHA;
  // QImage keeps a pixel as one 32-bit 0xAARRGGBB word, whatever the byte order.
  png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
               transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull() || !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  // libpng writes non-premultiplied alpha, which is what Format_ARGB32 holds. The conversion
  // produces the premultiplied form that QPainter draws fastest.
  if (transparent) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  return image;
}

}  // namespace kids
