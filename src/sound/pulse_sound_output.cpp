// SPDX-License-Identifier: MIT
#include "sound/pulse_sound_output.h"

#include "sound/pulse_connection.h"
#include "sound/wav_file.h"

#include <QFile>

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/stream.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace kids {

namespace {
/// How far ahead of the speaker the server is fed: small, so that a cue starts at once, and
/// large enough that the feeding thread wakes only a few times a second.
constexpr pa_usec_t kAheadUs = 200'000;

std::optional<pa_sample_spec> sampleSpec(const WavLayout& layout) {
  pa_sample_spec spec{};
  switch (layout.encoding) {
    case WavLayout::Encoding::UnsignedInt: spec.format = PA_SAMPLE_U8; break;
    case WavLayout::Encoding::Float: spec.format = PA_SAMPLE_FLOAT32LE; break;
    case WavLayout::Encoding::SignedInt:
      spec.format = layout.bitsPerSample == 16 ? PA_SAMPLE_S16LE : layout.bitsPerSample == 24 ? PA_SAMPLE_S24LE : PA_SAMPLE_S32LE;
      break;
  }
  if (layout.channels > int(PA_CHANNELS_MAX)) return std::nullopt;
  spec.channels = static_cast<std::uint8_t>(layout.channels);
  spec.rate = static_cast<std::uint32_t>(layout.sampleRate);
  if (!pa_sample_spec_valid(&spec)) return std::nullopt;
  return spec;
}
}  // namespace

PulseSoundOutput::PulseSoundOutput(std::shared_ptr<PulseConnection> connection) : connection_(std::move(connection)) {
  PulseConnection::Lock lock(*connection_);
  connection_->whenSettled = [this](bool ready) {
    if (std::exchange(cueWaiting_, false) && ready) startStream();
  };
}

PulseSoundOutput::~PulseSoundOutput() {
  PulseConnection::Lock lock(*connection_);
  connection_->whenSettled = nullptr;
  stopStream();
}

void PulseSoundOutput::play(const QString& path) {
  QByteArray bytes;
  if (!path.isEmpty()) {
    // Every cue reads its file afresh: a recording replaced in the media folder is heard as it
    // is now.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  }
  const std::optional<WavLayout> layout = wavLayout(bytes);
  const std::optional<pa_sample_spec> spec = layout ? sampleSpec(*layout) : std::nullopt;

  PulseConnection::Lock lock(*connection_);
  stopStream();  // the newest cue wins, even when it turns out to be silent
  cueWaiting_ = false;
  cue_ = Cue{};
  if (!spec) return;
  cue_ = Cue{std::move(bytes), *spec, layout->dataOffset, layout->dataOffset + layout->dataBytes};
  if (!connection_->context()) return;
  if (connection_->ready()) startStream();
  else cueWaiting_ = true;  // started when the connection is ready; dropped if it fails
}

void PulseSoundOutput::startStream() {
  const pa_sample_spec& spec = cue_.spec;
  pa_channel_map channels;
  pa_channel_map_init_extend(&channels, spec.channels, PA_CHANNEL_MAP_WAVEEX);
  stream_ = pa_stream_new(connection_->context(), "cue", &spec, &channels);
  if (!stream_) return;
  pa_stream_set_write_callback(stream_, &PulseSoundOutput::streamWantsData, this);
  pa_buffer_attr buffer;
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kAheadUs, &spec));
  buffer.prebuf = static_cast<std::uint32_t>(-1);
  buffer.minreq = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(-1);
  if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) stopStream();
}

void PulseSoundOutput::stopStream() {
  pa_stream* stream = std::exchange(stream_, nullptr);
  if (!stream) return;
  pa_stream_set_write_callback(stream, nullptr, nullptr);
  pa_stream_set_state_callback(stream, &PulseSoundOutput::endLetGo, nullptr);
  endLetGo(stream, nullptr);
}

void PulseSoundOutput::endLetGo(pa_stream* stream, void*) {
  switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: pa_stream_disconnect(stream); break;  // silent at once
    case PA_STREAM_CREATING: break;  // ended as soon as the server has made it
    case PA_STREAM_UNCONNECTED:
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
      pa_stream_set_state_callback(stream, nullptr, nullptr);
      pa_stream_unref(stream);
      break;
  }
}

void PulseSoundOutput::streamWantsData(pa_stream*, std::size_t writable, void* self) {
  static_cast<PulseSoundOutput*>(self)->feed(writable);
}

void PulseSoundOutput::feed(std::size_t writable) {
  const auto count = std::min<qsizetype>(static_cast<qsizetype>(writable), cue_.end - cue_.next);
  if (count > 0) {
    if (pa_stream_write(stream_, cue_.bytes.constData() + cue_.next, static_cast<std::size_t>(count), nullptr, 0,
                        PA_SEEK_RELATIVE) < 0) {
      stopStream();
      return;
    }
    cue_.next += count;
  }
  if (cue_.next < cue_.end) return;
  // All handed over: play out what the server holds, even when it is less than it waits for
  // before it starts, then close the stream.
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  cue_.bytes = QByteArray();
  if (pa_operation* drain = pa_stream_drain(stream_, &PulseSoundOutput::streamDrained, this)) pa_operation_unref(drain);
}

void PulseSoundOutput::streamDrained(pa_stream* stream, int, void* self) {
  auto* output = static_cast<PulseSoundOutput*>(self);
  if (stream == output->stream_) output->stopStream();
}

}  // namespace kids
