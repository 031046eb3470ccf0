// SPDX-License-Identifier: MIT
// PNG pictures decoded with libpng straight into images ready to paint. Going through
// QImageReader instead would load every image-format plugin at the first picture.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace kids {

/// The PNG in `bytes` as an RGB32 image, or premultiplied ARGB32 when it has transparency;
/// a null image when the bytes are not a readable PNG.
QImage decodePng(QByteArrayView bytes);

}  // namespace kids
