// SPDX-License-Identifier: MIT
// Program start: the main window in its start-up state, centred on the screen.
#include "app/canvas_widget.h"
#include "app/dialog_button_style.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/main_window_view.h"
#include "app/picture_store.h"
#include "app/qt_windows.h"
#include "app/resident_pages.h"
#include "competitions/leaderboard_dialog.h"
#include "competitions/leaderboard_home.h"
#include "competitions/name_entry_dialog.h"
#include "competitions/typing_start_dialog.h"
#include "options/options_dialog.h"
#include "sound/media_folder.h"
#include "sound/play_cue.h"
#include "sound/lazy_sound_input.h"
#include "sound/lazy_sound_output.h"
#include "sound/voice_library.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
/// Without a display Qt would abort with a terse error; tell a person what to do instead.
bool haveDisplay() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
  return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}
}  // namespace

int main(int argc, char* argv[]) {
  if (!haveDisplay()) {
    std::fputs("kids-abc needs a graphical display, and none was found (DISPLAY is not set).\n"
                "Start it from a desktop session, or without one run it under a virtual X server:\n"
                "    xvfb-run -a ./kids-abc\n",
                stderr);
    return EXIT_FAILURE;
  }
#ifdef __GLIBC__
  // Pictures are large blocks, each let go when its screen is left. A fixed threshold keeps every
  // one in a mapping of its own that is returned at once; by default glibc raises the threshold
  // at the first such block freed and keeps the later ones in a heap that does not shrink.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  QApplication app(argc, argv);
  QApplication::setStyle(new kids::DialogButtonStyle);
  QApplication::setApplicationName(QStringLiteral("kids-abc"));
  // No display name: Qt would append it to every window title, "提示" included.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kidsabc.KidsAbc"));
  kids::installFontSubstitutions();
  kids::residentPages::releasePagesAfterPainting(app);

  const QString folder = kids::programFolder();
  kids::addOwnFacesAtFirstUse(folder + QStringLiteral("/fonts"));
  kids::LazySoundOutput sound([folder] { return kids::openAudioModule(folder); });
  kids::CuePlayer cue(folder, sound);
  const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  cue.setVoices(kids::VoiceLibrary(kids::VoiceLibrary::folderIn(userData)));
  kids::QtWindows windows;
  kids::MainWindow form(cue, windows);
  // The audio module is loaded for the microphone only when the parent asks to record.
  kids::LazySoundInput microphone([folder] { return kids::openAudioInput(folder); });
  form.setSoundInput(&microphone);
  form.setLeaderboardFolder(kids::competitions::leaderboardHome(
      cue.mediaFolder(), QFileInfo(cue.mediaFolder()).isWritable(), userData));
  form.start();

  kids::PictureStore pictures;
  kids::MainWindowView view(form, pictures);
  windows.setMainWindow(&view);
  windows.setFactory(kids::WindowId::TypingStart,
                     [&](QWidget* parent) { kids::competitions::openTypingStart(pictures, parent); });
  windows.setFactory(kids::WindowId::Options,
                     [&](QWidget* parent) { kids::options::openOptions(form, pictures, parent); });
  windows.setFactory(kids::WindowId::NameEntry,
                     [&](QWidget* parent) { kids::competitions::openNameEntry(form, pictures, parent); });
  windows.setFactory(kids::WindowId::Leaderboard,
                     [&](QWidget* parent) { kids::competitions::openLeaderboard(form, pictures, parent); });
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = view.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    view.move(frame.topLeft());
  }
  view.show();
  return app.exec();
}
