// SPDX-License-Identifier: MIT
// The fonts the windows name, mapped to the faces Debian installs.
#pragma once

#include "app/element.h"

#include <QFont>

namespace kids {

/// The start of the family name of each of the program's own cuts of an installed face
/// ("kids-abc Noto Serif CJK SC"): a cut holds only the characters of the program's own texts.
inline const QString kOwnFacePrefix = QStringLiteral("kids-abc ");

/// The font of the options window's controls and of the message boxes: that of a Chinese
/// desktop's dialogs, in the program's own Song face.
inline const FontSpec kDialogFont{QStringLiteral("宋体"), 9};

/// Maps "宋体", "黑体", "楷体_GB2312", "Arial", "Arial Narrow" and "Arial Black" to installed faces.
void installFontSubstitutions();
/// Adds the program's own cuts of installed faces (the .otf files in `folder`); each is named
/// before its installed face from then on, so a character it lacks (in a name a child typed)
/// is drawn from the installed face. Returns how many installed faces got their cut.
int addOwnFaces(const QString& folder);
/// The same, at the first font asked of `toQFont` or `familiesOf`: adding a font makes Qt read
/// the list of installed fonts first, which the first text needs but mapping the window does not.
void addOwnFacesAtFirstUse(const QString& folder);
/// The families a font named `name` by the windows is drawn in, best first.
QStringList familiesOf(const QString& name);
/// The Qt font for a font as the windows name it; point sizes are taken at 96 dpi.
QFont toQFont(const FontSpec& spec);
/// `font`, made smaller where the widest line of `text` would be wider than `width` pixels, so
/// that a caption is always readable whole; the one rule for every label of every window.
QFont fittedToWidth(QFont font, const QString& text, int width);

}  // namespace kids
