// SPDX-License-Identifier: MIT
#include "sound/voice_recorder.h"

#include "app/windows.h"
#include "sound/take_level.h"

#include <utility>

namespace kids {

// A take is under way while soundName_ is non-empty, so a second start returns false without a
// message.
bool VoiceRecorder::start(const QString& soundName) {
  if (taking()) return false;
  if (!input_ || !input_->start()) {
    windows_.messageBox(QStringLiteral("没有找到麦克风"));
    return false;
  }
  soundName_ = soundName;
  return true;
}

void VoiceRecorder::stop() {
  if (!taking()) return;
  // The name is cleared before anything can fail, so taking() is false however this method
  // returns.
  const QString name = std::exchange(soundName_, QString());
  // finishTake gives nothing for a silent or too-short take; the device is closed either way.
  const std::optional<Pcm> kept = takes::finishTake(input_->stop());
  if (!kept) {
    windows_.messageBox(QStringLiteral("没有录到声音，再试一次吧"));
    return;
  }
  // pathFor reuses an existing file in any letter case, so the save replaces it.
  const QString path = cue_.voices().pathFor(name);
  // An empty result from writeWavAtomically means success; on failure the file already there is
  // left as it was.
  const QString failure = path.isEmpty() ? QStringLiteral("no folder for recordings") : writeWavAtomically(path, *kept);
  if (!failure.isEmpty()) {
    windows_.messageBox(QStringLiteral("录音没能保存，原来的声音还在。\n%1").arg(failure));
    return;
  }
  cue_.PlayCue(name);
}

// The captured samples returned by stop() are discarded.
void VoiceRecorder::cancel() {
  if (!taking()) return;
  soundName_.clear();
  input_->stop();
}

void VoiceRecorder::restore(const QString& soundName) {
  // remove also returns true when there was no recording to remove.
  if (!cue_.voices().remove(soundName)) {
    windows_.messageBox(QStringLiteral("这个录音没能删除，请检查文件夹 %1 的权限。").arg(cue_.voices().folder()));
    return;
  }
  cue_.playPrepared(soundName);
}

// The message is shown only when some files remain.
bool VoiceRecorder::restoreAll() {
  if (cue_.voices().removeAll()) return true;
  windows_.messageBox(QStringLiteral("有些录音没能删除，请检查文件夹 %1 的权限。").arg(cue_.voices().folder()));
  return false;
}

}  // namespace kids
