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

#include "model/Elementi.h"
#include "platform/Messages.h"
#include "view/Export.h"

namespace {

std::unique_ptr<TSlika> BusyPicture() {
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  picture->Prostor()->SetSize(3000, 2000);
  picture->Prostor()->SetVezlaVidna(true);
  // The axes reach to 5 mm from the page edges: x from -14.5 to 14.5,
  // y from -9.5 to 9.5.
  auto* ks = TKoordinatniS::Create(picture.get(), {1500, 1000});
  for (int i = 0; i < 20; ++i) {
    auto* f = TFunkcija::Create(picture.get(), ks);
    f->SetFunkcija("sin(x*" + std::to_string(i + 1) + "/4)*3+" + std::to_string(i % 5 - 2));
  }
  for (int s = 0; s < 10; ++s) {
    auto* set = TTocke::Create(picture.get(), ks);
    std::vector<TRealPoint> points;
    points.reserve(1000);
    for (int i = 0; i < 1000; ++i) points.push_back({-14 + i * 0.028, (i % 97) * 0.15 - 7 + s * 0.2});
    set->ReplacePoints(std::move(points));
    set->SetDrawRegresija(true);
  }
  return picture;
}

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

}  // namespace

int main(int argc, char** argv) {
  // No message box may stop a benchmark run.
  SetMessageFunction([](const std::string&) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
