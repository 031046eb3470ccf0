// SPDX-License-Identifier: MIT
// Records from the sound server's default input, with a stream opened for each take only.
#pragma once

#include "sound/sound_input.h"

#include <QByteArray>
#include <QObject>

#include <memory>

struct pa_stream;

namespace kids {

class PulseConnection;

class PulseSoundInput : public QObject, public SoundInput {
  Q_OBJECT
 public:
  /// Sample rate of a take: that of the prepared recordings.
  static constexpr int kSampleRate = 22050;

  explicit PulseSoundInput(std::shared_ptr<PulseConnection> connection);
  ~PulseSoundInput() override;
  /// True when the server has an input that is not the monitor of an output.
  bool available() override;
  bool start() override;
  Pcm stop() override;

 private:
  void closeStream();
  static void streamHasData(pa_stream* stream, std::size_t, void* self);
  static void streamStateChanged(pa_stream* stream, void* self);

  std::shared_ptr<PulseConnection> connection_;
  pa_stream* stream_ = nullptr;  ///< the take under way
  int take_ = 0;                 ///< counts the takes started
  QByteArray captured_;
};

}  // namespace kids
