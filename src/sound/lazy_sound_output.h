// SPDX-License-Identifier: MIT
// The program's sound output: finds each cue's file, and opens the audio back end only when
// there is a first file to play.
#pragma once

#include "sound/sound_output.h"

#include <functional>
#include <memory>

namespace kids {

class LazySoundOutput : public SoundOutput {
 public:
  using Opener = std::function<std::unique_ptr<SoundOutput>()>;
  /// `open` is called at most once, when the first cue with a file on disk is played.
  explicit LazySoundOutput(Opener open) : open_(std::move(open)) {}
  /// Plays the file matching `path` without regard to letter case; a missing file is silent and
  /// still cuts off the cue playing.
  void play(const QString& path) override;

 private:
  Opener open_;
  std::unique_ptr<SoundOutput> backend_;
};

class AudioBackend;
/// The audio back end in the module `kids-audio` of `folder`, loaded once; none when it cannot load.
AudioBackend* loadAudioModule(const QString& folder);
/// Opens the audio back end's output in the module `kids-audio` of `folder`; none when it cannot load.
std::unique_ptr<SoundOutput> openAudioModule(const QString& folder);

}  // namespace kids
