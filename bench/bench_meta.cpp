// Recording drawing calls on the metafile canvas and turning the recording
// into the bytes of a placeable metafile.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "view/Meta3.h"

namespace {

void DrawGridLines(TMetafileCanvas& c, int n) {
  for (int i = 0; i < n; ++i) {
    const int at = i % 1000;
    c.Pen.Width = i % 10 == 0 ? 3 : 0;  // a thicker line every centimetre, as a grid has
    c.MoveTo(at, 0);
    c.LineTo(at, 1000);
  }
}

void BM_RecordLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TMetafileCanvas c;
    c.Bounds = {-20, -20, 1020, 1020};
    DrawGridLines(c, n);
    benchmark::DoNotOptimize(c.Close());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RecordLines)->Arg(1000)->Arg(100000);

// A graph's run of lines at 100 samples a page unit, as a densely sampled
// function draws it: most lines end where the one before ended.
void BM_RecordDenseLineRun(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    TMetafileCanvas c;
    c.Bounds = {-20, -20, 1020, 1020};
    c.MoveTo(0, 500);
    for (int i = 0; i < n; ++i) c.LineTo((i / 100) % 1000, 500 + (i / 100) % 7);
    const TMetafilePict d = c.Close();
    bytes = d.Metafile->Records.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["record_bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RecordDenseLineRun)->Arg(100000)->Arg(10000000);

void BM_RecordPolylines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<TPoint> points;
  for (int i = 0; i < 200; ++i) points.push_back({i * 5, (i * i) % 1000});
  for (auto _ : state) {
    TMetafileCanvas c;
    c.Bounds = {-20, -20, 1020, 1020};
    for (int i = 0; i < n; ++i) {
      c.Pen.Color = i % 3 == 0 ? clRed : clBlue;
      c.Polyline(points);
    }
    benchmark::DoNotOptimize(c.Close());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RecordPolylines)->Arg(100)->Arg(10000);

void BM_RecordTexts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string label = "-12,5 \xc4\x8d";  // a number label with a diacritic
  for (auto _ : state) {
    TMetafileCanvas c;
    c.Bounds = {-20, -20, 1020, 1020};
    c.Brush.Style = TBrushStyle::Clear;
    for (int i = 0; i < n; ++i) {
      c.SetTextAlign(i % 2 ? (TA_CENTER | TA_TOP) : (TA_RIGHT | TA_BASELINE));
      c.TextOut(i % 1000, 500, label);
    }
    benchmark::DoNotOptimize(c.Close());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RecordTexts)->Arg(1000)->Arg(100000);

void BM_PlaceableBytes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TMetafileCanvas c;
  c.Bounds = {-20, -20, 1020, 1020};
  DrawGridLines(c, n);
  const TMetafilePict d = c.Close();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto out = PlaceableMetafileBytes(d);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PlaceableBytes)->Arg(1000)->Arg(100000);

}  // namespace
