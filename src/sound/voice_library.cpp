// SPDX-License-Identifier: MIT
#include "sound/voice_library.h"

#include "sound/media_folder.h"
#include "sound/wav_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace kids {

// An empty user data folder gives an empty path, which VoiceLibrary takes as having no recordings
// at all.
QString VoiceLibrary::folderIn(const QString& userDataFolder) {
  return userDataFolder.isEmpty() ? QString() : userDataFolder + QStringLiteral("/voices");
}

// soundName begins with "/" and is appended as it stands. A matching file that does not decode as
// 16-bit integer WAV counts as no recording, so the caller falls back to the prepared one.
QString VoiceLibrary::recordingOf(const QString& soundName) const {
  if (folder_.isEmpty()) return {};
  const QString found = findIgnoringCase(folder_ + soundName);
  return !found.isEmpty() && isReadableWav(found) ? found : QString();
}

// A match is returned even when it is unreadable, so a new take overwrites it rather than sitting
// beside it under another letter case.
QString VoiceLibrary::pathFor(const QString& soundName) const {
  if (folder_.isEmpty()) return {};
  const QString found = findIgnoringCase(folder_ + soundName);
  return found.isEmpty() ? folder_ + soundName : found;
}

bool VoiceLibrary::remove(const QString& soundName) const {
  if (folder_.isEmpty()) return true;
  // The search runs again after each removal because several files that differ only in case can
  // match. The first failed removal ends the loop with false.
  for (QString found = findIgnoringCase(folder_ + soundName); !found.isEmpty();
       found = findIgnoringCase(folder_ + soundName)) {
    if (!QFile::remove(found)) return false;
  }
  return true;
}

bool VoiceLibrary::removeAll() const {
  if (folder_.isEmpty()) return true;
  QDir dir(folder_);
  // A folder that does not exist already counts as success.
  return !dir.exists() || dir.removeRecursively();
}

bool VoiceLibrary::hasAny() const {
  if (folder_.isEmpty()) return false;
  // Only files count, hidden ones included, at any depth; empty subfolders make this false.
  return QDirIterator(folder_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext();
}

}  // namespace kids
