// SPDX-License-Identifier: MIT
#include "sound/qt_sound_output.h"

#include <QSoundEffect>
#include <QUrl>

namespace kids {

QtSoundOutput::QtSoundOutput() = default;
QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::play(const QString& path) {
  // The audio device is opened with the first cue, not at start-up.
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();  // the newest cue wins, even when it turns out to be silent
  if (path.isEmpty()) return;
  const QUrl source = QUrl::fromLocalFile(path);
  // Every cue reads its file afresh, also the same one twice in a row: a recording replaced
  // in the media folder is heard as it is now.
  if (effect_->source() == source) effect_->setSource(QUrl());
  effect_->setSource(source);
  effect_->play();
}

}  // namespace kids
