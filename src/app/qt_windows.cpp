// SPDX-License-Identifier: MIT
#include "app/qt_windows.h"

#include "app/fonts.h"
#include "app/main_window_view.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace kids {

void QtWindows::showMainWindowNow() {
  if (main_) main_->showNow();
}

namespace {
/// A message box whose text is in the program's own face, as its windows' texts are.
class MessageBox : public QMessageBox {
 public:
  MessageBox(const QString& text, StandardButtons buttons, QWidget* parent)
      : QMessageBox(QMessageBox::NoIcon, QStringLiteral("提示"), text, buttons, parent) {
    setFont(toQFont(kDialogFont));
    // A message box sizes itself to its title as a title bar would draw it, in the font the
    // application gives to title bars: the same face, or Qt opens a fallback for the title's
    // Chinese only to measure it.
    QApplication::setFont(font(), "QMdiSubWindowTitleBar");
  }
};
}  // namespace

void QtWindows::messageBox(const QString& text) {
  showMainWindowNow();
  MessageBox box(text, QMessageBox::Ok, main_);
  box.exec();
}

bool QtWindows::question(const QString& text) {
  showMainWindowNow();
  MessageBox box(text, QMessageBox::Yes | QMessageBox::No, main_);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtWindows::openModal(WindowId form) {
  showMainWindowNow();
  if (auto it = factories_.find(form); it != factories_.end()) {
    it->second(main_);
    return;
  }
  // A window still to come: a small note that closes on Enter.
  QDialog dialog(main_, Qt::FramelessWindowHint);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("敬请期待 — Coming soon\n(Enter)"), &dialog));
  dialog.exec();
}

void QtWindows::closeProgram() {
  if (main_) main_->close();
}

}  // namespace kids
