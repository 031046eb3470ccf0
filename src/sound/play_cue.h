// SPDX-License-Identifier: MIT
// PlayCue: every sound of the program goes through here.
#pragma once

#include "sound/sound_output.h"

#include <QString>

namespace kids {

class CuePlayer {
 public:
  CuePlayer(QString mediaFolder, SoundOutput& output) : folder_(std::move(mediaFolder)), output_(output) {}

  /// Plays media folder + sound name ("/Alphabets/Basic_B.wav"), asynchronously.
  void PlayCue(const QString& soundName) { output_.play(folder_ + soundName); }
  const QString& mediaFolder() const { return folder_; }

 private:
  QString folder_;
  SoundOutput& output_;
};

}  // namespace kids
