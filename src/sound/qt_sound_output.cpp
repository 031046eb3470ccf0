// SPDX-License-Identifier: MIT
#include "sound/qt_sound_output.h"

#include "sound/media_folder.h"

#include <QSoundEffect>
#include <QUrl>

namespace kids {

QtSoundOutput::QtSoundOutput() = default;
QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::play(const QString& path) {
  // The audio device is opened with the first cue, not at start-up.
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();  // the newest cue wins, even when it turns out to be silent
  const QString file = findIgnoringCase(path);
  if (file.isEmpty()) return;
  effect_->setSource(QUrl::fromLocalFile(file));
  effect_->play();
}

}  // namespace kids
