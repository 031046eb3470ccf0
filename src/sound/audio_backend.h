// SPDX-License-Identifier: MIT
// The audio back end lives in a module of its own (kids-audio, beside the program), so nothing
// of the sound server's client library is loaded before the first sound is played.
#pragma once

#include "sound/sound_input.h"
#include "sound/sound_output.h"

#include <QtPlugin>

#include <memory>

namespace kids {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Playback on the default audio device; `play` gets files as they are on disk, and an empty
  /// path only stops the cue playing.
  virtual std::unique_ptr<SoundOutput> makeOutput() = 0;
  /// Capture from the default audio input, which it opens for each take only.
  virtual std::unique_ptr<SoundInput> makeInput() = 0;
};

}  // namespace kids

#define KidsAudioBackend_iid "io.github.kidsabc.KidsAbc.AudioBackend/2"
Q_DECLARE_INTERFACE(kids::AudioBackend, KidsAudioBackend_iid)
