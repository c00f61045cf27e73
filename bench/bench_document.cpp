// Saving and loading documents: one of 100 elements and one of 100 000 points.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "model/Document.h"
#include "model/Elementi.h"

namespace {
// A coordinate system (4 elements with the space) and 96 more elements:
// functions, point sets with a few points, and their regression lines.
std::unique_ptr<TSlika> HundredElements() {
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(picture.get(), {300, 400});
  while (picture->Count() < 100) {
    auto* f = TFunkcija::Create(picture.get(), ks);
    f->SetFunkcija("sin(x)/x+" + std::to_string(picture->Count()));
    if (picture->Count() + 2 <= 100) {
      auto* set = TTocke::Create(picture.get(), ks);
      for (int i = 0; i < 5; ++i) set->SetPoint(i, {i * 0.5, i * 1.5 + 1});
      set->SetDrawRegresija(true);
    }
  }
  return picture;
}

std::unique_ptr<TSlika> ManyPoints(int n) {
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(picture.get(), {300, 400});
  auto* set = TTocke::Create(picture.get(), ks);
  std::vector<TRealPoint> points;
  points.reserve(n);
  for (int i = 0; i < n; ++i) points.push_back({i * 0.001, (i % 100) * 0.01});
  set->ReplacePoints(std::move(points));
  return picture;
}

void Save(benchmark::State& state, TSlika& picture) {
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = SaveDocumentBytes(picture);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void Load(benchmark::State& state, TSlika& picture) {
  const auto bytes = SaveDocumentBytes(picture);
  for (auto _ : state) {
    auto loaded = LoadDocumentBytes(bytes);
    benchmark::DoNotOptimize(loaded.get());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_Save100Elements(benchmark::State& state) {
  auto picture = HundredElements();
  Save(state, *picture);
}
void BM_Load100Elements(benchmark::State& state) {
  auto picture = HundredElements();
  Load(state, *picture);
}
void BM_Save100000Points(benchmark::State& state) {
  auto picture = ManyPoints(100000);
  Save(state, *picture);
}
void BM_Load100000Points(benchmark::State& state) {
  auto picture = ManyPoints(100000);
  Load(state, *picture);
}
void BM_SaveFile100000Points(benchmark::State& state) {
  auto picture = ManyPoints(100000);
  const std::string path = "/tmp/vezla_bench_points.vez";
  for (auto _ : state) SaveDocumentFile(*picture, path);
  std::remove(path.c_str());
}
}  // namespace

BENCHMARK(BM_Save100Elements)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load100Elements)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save100000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile100000Points)->Unit(benchmark::kMillisecond);
