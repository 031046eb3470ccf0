// SPDX-License-Identifier: MIT
// One press of the "next screen" toolbar button in the core, from hit-testing to the screen built.
#include "support/rig.h"

#include <benchmark/benchmark.h>

namespace kids {
namespace {

void BM_NextScreen(benchmark::State& state) {
  test::Rig rig;
  const Rect& r = rig.form.model.at(ToolbarButton, 0).rect;
  for (auto _ : state) {
    const auto hit = rig.form.model.hitTest(r.left + r.width / 2, r.top + r.height / 2);
    rig.form.click(*hit);
    benchmark::DoNotOptimize(rig.form.state.screen);
  }
  state.SetLabel("average over the cycle 1, 2, 3, 4, 5, 0");
}
BENCHMARK(BM_NextScreen);

}  // namespace
}  // namespace kids
