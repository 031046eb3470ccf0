// SPDX-License-Identifier: MIT
#include "sound/qt_sound_input.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace kids {

namespace {
/// The audio server hands over sound in chunks of about this length; without a buffer size it
/// would wait for large ones, and the seconds shown and the end of a take would lag behind.
constexpr int kChunkMs = 40;
/// How often a take looks whether its microphone is still there.
constexpr int kWatchMs = 250;
}  // namespace

QtSoundInput::QtSoundInput() = default;

QtSoundInput::~QtSoundInput() {
  if (source_) source_->stop();
}

bool QtSoundInput::available() {
  // Asked only when the parent wants to record: the audio system is not opened before.
  return !QMediaDevices::audioInputs().isEmpty();
}

bool QtSoundInput::start() {
  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (device.isNull()) return false;
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  source_ = std::make_unique<QAudioSource>(device, format);
  source_->setBufferSize(format.bytesForDuration(kChunkMs * 1000));
  connect(source_.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError) lost();
  });
  // The sound server moves a stream whose source goes away to another one (a monitor of the
  // speakers, say), and Qt 6.4 says nothing of it: the take's own microphone missing from the
  // inputs is what tells, looked at while a take is under way only.
  deviceId_ = device.id();
  if (!watch_) {
    watch_ = std::make_unique<QTimer>();
    watch_->setInterval(kWatchMs);
    connect(watch_.get(), &QTimer::timeout, this, [this] {
      const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
      if (std::none_of(inputs.begin(), inputs.end(), [this](const QAudioDevice& d) { return d.id() == deviceId_; }))
        lost();
    });
  }
  captured_.clear();
  stream_ = source_->start();
  if (!stream_ || source_->error() != QAudio::NoError) {
    source_.reset();
    stream_ = nullptr;
    return false;
  }
  connect(stream_, &QIODevice::readyRead, this, &QtSoundInput::readAvailable);
  watch_->start();
  return true;
}

void QtSoundInput::lost() {
  if (watch_) watch_->stop();  // told once
  // Not from inside the source's own signal: collecting the take deletes the source.
  QMetaObject::invokeMethod(this, [this] { if (source_ && onLost) onLost(); }, Qt::QueuedConnection);
}

void QtSoundInput::readAvailable() {
  if (stream_) captured_.append(stream_->readAll());
}

Pcm QtSoundInput::stop() {
  if (source_) {
    readAvailable();
    source_->disconnect(this);
    watch_->stop();
    source_->stop();
    source_.reset();  // the device is closed between takes
    stream_ = nullptr;
  }
  Pcm pcm;
  pcm.sampleRate = kSampleRate;
  pcm.samples.resize(static_cast<std::size_t>(captured_.size() / 2));
  std::memcpy(pcm.samples.data(), captured_.constData(), pcm.samples.size() * 2);
  captured_.clear();
  return pcm;
}

}  // namespace kids
