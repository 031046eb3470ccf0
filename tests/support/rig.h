// SPDX-License-Identifier: MIT
// Test stubs for the seams, and a main window core wired to them.
#pragma once

#include "app/main_window.h"
#include "app/windows.h"
#include "sound/play_cue.h"
#include "sound/sound_input.h"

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

/// A microphone that hands over whatever take a test gives it.
class ScriptedInput : public SoundInput {
 public:
  bool available() override { return present; }
  bool start() override {
    ++starts;
    running = opens;
    return opens;
  }
  Pcm stop() override {
    ++stops;
    running = false;
    return take;
  }
  /// The device goes away in the middle of a take.
  void lose() {
    if (onLost) onLost();
  }

  bool present = true;
  bool opens = true;
  bool running = false;
  int starts = 0;
  int stops = 0;
  Pcm take;
};

/// Records message boxes and modal windows; a test can script what happens inside a window.
class ScriptedWindows : public Windows {
 public:
  void messageBox(const QString& text) override { messages.push_back(text); }
  bool question(const QString& text) override {
    questions.push_back(text);
    return answerYes;
  }
  void openModal(WindowId form) override {
    opened.push_back(form);
    if (!whileOpen.empty()) {
      auto action = std::move(whileOpen.front());
      whileOpen.pop_front();
      if (action) action(form);
    }
  }
  void closeProgram() override { closed = true; }

  QStringList messages;
  QStringList questions;
  bool answerYes = true;
  std::vector<WindowId> opened;
  /// Run, in turn, while each modal window is open.
  std::deque<std::function<void(WindowId)>> whileOpen;
  bool closed = false;
};

/// The media folder tests pretend the program lies in; cue paths start with it.
inline const QString kMedia = QStringLiteral("/media");

/// A main window core after start-up, wired to recording seams.
struct Rig {
  RecordingSound sound;
  ScriptedWindows windows;
  CuePlayer cue{kMedia, sound};
  MainWindow form{cue, windows};

  Rig() { form.start(); }
  /// The sound names asked for since the last call, without the media folder.
  QStringList takeCues() {
    QStringList names;
    for (const QString& path : sound.played) names << path.mid(kMedia.size());
    sound.played.clear();
    return names;
  }
};

}  // namespace kids::test
