// SPDX-License-Identifier: MIT
// One repaint of the whole main window (offscreen), captions fitted to their labels: the start
// screen, and the number screen with its widest sum, whose caption is drawn smaller to fit.
#include "support/rig.h"

#include "app/fonts.h"
#include "app/main_window_view.h"
#include "app/picture_store.h"
#include "app/toolbar.h"
#include "learning/tiles.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace kids {
namespace {

QApplication& application() {
  static int argc = 1;
  static char arg0[] = "bench_paint";
  static char* argv[] = {arg0, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  installFontSubstitutions();
  return app;
}

void paintRepeatedly(benchmark::State& state, test::Rig& rig) {
  PictureStore pictures;
  MainWindowView view(rig.form, pictures);
  QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&target);
    view.render(&painter);
  }
}

void BM_PaintStartScreen(benchmark::State& state) {
  application();
  test::Rig rig;
  paintRepeatedly(state, rig);
}
BENCHMARK(BM_PaintStartScreen);

void BM_PaintWidestSum(benchmark::State& state) {
  application();
  test::Rig rig;
  toolbar::pressToolbarButton(rig.form, 0);  // the number screen
  learning::selectItem(rig.form, 19);        // "10+10=20"
  paintRepeatedly(state, rig);
}
BENCHMARK(BM_PaintWidestSum);

}  // namespace
}  // namespace kids
