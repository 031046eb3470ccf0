// SPDX-License-Identifier: MIT
#include "app/recording_mode.h"

#include "app/main_window.h"
#include "drawing/paint_mode.h"
#include "sound/take_level.h"

#include <utility>

namespace kids::recording {

namespace {

constexpr int kEscape = 27;
constexpr int kEnter = 13;
constexpr int kSpace = 32;
// With the clock's 100 ms interval this comes to 10 ticks per second.
constexpr int kTicksPerSecond = 1000 / TimerBank::interval(TimerId::RecordingClock);

// Bumping the revision is how the view learns that the banner needs repainting.
void changed(MainWindow& form) { ++form.recording.revision; }

void startTake(MainWindow& form, const QString& soundName) {
  // If the recorder refuses to start, nothing changes: the clock stays off and no repaint is asked
  // for.
  if (!form.recorder.start(soundName)) return;
  form.recording.takeTicks = 0;
  form.timers.setEnabled(TimerId::RecordingClock, true);
  changed(form);
}

void stopTake(MainWindow& form) {
  form.timers.setEnabled(TimerId::RecordingClock, false);
  // Resetting the tick count here means the next take counts from zero.
  form.recording.takeTicks = 0;
  changed(form);
  form.recorder.stop();
}

}  // namespace

QString bannerText() { return QStringLiteral("录音：点一下要录的内容，说话，再点一下结束。右键恢复原声，Esc 退出"); }
QString restoreAllCaption() { return QStringLiteral("全部恢复原声"); }

QString status(const MainWindow& form) {
  if (!form.recorder.taking()) return {};
  return QStringLiteral("● %1 秒").arg(form.recording.takeTicks / kTicksPerSecond);
}

void enter(MainWindow& form) {
  if (form.recording.on) return;
  if (!form.recorder.microphoneFound()) {
    form.windows.messageBox(QStringLiteral("没有找到麦克风"));
    return;
  }
  drawing::endPaintMode(form);  // the usual pointer: a click records, it does not paint
  // Resetting the whole struct clears any route, swallowing flag or ticks left over from before.
  form.recording = RecordingMode{};
  form.recording.on = true;
  changed(form);
}

void leave(MainWindow& form) {
  if (!form.recording.on) return;
  form.timers.setEnabled(TimerId::RecordingClock, false);
  form.recorder.cancel();
  // The revision is carried across the reset and bumped, for example from 7 to 8 rather than back
  // to 0, so the view still sees a change.
  const std::uint64_t revision = form.recording.revision;
  form.recording = RecordingMode{};
  form.recording.revision = revision + 1;
}

void bannerPress(MainWindow& form, int x, int y, MouseButton button) {
  // During a take, a left press anywhere on the banner ends it and other buttons do nothing. Only
  // when no take is under way can a left press inside the button's rectangle reach restoreAll.
  if (form.recorder.taking()) {
    if (button == MouseButton::Left) stopTake(form);
    return;
  }
  if (button == MouseButton::Left && kRestoreAllButton.contains(x, y)) restoreAll(form);
}

void restoreAll(MainWindow& form) {
  if (!form.windows.question(QStringLiteral("删掉所有自己录的声音，全部恢复原声吗？"))) return;
  form.recorder.restoreAll();
}

void playCue(MainWindow& form, const QString& soundName) {
  // One click, one sound: the first the click asks for.
  switch (std::exchange(form.recording.route, RecordingMode::Route::None)) {
    case RecordingMode::Route::Record: startTake(form, soundName); break;
    case RecordingMode::Route::Restore: form.recorder.restore(soundName); break;
    case RecordingMode::Route::None: break;  // nothing else plays into the microphone
  }
}

void press(MainWindow& form, MouseButton button) {
  if (!form.recorder.taking()) return;
  // Any button sets the swallowing flag during a take, but only a left press ends the take.
  form.recording.swallowing = true;
  if (button == MouseButton::Left) stopTake(form);
}

void keyDown(MainWindow& form, int keyCode) {
  // Esc leaves recording mode even during a take, and leave() cancels that take. Enter and Space
  // only stop a take that is under way.
  if (keyCode == kEscape) leave(form);
  else if ((keyCode == kEnter || keyCode == kSpace) && form.recorder.taking()) stopTake(form);
}

void tick(MainWindow& form) {
  // The recorder can stop on its own, so a tick that finds no take under way turns the clock off.
  if (!form.recorder.taking()) {
    form.timers.setEnabled(TimerId::RecordingClock, false);
    return;
  }
  ++form.recording.takeTicks;
  // Each tick is 100 ms, so the take stops once ticks times 100 reaches kLongestTakeMs. Otherwise
  // a repaint is asked for only on whole seconds, such as ticks 10 and 20, which is when the shown
  // seconds change.
  if (form.recording.takeTicks * TimerBank::interval(TimerId::RecordingClock) >= takes::kLongestTakeMs) stopTake(form);
  else if (form.recording.takeTicks % kTicksPerSecond == 0) changed(form);
}

void inputLost(MainWindow& form) {
  // Stopping rather than cancelling keeps whatever the device recorded before it ended.
  if (form.recorder.taking()) stopTake(form);
}

// Both the toolbar group and the presentation buttons count as toolbar here.
bool isToolbar(ElementId id) { return id.group == ToolbarButton || id.group == PresentationButton; }

}  // namespace kids::recording
