// SPDX-License-Identifier: MIT
// The module kids-audio: the audio back end on Qt Multimedia, loaded at the first cue.
#include "sound/audio_backend.h"
#include "sound/qt_sound_input.h"
#include "sound/qt_sound_output.h"

#include <QObject>

namespace kids {

class QtAudioBackend : public QObject, public AudioBackend {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID KidsAudioBackend_iid)
  Q_INTERFACES(kids::AudioBackend)

 public:
  std::unique_ptr<SoundOutput> makeOutput() override { return std::make_unique<QtSoundOutput>(); }
  std::unique_ptr<SoundInput> makeInput() override { return std::make_unique<QtSoundInput>(); }
};

}  // namespace kids

#include "qt_audio_backend.moc"
