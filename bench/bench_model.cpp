// Drawing the picture model: sampling one graph of 101 and of 32768 samples,
// and the whole drawing pass of a busy picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BusyPicture.h"
#include "model/Elementi.h"
#include "support/RecordingCanvas.h"

namespace {

// Counts the drawing calls and keeps nothing, so that only the model's own
// work is timed.
class TCountingCanvas : public TCanvas {
 public:
  long long moves = 0, lines = 0, other = 0;
  void MoveTo(int, int) override { ++moves; }
  void LineTo(int, int) override { ++lines; }
  void Polyline(const std::vector<TPoint>&) override { ++other; }
  void Rectangle(int, int, int, int) override { ++other; }
  void TextOut(int, int, const std::string&) override { ++other; }
};

struct Graph {
  std::unique_ptr<TSlika> picture;
  TFunkcija* f = nullptr;
};

// A graph over 8 cm of x from lo to lo + 8 in the default system at (300,
// 400); samples per centimetre chosen so that the interval count is exact.
Graph MakeGraph(double tockNaCm, const std::string& formula = "sin(x)*2+x/4", double lo = 0) {
  Graph g;
  g.picture = std::make_unique<TSlika>(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(g.picture.get(), {300, 400});
  g.f = TFunkcija::Create(g.picture.get(), ks);
  g.f->SetDoRoba(false);
  g.f->SetXMax(lo + 8);
  g.f->SetXMin(lo);
  g.f->SetXMax(lo + 8);
  g.f->SetTockNaCm(tockNaCm);
  g.f->SetFunkcija(formula);
  return g;
}

// 8 cm at 12.5 per cm: 100 intervals, 101 samples; at 4095.875 per cm:
// 32767 intervals, 32768 samples.
double TockNaCmFor(long samples) { return (samples - 1) / 8.0; }

// Draws the graph on a counting canvas for every iteration; the lines drawn.
long long DrawCounting(benchmark::State& state, const Graph& g) {
  long long points = 0;
  for (auto _ : state) {
    TCountingCanvas canvas;
    g.f->Draw(canvas);
    points = canvas.lines;
    benchmark::DoNotOptimize(points);
  }
  return points;
}

void BM_SampleGraph_Counting(benchmark::State& state) {
  Graph g = MakeGraph(TockNaCmFor(state.range(0)));
  const long long points = DrawCounting(state, g);
  state.counters["samples"] = static_cast<double>(points);
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_SampleGraph_Counting)->Arg(101)->Arg(32768);

void BM_SampleGraph_Recording(benchmark::State& state) {
  Graph g = MakeGraph(TockNaCmFor(state.range(0)));
  std::size_t calls = 0;
  for (auto _ : state) {
    TRecordingCanvas canvas;
    g.f->Draw(canvas);
    calls = canvas.Calls().size();
    benchmark::DoNotOptimize(calls);
  }
  state.counters["calls"] = static_cast<double>(calls);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls));
}
BENCHMARK(BM_SampleGraph_Recording)->Arg(101)->Arg(32768);

// 32768 samples of a square root over -4 … 4 (half of them fail) and of one
// over 0 … 8 (none fails): what a graph that leaves its domain pays.
void BM_SampleGraph_Domain(benchmark::State& state) {
  const bool leaves = state.range(0) != 0;
  Graph g = MakeGraph(TockNaCmFor(32768), "sqrt(x)", leaves ? -4 : 0);
  const long long points = DrawCounting(state, g);
  state.SetLabel(leaves ? "half the samples fail" : "every sample good");
  state.counters["drawn"] = static_cast<double>(points);
  state.SetItemsProcessed(state.iterations() * 32768);
}
BENCHMARK(BM_SampleGraph_Domain)->Arg(0)->Arg(1);

// The busy picture on the default 100 x 100 mm page.
std::unique_ptr<TSlika> BusyPicture() { return ::BusyPicture(1000, 1000); }

void BM_PaintAll_Recording(benchmark::State& state) {
  auto picture = BusyPicture();
  std::size_t calls = 0;
  for (auto _ : state) {
    TRecordingCanvas canvas;
    picture->PaintAll(canvas, false);
    calls = canvas.Calls().size();
    benchmark::DoNotOptimize(calls);
  }
  state.counters["calls"] = static_cast<double>(calls);
  state.counters["elements"] = picture->Count();
}
BENCHMARK(BM_PaintAll_Recording)->Unit(benchmark::kMillisecond);

void BM_PaintAll_Counting(benchmark::State& state) {
  auto picture = BusyPicture();
  long long calls = 0;
  for (auto _ : state) {
    TCountingCanvas canvas;
    picture->PaintAll(canvas, false);
    calls = canvas.moves + canvas.lines + canvas.other;
    benchmark::DoNotOptimize(calls);
  }
  state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_PaintAll_Counting)->Unit(benchmark::kMillisecond);

}  // namespace
