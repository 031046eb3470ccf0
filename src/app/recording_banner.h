// SPDX-License-Identifier: MIT
// Paints the recording-mode banner: what to do, the red dot and seconds of a take, and the
// "全部恢复原声" button.
#pragma once

class QPainter;

namespace kids {

class MainWindow;

/// Paints the banner when recording mode is on; nothing otherwise.
void paintRecordingBanner(QPainter& painter, const MainWindow& form);

}  // namespace kids
