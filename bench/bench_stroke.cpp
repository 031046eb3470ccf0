// SPDX-License-Identifier: MIT
// One stroke segment with a 15 px pen on the real canvas widget (offscreen): from the mouse
// event to the canvas updated on the window's surface.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/main_window_view.h"
#include "app/picture_store.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace kids {
namespace {

QApplication& application() {
  static int argc = 1;
  static char arg0[] = "bench_stroke";
  static char* argv[] = {arg0, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

/// A shown main window with a left button held on the canvas, pen 15 px wide.
struct Board {
  test::Rig rig;
  PictureStore pictures;
  MainWindowView view{rig.form, pictures};
  CanvasWidget* canvas = view.canvas();
  int step = 0;

  Board() {
    rig.form.state.penWidth = 15;
    rig.form.mouseDown({PaletteFlower, 17}, MouseButton::Left, 0, 0);
    view.show();
    while (!view.windowHandle()->isExposed()) QCoreApplication::processEvents();
    send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  ~Board() { send(QEvent::MouseButtonRelease, {20, 20}, Qt::NoButton); }

  /// The next point of a zigzag across the canvas, 8 px per movement like a brisk hand.
  QPointF next() {
    step = (step + 1) % 60;
    const int leg = step < 30 ? step : 60 - step;
    return {20.0 + 8.0 * leg, 20.0 + 4.0 * (step % 30)};
  }
  void send(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  }
  void move(QPointF at) { send(QEvent::MouseMove, at, Qt::LeftButton); }
};

/// Event, core, segment painted, and the repaint flushed to the window's backing store.
void BM_StrokeSegmentToScreen(benchmark::State& state) {
  application();
  Board board;
  for (auto _ : state) {
    board.move(board.next());
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_StrokeSegmentToScreen);

/// The same without the repaint: event, core and the segment painted on the stroke layer.
void BM_StrokeSegmentNoRepaint(benchmark::State& state) {
  application();
  Board board;
  for (auto _ : state) board.move(board.next());
  QCoreApplication::processEvents();
}
BENCHMARK(BM_StrokeSegmentNoRepaint);

}  // namespace
}  // namespace kids
