// SPDX-License-Identifier: MIT
// PlayCue: every sound of the program goes through here.
#pragma once

#include "sound/sound_output.h"
#include "sound/voice_library.h"

#include <QString>

namespace kids {

class CuePlayer {
 public:
  CuePlayer(QString mediaFolder, SoundOutput& output) : folder_(std::move(mediaFolder)), output_(output) {}

  /// Plays the file of a sound name ("/Alphabets/Basic_B.wav"), asynchronously.
  void PlayCue(const QString& soundName) { output_.play(fileFor(soundName)); }
  /// The parent's own recording of the sound when there is a readable one; the prepared
  /// recording in the media folder otherwise.
  QString fileFor(const QString& soundName) const {
    const QString own = voices_.recordingOf(soundName);
    return own.isEmpty() ? folder_ + soundName : own;
  }
  /// The prepared recording of the sound, whatever the parent recorded.
  void playPrepared(const QString& soundName) { output_.play(folder_ + soundName); }
  const QString& mediaFolder() const { return folder_; }

  /// Where the parent's own recordings are; none unless set.
  void setVoices(VoiceLibrary voices) { voices_ = std::move(voices); }
  const VoiceLibrary& voices() const { return voices_; }

 private:
  QString folder_;
  SoundOutput& output_;
  VoiceLibrary voices_;
};

}  // namespace kids
