// SPDX-License-Identifier: MIT
// Plays cues through the sound server: each cue is a stream of its own, fed from the file's
// bytes as the server asks for them; the newest cue ends the one playing at once.
#pragma once

#include "sound/sound_output.h"

#include <QByteArray>

#include <pulse/sample.h>

#include <memory>

struct pa_stream;

namespace kids {

class PulseConnection;

class PulseSoundOutput : public SoundOutput {
 public:
  explicit PulseSoundOutput(std::shared_ptr<PulseConnection> connection);
  ~PulseSoundOutput() override;
  /// Plays the WAV file at exactly `path`; an empty path, or a file that is not a WAV it can
  /// play, only stops the cue playing. Returns at once: the first cue also connects.
  void play(const QString& path) override;

 private:
  /// The cue waiting for its stream: its file and the next byte to hand over.
  struct Cue {
    QByteArray bytes;
    pa_sample_spec spec{};
    qsizetype next = 0;
    qsizetype end = 0;
  };
  void stopStream();
  void startStream();
  void feed(std::size_t writable);
  static void streamWantsData(pa_stream* stream, std::size_t writable, void* self);
  static void streamDrained(pa_stream* stream, int success, void* self);
  /// Ends a stream the output has let go of, once the server has it.
  static void endLetGo(pa_stream* stream, void*);

  std::shared_ptr<PulseConnection> connection_;
  pa_stream* stream_ = nullptr;
  Cue cue_;
  bool cueWaiting_ = false;  ///< a cue waits for the connection
};

}  // namespace kids
