// SPDX-License-Identifier: MIT
// The real main window and the real windows seam (offscreen): whatever a handler changed before
// it opens a modal window or a message box is on screen when that window appears; a message
// box speaks in the program's own face.
#include "support/rig.h"

#include "app/fonts.h"
#include "app/main_window_view.h"
#include "app/picture_store.h"
#include "app/qt_windows.h"
#include "app/toolbar.h"
#include "competitions/leaderboard_store.h"
#include "learning/tiles.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace kids {
namespace {

class ModalScreen : public test::WidgetTest {};

/// The main window as the screen shows it (its backing store), beside the window painted afresh
/// from the model as it stands.
bool screenShowsModel(MainWindowView& view) {
  const QImage onScreen = QGuiApplication::primaryScreen()->grabWindow(view.winId()).toImage();
  return onScreen.convertToFormat(QImage::Format_RGB32) == view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint centreOf(const MainWindow& form, ElementId id) {
  const Rect& r = form.model.at(id).rect;
  return {(r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15};
}

/// Looks at each message box as it is shown, before any event is handled, then closes it.
class MessageBoxWatch : public QObject {
 public:
  explicit MessageBoxWatch(std::function<void(QMessageBox&)> look) : look_(std::move(look)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        look_(*box);
        QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  std::function<void(QMessageBox&)> look_;
};

struct Case {
  const char* name;
  /// Seconds of each of the nine stored typing times: a race of 3 s enters below 100, not below 1.
  int storedSeconds;
  /// Brings the window to the moment before the event, then sends the event that opens a window.
  std::function<void(MainWindow&, MainWindowView&)> act;
  /// The window that opens.
  const char* window;
};

void lastLetterOfATypingRace(MainWindow& form, MainWindowView& view) {
  learning::selectItem(form, 24);  // "Yacht 游艇" on the small-letter screen
  form.state.typingRaceOn = true;
  form.state.expectedKey = 'Z';
  form.state.raceClock = 3;
  form.model.show(TypingClockDisplay);
  form.model.at(TypingClockDisplay).caption = QStringLiteral("3秒");
  view.sync();
  QTest::keyClick(view.windowHandle(), Qt::Key_Z);
}

void leaderboardButtonOfTheSortingBoard(MainWindow& form, MainWindowView& view) {
  toolbar::pressToolbarButton(form, 5);
  form.model.at(SortingClockDisplay).caption = QStringLiteral("12.3秒");
  view.sync();
  QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(form, {RaceLeaderboardButton, 0}));
}

const Case kCases[] = {
    {"typing race won", 100, lastLetterOfATypingRace, "name entry"},
    {"typing race not good enough", 1, lastLetterOfATypingRace, "message box"},
    {"sorting board leaderboard", 1, leaderboardButtonOfTheSortingBoard, "leaderboard"},
};

TEST_F(ModalScreen, TheMainWindowIsUpToDateOnScreenWhenAModalWindowOpens) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir boards;
    competitions::Leaderboard stored;
    stored.fill({QStringLiteral("Kid"), QString::number(c.storedSeconds)});
    ASSERT_TRUE(competitions::writeLeaderboard(boards.path(), *competitions::leaderboardKind(3), stored));

    test::RecordingSound sound;
    CuePlayer cue{test::kMedia, sound};
    QtWindows windows;
    MainWindow form{cue, windows};
    form.start();
    form.setLeaderboardFolder(boards.path());
    PictureStore pictures;
    MainWindowView view(form, pictures);
    windows.setMainWindow(&view);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QStringList opened;  // each window that opened, and whether the main window was up to date then
    auto look = [&](const QString& what) { opened << what + (screenShowsModel(view) ? " up to date" : " stale"); };
    windows.setFactory(WindowId::NameEntry, [&](QWidget*) { look("name entry"); });
    windows.setFactory(WindowId::Leaderboard, [&](QWidget*) { look("leaderboard"); });
    MessageBoxWatch boxes([&](QMessageBox&) { look("message box"); });

    c.act(form, view);
    EXPECT_EQ(opened.join(", ").toStdString(), c.window + std::string(" up to date"));
  }
}

TEST_F(ModalScreen, AMessageBoxIsInTheProgramsOwnFaceTitleToo) {
  ASSERT_EQ(addOwnFaces(qEnvironmentVariable("KIDS_PROGRAM_DIR") + QStringLiteral("/fonts")), 2);
  QtWindows windows;
  QStringList text, title;
  MessageBoxWatch watch([&](QMessageBox& box) {
    text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().families();
    // A message box measures its title in the title bars' font to size itself.
    title = QApplication::font("QMdiSubWindowTitleBar").families();
  });
  windows.messageBox(QStringLiteral("此比赛只针对字母！"));
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.constFirst().startsWith(kOwnFacePrefix)) << text.join(", ").toStdString();
  EXPECT_EQ(title, text);
}

}  // namespace
}  // namespace kids
