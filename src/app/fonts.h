// SPDX-License-Identifier: MIT
// The fonts the windows name, mapped to the faces Debian installs.
#pragma once

#include "app/element.h"

#include <QFont>

namespace kids {

/// Maps "宋体", "黑体", "楷体_GB2312", "Arial", "Arial Narrow" and "Arial Black" to installed faces.
void installFontSubstitutions();
/// The Qt font for a font as the windows name it; point sizes are taken at 96 dpi.
QFont toQFont(const FontSpec& spec);
/// `font`, made smaller where the widest line of `text` would be wider than `width` pixels, so
/// that a caption is always readable whole; the one rule for every label of every window.
QFont fittedToWidth(QFont font, const QString& text, int width);

}  // namespace kids
