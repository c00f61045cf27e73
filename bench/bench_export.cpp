// Exporting a busy picture as a metafile: a 300 x 200 mm page with the grid
// on (every millimetre line is drawn in an export), 20 functions and 10
// point sets of 1000 points with their regression lines. Timed to bytes in
// memory and to a file (which is synced to disk before it is renamed).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BusyPicture.h"
#include "model/Elementi.h"
#include "view/Export.h"

namespace {

std::unique_ptr<TSlika> BusyPicture() { return ::BusyPicture(3000, 2000); }

void BM_ExportToBytes(benchmark::State& state) {
  auto picture = BusyPicture();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = ExportPictureBytes(*picture);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["file_bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ExportToBytes)->Unit(benchmark::kMillisecond);

void BM_ExportToFile(benchmark::State& state) {
  auto picture = BusyPicture();
  std::string dir = (std::filesystem::temp_directory_path() / "vezla-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::string path = dir + "/busy.wmf";
  for (auto _ : state) ExportPicture(*picture, path);
  const auto size = std::filesystem::file_size(path);
  std::filesystem::remove_all(dir);
  state.counters["file_bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ExportToFile)->Unit(benchmark::kMillisecond);

// One graph sampled far more densely than the page units it crosses: sin(x)
// over the 9 cm of a default page's axis at 10^5 and 10^6 samples a
// centimetre. The file holds each page unit of the line once.
void BM_ExportDenseGraph(benchmark::State& state) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* f = TFunkcija::Create(&picture, ks);
  f->SetFunkcija("sin(x)");
  f->SetTockNaCm(static_cast<double>(state.range(0)));
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = ExportPictureBytes(picture);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportDenseGraph)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
