// SPDX-License-Identifier: MIT
// The name-entry window (Form3): the winner's name box and what closing it does.
#pragma once

#include <QString>

namespace kids {
class Form1;
}

namespace kids::competitions {

/// The name box Text1, as the window holds it.
struct NameEntryWindow {
  QString text;
  bool readOnly = true;
};

namespace form3 {

inline const QString kInvitation = QStringLiteral("恭喜进入排行榜 请输入你的姓名");  // Label1

/// Opening: the box shows the race clock's digits and cannot be typed in yet.
NameEntryWindow Form_Load(const Form1& form);
/// A click on the box lets the child type; the digits stay until replaced.
void Text1_Click(NameEntryWindow& window);
/// Closing, however it happens (Enter, the padlock, or the window closed otherwise): the box's
/// text, made safe for the file, becomes xingming, and the leaderboard window opens to record
/// it. A window closed without confirming thus records what the box holds, as Enter would:
/// the name the child typed so far, or the clock's digits.
void Form_Unload(Form1& form, const NameEntryWindow& window);

}  // namespace form3
}  // namespace kids::competitions
