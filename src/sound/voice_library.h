// SPDX-License-Identifier: MIT
// The parent's own recordings: a voices folder in the user's data folder that mirrors the
// media folder's layout and names ("voices/Alphabets/Basic_B.wav").
#pragma once

#include <QString>

namespace kids {

class VoiceLibrary {
 public:
  /// `folder` empty: no own recordings at all (nothing is found, nothing can be kept).
  explicit VoiceLibrary(QString folder = {}) : folder_(std::move(folder)) {}

  const QString& folder() const { return folder_; }
  /// The voices folder in a user data folder.
  static QString folderIn(const QString& userDataFolder);

  /// The parent's recording of a sound ("/Alphabets/Basic_B.wav"), matched without regard to
  /// letter case, when there is one that reads as a WAV; empty otherwise.
  QString recordingOf(const QString& soundName) const;
  /// Where a new take of the sound is written: over the parent's recording already there in
  /// whatever letter case, otherwise under the sound name itself.
  QString pathFor(const QString& soundName) const;
  /// Removes the parent's recording of the sound (any letter case, readable or not); true when
  /// there is none left.
  bool remove(const QString& soundName) const;
  /// Removes every recording of the parent; true when none is left.
  bool removeAll() const;
  /// True when the folder holds at least one file.
  bool hasAny() const;

 private:
  QString folder_;
};

}  // namespace kids
