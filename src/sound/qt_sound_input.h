// SPDX-License-Identifier: MIT
// Records from the default audio input with QAudioSource, opened for each take only.
#pragma once

#include "sound/sound_input.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioSource;
class QIODevice;
class QTimer;

namespace kids {

class QtSoundInput : public QObject, public SoundInput {
  Q_OBJECT
 public:
  /// Sample rate of a take: that of the prepared recordings.
  static constexpr int kSampleRate = 22050;

  QtSoundInput();
  ~QtSoundInput() override;
  bool available() override;
  bool start() override;
  Pcm stop() override;

 private:
  void readAvailable();
  /// The take's device is gone: told once, after the signal that said so has returned.
  void lost();

  std::unique_ptr<QTimer> watch_;
  QByteArray deviceId_;
  std::unique_ptr<QAudioSource> source_;
  QIODevice* stream_ = nullptr;
  QByteArray captured_;
};

}  // namespace kids
