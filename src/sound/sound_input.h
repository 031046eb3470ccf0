// SPDX-License-Identifier: MIT
// The capture back end: records the parent's voice from the default audio input.
#pragma once

#include "sound/wav_file.h"

#include <functional>

namespace kids {

class SoundInput {
 public:
  virtual ~SoundInput() = default;
  /// True when the system has an audio input device at all.
  virtual bool available() = 0;
  /// Starts a take from the default input; false when it cannot be opened.
  virtual bool start() = 0;
  /// Ends the take under way, closes the device and hands over what was captured.
  virtual Pcm stop() = 0;

  /// Called when the device ends a take by itself (unplugged, gone); the take is then still to
  /// be collected with stop().
  std::function<void()> onLost;
};

}  // namespace kids
