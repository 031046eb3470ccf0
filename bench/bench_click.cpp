// SPDX-License-Identifier: MIT
// One click on a tile, from hit-testing the pointer position to the cue request.
#include "support/rig.h"

#include <benchmark/benchmark.h>

namespace kids {
namespace {

class NullSound : public SoundOutput {
 public:
  void play(const QString& path) override { benchmark::DoNotOptimize(path.size()); }
};

/// The main window after start-up, with a sound back end that keeps nothing.
struct Program {
  NullSound sound;
  test::ScriptedWindows windows;
  CuePlayer cue{QStringLiteral("/opt/kids-abc"), sound};
  MainWindow form{cue, windows};
  Program() { form.start(); }
};

void BM_TileClickToCue(benchmark::State& state) {
  Program program;
  MainWindow& form = program.form;
  form.state.screen = 3;
  int tile = 0;
  for (auto _ : state) {
    const Rect& r = form.model.at(TileHotspot, tile).rect;
    const auto hit = form.model.hitTest(r.left + r.width / 2, r.top + r.height / 2);
    form.click(*hit);
    tile = (tile + 1) % 26;
  }
}
BENCHMARK(BM_TileClickToCue);

void BM_HitTestOnly(benchmark::State& state) {
  Program program;
  for (auto _ : state) benchmark::DoNotOptimize(program.form.model.hitTest(4000, 5600));
}
BENCHMARK(BM_HitTestOnly);

}  // namespace
}  // namespace kids
