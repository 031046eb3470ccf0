// SPDX-License-Identifier: MIT
// The program's microphone: opens the audio back end's capture only when the parent first asks
// to record, never at start-up.
#pragma once

#include "sound/sound_input.h"

#include <QString>

#include <functional>
#include <memory>

namespace kids {

class LazySoundInput : public SoundInput {
 public:
  using Opener = std::function<std::unique_ptr<SoundInput>()>;
  /// `open` is called at most once, at the first question whether there is a microphone.
  explicit LazySoundInput(Opener open) : open_(std::move(open)) {}
  bool available() override;
  bool start() override;
  Pcm stop() override;

 private:
  SoundInput* backend();

  Opener open_;
  std::unique_ptr<SoundInput> backend_;
};

/// Opens capture in the audio module `kids-audio` of `folder`; none when it cannot load.
std::unique_ptr<SoundInput> openAudioInput(const QString& folder);

}  // namespace kids
