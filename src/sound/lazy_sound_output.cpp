// SPDX-License-Identifier: MIT
#include "sound/lazy_sound_output.h"

#include "sound/audio_backend.h"
#include "sound/media_folder.h"

#include <QPluginLoader>

#include <utility>

namespace kids {

void LazySoundOutput::play(const QString& path) {
  const QString file = findIgnoringCase(path);
  if (!backend_) {
    if (file.isEmpty() || !open_) return;  // nothing plays yet, so there is nothing to cut off
    backend_ = std::exchange(open_, nullptr)();
    if (!backend_) return;
  }
  backend_->play(file);
}

AudioBackend* loadAudioModule(const QString& folder) {
  // The module stays loaded after its loader has gone, as long as the program runs; loading the
  // same module again gives the instance already there.
  QPluginLoader loader(folder + QStringLiteral("/kids-audio"));
  auto* backend = qobject_cast<AudioBackend*>(loader.instance());
  if (!backend) qWarning("kids-abc: no sound, the audio module did not load: %s", qPrintable(loader.errorString()));
  return backend;
}

std::unique_ptr<SoundOutput> openAudioModule(const QString& folder) {
  AudioBackend* backend = loadAudioModule(folder);
  return backend ? backend->makeOutput() : nullptr;
}

}  // namespace kids
