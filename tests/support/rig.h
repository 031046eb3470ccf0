// SPDX-License-Identifier: MIT
// Test stubs for the seams, and a main window core wired to them.
#pragma once

#include "app/form1.h"
#include "app/windows.h"
#include "sound/play_cue.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace kids::test {

/// Records every path the program asks the audio back end to play.
class RecordingSound : public SoundOutput {
 public:
  void play(const QString& path) override { played.push_back(path); }
  QStringList played;
};

/// Records message boxes and modal windows; a test can script what happens inside a window.
class ScriptedWindows : public Windows {
 public:
  void messageBox(const QString& text) override { messages.push_back(text); }
  void openModal(FormId form) override {
    opened.push_back(form);
    if (!whileOpen.empty()) {
      auto action = std::move(whileOpen.front());
      whileOpen.pop_front();
      if (action) action(form);
    }
  }
  void closeProgram() override { closed = true; }

  QStringList messages;
  std::vector<FormId> opened;
  /// Run, in turn, while each modal window is open.
  std::deque<std::function<void(FormId)>> whileOpen;
  bool closed = false;
};

/// The media folder tests pretend the program lies in; cue paths start with it.
inline const QString kMedia = QStringLiteral("/media");

/// A main window core after start-up, wired to recording seams.
struct Rig {
  RecordingSound sound;
  ScriptedWindows windows;
  CuePlayer cue{kMedia, sound};
  Form1 form{cue, windows};

  Rig() { form.Form_Load(); }
  /// The sound names asked for since the last call, without the media folder.
  QStringList takeCues() {
    QStringList names;
    for (const QString& path : sound.played) names << path.mid(kMedia.size());
    sound.played.clear();
    return names;
  }
};

}  // namespace kids::test
