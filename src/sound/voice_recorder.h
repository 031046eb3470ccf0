// SPDX-License-Identifier: MIT
// One take of the parent's voice for one sound: started, checked, kept and played back; and
// the way back to the prepared recordings.
#pragma once

#include "sound/play_cue.h"
#include "sound/sound_input.h"

#include <QString>

namespace kids {

class Windows;

class VoiceRecorder {
 public:
  VoiceRecorder(CuePlayer& cue, Windows& windows) : cue_(cue), windows_(windows) {}

  /// The capture back end; none means no microphone.
  void setInput(SoundInput* input) { input_ = input; }
  SoundInput* input() const { return input_; }
  /// True when there is an audio input device to record from.
  bool microphoneFound() const { return input_ && input_->available(); }

  /// Starts recording the parent's voice for the sound; says so and returns false when the
  /// microphone cannot be opened.
  bool start(const QString& soundName);
  bool taking() const { return !soundName_.isEmpty(); }
  /// The sound the take under way is for.
  const QString& soundName() const { return soundName_; }
  /// Ends the take: one that holds sound is trimmed, levelled, kept and played back once;
  /// otherwise the parent is told why and the previous recording stays.
  void stop();
  /// Drops the take under way; nothing is kept.
  void cancel();

  /// Gives the prepared recording of the sound back and plays it.
  void restore(const QString& soundName);
  /// Gives every prepared recording back; false (and says so) when some could not be removed.
  bool restoreAll();

 private:
  CuePlayer& cue_;
  Windows& windows_;
  SoundInput* input_ = nullptr;
  QString soundName_;
};

}  // namespace kids
