// One undo step: the picture recorded as a snapshot after an edit, and a
// snapshot put back as a new picture, for a picture of a hundred elements and
// for the busy picture of the drawing benchmarks.
#include <benchmark/benchmark.h>

#include <memory>

#include "BusyPicture.h"
#include "model/Elementi.h"
#include "model/UndoHistory.h"

namespace {

// A hundred elements: 10 coordinate systems (30 elements with their axes),
// 50 functions and 20 small point sets.
std::unique_ptr<TSlika> HundredElements() {
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  picture->Prostor()->SetSize(3000, 2000);
  for (int k = 0; k < 10; ++k) {
    auto* ks = TKoordinatniS::Create(picture.get(), {300.0 + 200 * k, 1000});
    for (int f = 0; f < 5; ++f) TFunkcija::Create(picture.get(), ks)->SetFunkcija("x^2/" + std::to_string(f + 1));
    for (int t = 0; t < 2; ++t) {
      auto* set = TTocke::Create(picture.get(), ks);
      for (int i = 0; i < 10; ++i) set->SetPoint(i, {i * 0.5, i * 0.25 + t});
    }
  }
  return picture;
}

void Run(benchmark::State& state, std::unique_ptr<TSlika> picture) {
  TUndoHistory history;
  history.Reset(CaptureSnapshot(*picture), true);
  for (auto _ : state) {
    // An edit, recorded as a step, then undone: capture + compare + restore.
    picture->Prostor()->SetSize(picture->Prostor()->Width() + 1, picture->Prostor()->Height());
    history.Record(CaptureSnapshot(*picture));
    picture = RestoreSnapshot(*history.Undo());
    benchmark::DoNotOptimize(picture.get());
  }
  state.counters["elements"] = picture->Count();
  state.counters["bytes"] = static_cast<double>(history.Current().document.size());
}

void BM_UndoStepHundredElements(benchmark::State& state) { Run(state, HundredElements()); }
void BM_UndoStepBusyPicture(benchmark::State& state) { Run(state, BusyPicture(3000, 2000)); }

BENCHMARK(BM_UndoStepHundredElements)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoStepBusyPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
