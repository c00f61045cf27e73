// One export of the busy picture in each format, to memory: the metafile,
// PDF, SVG and PNG at 300 dpi (the painter's formats on the offscreen
// platform, as the command line draws them).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "BusyPicture.h"
#include "platform/Messages.h"
#include "qt/Fonts.h"
#include "qt/output/Output.h"
#include "view/Export.h"

namespace {

// The busy page of the drawing benchmarks on a 300 × 200 mm page.
TSlika& Busy() {
  static std::unique_ptr<TSlika> picture = BusyPicture(3000, 2000);
  return *picture;
}

template <typename F>
void Run(benchmark::State& state, F&& write) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = static_cast<std::size_t>(write(Busy()));
    benchmark::ClobberMemory();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_Metafile(benchmark::State& state) {
  Run(state, [](TSlika& p) { return ExportPictureBytes(p).size(); });
}
void BM_Pdf(benchmark::State& state) {
  Run(state, [](TSlika& p) { return PdfBytes(p).size(); });
}
void BM_Svg(benchmark::State& state) {
  Run(state, [](TSlika& p) { return SvgBytes(p).size(); });
}
void BM_Png300(benchmark::State& state) {
  Run(state, [](TSlika& p) { return PngBytes(p, 300).size(); });
}

BENCHMARK(BM_Metafile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png300)->Unit(benchmark::kMillisecond);

}  // namespace

