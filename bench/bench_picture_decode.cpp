// SPDX-License-Identifier: MIT
// What it costs to show a picture the store has let go: decoding it again from the resources.
// The largest pictures of the main window are timed; each must take well under a frame (16 ms).
#include "app/picture_store.h"
#include "app/pictures.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace kids {
namespace {

QGuiApplication& application() {
  static int argc = 1;
  static char arg0[] = "bench_picture_decode";
  static char* argv[] = {arg0, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}

void BM_DecodeAgain(benchmark::State& state, const QString& key) {
  application();
  for (auto _ : state) {
    PictureStore store(0);  // holds nothing back, so every picture is decoded
    benchmark::DoNotOptimize(store.pixmap(key));
  }
}

BENCHMARK_CAPTURE(BM_DecodeAgain, background, pictures::kBackground)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAgain, help_index, pictures::kHelpIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAgain, race_board, pictures::kRaceBoard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAgain, letter_card, pictures::letterCard(0))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kids
