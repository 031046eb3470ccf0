// SPDX-License-Identifier: MIT
// The main window as designed: every element in its design state and stacking order.
#pragma once

#include "app/element_model.h"

namespace kids::catalogue {

inline constexpr int kClientWidth = 9180;   ///< twips (612 px)
inline constexpr int kClientHeight = 6825;  ///< twips (455 px)
inline constexpr Rgb kWindowColour{255, 0, 0};
/// The main window's title, the program's name; small windows and message boxes carry their own.
inline const QString kWindowTitle = QStringLiteral("字母拼音乐园");
inline const FontSpec kWindowFont{QStringLiteral("宋体"), 27.75};
/// The card rectangle of the left pane, where LetterCard(0) sits.
inline constexpr Rect kCardRect{720, 1120, 3900, 2625};

/// Builds the catalogue: every element in its design state, in the initial stacking order.
ElementModel makeCatalogue();

}  // namespace kids::catalogue
