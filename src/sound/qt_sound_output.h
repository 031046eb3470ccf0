// SPDX-License-Identifier: MIT
// Plays cues with one reused QSoundEffect, created at the first cue.
#pragma once

#include "sound/sound_output.h"

#include <memory>

class QSoundEffect;

namespace kids {

class QtSoundOutput : public SoundOutput {
 public:
  QtSoundOutput();
  ~QtSoundOutput() override;
  /// Plays the file at exactly `path`; an empty path only stops the cue playing.
  void play(const QString& path) override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace kids
