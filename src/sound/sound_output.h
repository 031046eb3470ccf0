// SPDX-License-Identifier: MIT
// The audio back end: plays one WAV file by path, the newest cue cutting off the one playing.
#pragma once

#include <QString>

namespace kids {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  /// Starts the file and returns at once; a missing or undecodable file is silent.
  virtual void play(const QString& path) = 0;
};

}  // namespace kids
