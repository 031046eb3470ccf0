// SPDX-License-Identifier: MIT
#include "sound/lazy_sound_input.h"

#include "sound/audio_backend.h"
#include "sound/lazy_sound_output.h"

#include <utility>

namespace kids {

SoundInput* LazySoundInput::backend() {
  if (!backend_ && open_) {
    // std::exchange empties open_ before the call, so the opener runs at most once; if it returns
    // none, every later call stays null.
    backend_ = std::exchange(open_, nullptr)();
    // The handler reads onLost when the loss happens, so a handler set after opening still fires.
    if (backend_) backend_->onLost = [this] { if (onLost) onLost(); };
  }
  return backend_.get();
}

bool LazySoundInput::available() {
  SoundInput* input = backend();
  return input && input->available();
}

bool LazySoundInput::start() {
  SoundInput* input = backend();
  return input && input->start();
}

// stop never opens the back end and gives an empty Pcm without one.
Pcm LazySoundInput::stop() { return backend_ ? backend_->stop() : Pcm{}; }

std::unique_ptr<SoundInput> openAudioInput(const QString& folder) {
  AudioBackend* backend = loadAudioModule(folder);
  return backend ? backend->makeInput() : nullptr;
}

}  // namespace kids
