// SPDX-License-Identifier: MIT
// Collecting the drawings and checking them against the picture list.
#include "art_book.h"

#include "app/pictures.h"

#include <QHash>

namespace kids::art {

// Runs every add function in turn to fill the list, then checks it against the picture list. Each
// problem is appended to *error as one line, so error must point to a string. The list is returned
// whatever was found.
ArtList allArt(const ArtContext& context, QString* error) {
  ArtList list;
  for (auto add : {addBackground, addToolbar, addBoards, addCards, addPinyin, addHelp, addHelpPages, addCompetition,
                   addSmallWindows, addPointers}) {
    add(list, context);
  }
  // Keyed by picture key. On a duplicate, the later piece replaces the earlier one after the
  // duplicate is reported.
  QHash<QString, const ArtPiece*> drawn;
  for (const ArtPiece& piece : list) {
    if (drawn.contains(piece.key)) *error += QStringLiteral("drawn twice: %1\n").arg(piece.key);
    drawn.insert(piece.key, &piece);
    const pictures::PictureInfo* info = pictures::find(piece.key);
    if (!info) *error += QStringLiteral("not in the picture list: %1\n").arg(piece.key);
    else if (piece.size != QSize(info->width, info->height))
      *error += QStringLiteral("%1 is %2 x %3, the list says %4 x %5\n")
                    .arg(piece.key)
                    .arg(piece.size.width())
                    .arg(piece.size.height())
                    .arg(info->width)
                    .arg(info->height);
  }
  // The reverse check: a listed picture that no piece drew.
  for (const auto& info : pictures::all()) {
    if (!drawn.contains(info.key)) *error += QStringLiteral("no drawing for %1\n").arg(info.key);
  }
  return list;
}

}  // namespace kids::art
