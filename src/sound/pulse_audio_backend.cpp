// SPDX-License-Identifier: MIT
// The module kids-audio: the audio back end on the sound server's own client library, loaded at
// the first cue or the first request to record.
#include "sound/audio_backend.h"
#include "sound/pulse_connection.h"
#include "sound/pulse_sound_input.h"
#include "sound/pulse_sound_output.h"

#include <QCoreApplication>
#include <QObject>

namespace kids {

class PulseAudioBackend : public QObject, public AudioBackend {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID KidsAudioBackend_iid)
  Q_INTERFACES(kids::AudioBackend)

 public:
  std::unique_ptr<SoundOutput> makeOutput() override { return std::make_unique<PulseSoundOutput>(connection()); }
  std::unique_ptr<SoundInput> makeInput() override { return std::make_unique<PulseSoundInput>(connection()); }

 private:
  /// Playback and capture share one connection, kept while either is there.
  std::shared_ptr<PulseConnection> connection() {
    std::shared_ptr<PulseConnection> shared = connection_.lock();
    if (!shared) {
      shared = std::make_shared<PulseConnection>(QCoreApplication::applicationName());
      connection_ = shared;
    }
    return shared;
  }

  std::weak_ptr<PulseConnection> connection_;
};

}  // namespace kids

#include "pulse_audio_backend.moc"
