// SPDX-License-Identifier: MIT
#include "sound/pulse_sound_input.h"

#include "sound/pulse_connection.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>

#include <cstring>
#include <utility>

namespace kids {

namespace {
/// The server hands over sound in chunks of about this length: the seconds shown and the end of
/// a take keep up with the voice.
constexpr pa_usec_t kChunkUs = 40'000;

constexpr pa_sample_spec kTakeSpec{PA_SAMPLE_S16LE, PulseSoundInput::kSampleRate, 1};

struct SourceCount {
  PulseConnection* connection;
  int microphones = 0;
};
}  // namespace

PulseSoundInput::PulseSoundInput(std::shared_ptr<PulseConnection> connection) : connection_(std::move(connection)) {}

PulseSoundInput::~PulseSoundInput() {
  PulseConnection::Lock lock(*connection_);
  closeStream();
}

bool PulseSoundInput::available() {
  // Asked only when the parent wants to record: the server is not asked before.
  PulseConnection::Lock lock(*connection_);
  if (!connection_->waitUntilReady()) return false;
  SourceCount count{connection_.get()};
  pa_operation* listing = pa_context_get_source_info_list(
      connection_->context(),
      [](pa_context*, const pa_source_info* source, int last, void* data) {
        auto* count = static_cast<SourceCount*>(data);
        if (last) count->connection->signal();
        else if (source->monitor_of_sink == PA_INVALID_INDEX) ++count->microphones;
      },
      &count);
  if (!listing) return false;
  while (pa_operation_get_state(listing) == PA_OPERATION_RUNNING) connection_->wait();
  pa_operation_unref(listing);
  return count.microphones > 0;
}

bool PulseSoundInput::start() {
  PulseConnection::Lock lock(*connection_);
  closeStream();
  captured_.clear();
  ++take_;
  if (!connection_->waitUntilReady()) return false;
  stream_ = pa_stream_new(connection_->context(), "take", &kTakeSpec, nullptr);
  if (!stream_) return false;
  pa_stream_set_read_callback(stream_, &PulseSoundInput::streamHasData, this);
  pa_stream_set_state_callback(stream_, &PulseSoundInput::streamStateChanged, this);
  pa_buffer_attr buffer;
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kChunkUs, &kTakeSpec));
  buffer.tlength = buffer.prebuf = buffer.minreq = static_cast<std::uint32_t>(-1);
  // A take stays with its microphone: when that goes away, the server ends the stream instead of
  // moving it to another input (the monitor of the speakers, say), and the take ends there.
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
  if (pa_stream_connect_record(stream_, nullptr, &buffer, flags) < 0) {
    closeStream();
    return false;
  }
  for (;;) {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) return true;
    if (state != PA_STREAM_CREATING && state != PA_STREAM_UNCONNECTED) break;
    connection_->wait();
  }
  closeStream();
  return false;
}

void PulseSoundInput::streamHasData(pa_stream* stream, std::size_t, void* self) {
  auto* input = static_cast<PulseSoundInput*>(self);
  const void* data = nullptr;
  std::size_t bytes = 0;
  while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
    if (data) input->captured_.append(static_cast<const char*>(data), static_cast<qsizetype>(bytes));
    else input->captured_.append(static_cast<qsizetype>(bytes), '\0');  // a hole: silence
    pa_stream_drop(stream);
  }
}

void PulseSoundInput::streamStateChanged(pa_stream* stream, void* self) {
  auto* input = static_cast<PulseSoundInput*>(self);
  input->connection_->signal();
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state != PA_STREAM_FAILED && state != PA_STREAM_TERMINATED) return;
  // The take's microphone is gone, or the server: told on the program's thread, once, and only
  // while that take is still under way.
  QMetaObject::invokeMethod(
      input,
      [input, take = input->take_] {
        bool current;
        {
          PulseConnection::Lock lock(*input->connection_);
          current = input->stream_ && input->take_ == take;
        }
        if (current && input->onLost) input->onLost();
      },
      Qt::QueuedConnection);
}

Pcm PulseSoundInput::stop() {
  PulseConnection::Lock lock(*connection_);
  closeStream();
  Pcm pcm;
  pcm.sampleRate = kSampleRate;
  pcm.samples.resize(static_cast<std::size_t>(captured_.size() / 2));
  if (!pcm.samples.empty()) std::memcpy(pcm.samples.data(), captured_.constData(), pcm.samples.size() * 2);
  captured_.clear();
  return pcm;
}

void PulseSoundInput::closeStream() {
  pa_stream* stream = std::exchange(stream_, nullptr);
  if (!stream) return;
  // What the server has handed over is kept; the device is closed between takes.
  if (pa_stream_get_state(stream) == PA_STREAM_READY) streamHasData(stream, 0, this);
  pa_stream_set_read_callback(stream, nullptr, nullptr);
  pa_stream_set_state_callback(stream, nullptr, nullptr);
  pa_stream_disconnect(stream);
  pa_stream_unref(stream);
}

}  // namespace kids
