// One export of the busy picture in each format, to memory: the metafile,
// PDF, SVG and PNG at 300 dpi (the painter's formats on the offscreen
// platform, as the command line draws them).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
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

// With VEZLA_BENCH_OUT set to a folder, the last file of each benchmark is
// written there as busy.wmf, busy.pdf, … to be looked at in other readers.
template <typename F>
void Run(benchmark::State& state, const char* name, F&& write) {
  QByteArray bytes;
  for (auto _ : state) {
    bytes = write(Busy());
    benchmark::ClobberMemory();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  const QString folder = qEnvironmentVariable("VEZLA_BENCH_OUT");
  if (folder.isEmpty()) return;
  QFile file(folder + QStringLiteral("/busy.") + QLatin1String(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    state.SkipWithError("cannot write the file to VEZLA_BENCH_OUT");
}

void BM_Metafile(benchmark::State& state) {
  Run(state, "wmf", [](TSlika& p) {
    const std::vector<std::uint8_t> b = ExportPictureBytes(p);
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
  });
}
void BM_Pdf(benchmark::State& state) {
  Run(state, "pdf", [](TSlika& p) { return PdfBytes(p); });
}
void BM_Svg(benchmark::State& state) {
  Run(state, "svg", [](TSlika& p) { return SvgBytes(p); });
}
void BM_Png300(benchmark::State& state) {
  Run(state, "png", [](TSlika& p) { return PngBytes(p, 300); });
}

BENCHMARK(BM_Metafile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);
// The drawing of the PNG alone, without its compression.
void BM_Image300(benchmark::State& state) {
  for (auto _ : state) {
    const QImage image = PictureImage(Busy(), 300);
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(BM_Image300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png300)->Unit(benchmark::kMillisecond);

}  // namespace

