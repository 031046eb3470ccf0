// SPDX-License-Identifier: MIT
// Read-only file pages the program has read and may not need again soon: the packed pictures
// compiled into the program, and the font files FreeType maps whole. Once touched, such pages
// stay mapped into the program (the kernel maps up to 64 KiB around every touch) and count as
// its memory; given back, they stay in the system's page cache and are mapped again, unchanged,
// at the next touch. Only pages that are never written may be given back.
#pragma once

#include <QtGlobal>

class QCoreApplication;

namespace kids::residentPages {

/// Gives back the pages of `data` .. `data + size` and the neighbours the kernel mapped with
/// them (up to 2 MiB around), when that range lies in a read-only segment of the program or of
/// a library (constant data, never written); anything else is left alone.
void release(const void* data, qsizetype size);
/// Gives back the pages of every font file mapped read-only into the program; returns their
/// number of bytes mapped (not only those resident).
qint64 releaseFontFiles();
/// The same, but only when the program has mapped many pages since the fonts' were last given
/// back (asking costs well under a microsecond, giving back a few hundred): painting a caption
/// in a face opened for it, or in new glyphs, maps hundreds of KiB of the font file.
bool releaseFontFilesIfTouched();
/// Gives back the font files' pages, and the free pages of the heap, once the program has
/// painted: what a screen or window shows lies in its backing store, and glyphs drawn once stay
/// in Qt's glyph cache, so the pages are seldom needed again.
void releasePagesAfterPainting(QCoreApplication& app);

}  // namespace kids::residentPages
