// SPDX-License-Identifier: MIT
#include "competitions/name_entry_dialog.h"

#include "app/fonts.h"
#include "app/pictures.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kids::competitions {

NameEntryDialog::NameEntryDialog(MainWindow& form, PictureStore& pictures, QWidget* owner)
    : SmallWindow(pictures, pictures::kNameEntryBackground, owner), form_(form), window_(name_entry::open(form)) {
  // window_ is already filled by name_entry::open, so the box below starts with the clock's
  // digits, read-only.
  invitation_ = addLabel(this, {120, 120, 4815, 375}, name_entry::kInvitation,
                         FontSpec{QStringLiteral("宋体"), 15.75, true}, Rgb{128, 0, 0});
  box_ = new QLineEdit(window_.text, this);  // the name box
  box_->setGeometry(pixels({300, 720, 3255, 1215}));
  box_->setFont(toQFont(FontSpec{QStringLiteral("宋体"), 48}));
  box_->setReadOnly(window_.readOnly);
  // The filter lets a click on the locked box unlock it before the line edit handles the press.
  box_->installEventFilter(this);
  // Keeps window_.text in step with the box, so closing records exactly what it shows.
  connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) { window_.text = text; });
  // An empty picture key makes the area invisible; the padlock is part of the background.
  addClickArea({3600, 720, 1215, 1215}, QString(), [this] { accept(); });  // over the padlock
  box_->setFocus();
}

bool NameEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only a press while locked unlocks; the event is still passed on, so the press also reaches the
  // box.
  if (watched == box_ && event->type() == QEvent::MouseButtonPress && window_.readOnly) {
    name_entry::unlockBox(window_);
    box_->setReadOnly(window_.readOnly);
  }
  return SmallWindow::eventFilter(watched, event);
}

void NameEntryDialog::keyPressEvent(QKeyEvent* event) {
  // Enter in the box reaches here too: the line edit passes it on.
  if (isEnter(event)) accept();
  else SmallWindow::keyPressEvent(event);
}

void NameEntryDialog::done(int result) {
  // Guards against a second call recording the name or opening the leaderboard again.
  if (closing_) return;
  closing_ = true;
  // The base class hides the dialog first; only then does close() open the leaderboard modally.
  SmallWindow::done(result);  // hidden before the leaderboard opens over the main window
  name_entry::close(form_, window_);
}

void openNameEntry(MainWindow& form, PictureStore& pictures, QWidget* parent) {
  NameEntryDialog dialog(form, pictures, ownerFor(parent));
  // exec() returns only after done(), and done() opens the leaderboard modally, so both have
  // closed by then.
  dialog.exec();
}

}  // namespace kids::competitions
