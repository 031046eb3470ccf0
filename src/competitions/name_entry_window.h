// SPDX-License-Identifier: MIT
// The name-entry window: the winner's name box and what closing it does.
#pragma once

#include <QString>

namespace kids {
class MainWindow;
}

namespace kids::competitions {

/// The name box, as the window holds it.
struct NameEntryWindow {
  QString text;
  bool readOnly = true;
};

namespace name_entry {

inline const QString kInvitation = QStringLiteral("恭喜进入排行榜 请输入你的姓名");  // the invitation

/// Opening: the box shows the race clock's digits and cannot be typed in yet.
NameEntryWindow open(const MainWindow& form);
/// A click on the box lets the child type; the digits stay until replaced.
void unlockBox(NameEntryWindow& window);
/// Closing, however it happens (Enter, the padlock, or the window closed otherwise): the box's
/// text, made safe for the file, becomes the winner's name, and the leaderboard window opens to record
/// it. A window closed without confirming thus records what the box holds, as Enter would:
/// the name the child typed so far, or the clock's digits.
void close(MainWindow& form, const NameEntryWindow& window);

}  // namespace name_entry
}  // namespace kids::competitions
