// Saving and loading documents: one of 100 elements and one of 100 000 points;
// how loading and deleting grow with the element count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/ItemSequence.h"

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

// One coordinate system, then groups of three elements until the count is
// reached: a function, a point set of five points and its regression line.
// Each element is renamed at once, so that every group finds the class names
// free and the picture holds n distinct names as a large document does.
std::unique_ptr<TSlika> ManyElements(int n) {
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(picture.get(), {300, 400});
  for (int i = 0; picture->Count() < n; ++i) {
    const std::string suffix = std::to_string(i);
    auto* f = TFunkcija::Create(picture.get(), ks);
    f->SetName("f" + suffix);
    f->SetFunkcija("sin(x)/x+" + suffix);
    if (picture->Count() + 2 > n) continue;
    auto* set = TTocke::Create(picture.get(), ks);
    set->SetName("t" + suffix);
    for (int k = 0; k < 5; ++k) set->SetPoint(k, {k * 0.5, k * 1.5 + 1});
    set->SetDrawRegresija(true);
    set->regresijaF()->SetName("r" + suffix);
  }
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
// Loading (and freeing) a document of n elements; "per_element" is the time
// per element.
void BM_LoadElements(benchmark::State& state) {
  auto picture = ManyElements(static_cast<int>(state.range(0)));
  Load(state, *picture);
  state.counters["elements"] = picture->Count();
  state.counters["per_element"] = benchmark::Counter(
      picture->Count(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Loading (and freeing) 100 000 elements against 1 000, by turns in one run
// so that whatever else the machine does falls on both alike: "ratio" is the
// time per element at 100 000 over the time per element at 1 000, and
// "us_1k" and "us_100k" are those times in microseconds.
void BM_LoadGrowth(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  struct Size {
    std::vector<std::uint8_t> bytes;
    int elements;
    int loads;  // per turn: about the same time for each size
    Clock::duration time{};
  } sizes[] = {{{}, 1000, 100}, {{}, 100000, 1}};
  for (Size& size : sizes) {
    const auto picture = ManyElements(size.elements);
    size.bytes = SaveDocumentBytes(*picture);
    size.elements = picture->Count();
  }
  for (auto _ : state) {
    Clock::duration turn{};
    for (Size& size : sizes) {
      const auto start = Clock::now();
      for (int i = 0; i < size.loads; ++i) benchmark::DoNotOptimize(LoadDocumentBytes(size.bytes).get());
      const auto took = Clock::now() - start;
      size.time += took;
      turn += took;
    }
    state.SetIterationTime(std::chrono::duration<double>(turn).count());
  }
  auto microsecondsPerElement = [&](const Size& size) {
    return std::chrono::duration<double, std::micro>(size.time).count() /
           (static_cast<double>(size.elements) * size.loads * static_cast<double>(state.iterations()));
  };
  state.counters["us_1k"] = microsecondsPerElement(sizes[0]);
  state.counters["us_100k"] = microsecondsPerElement(sizes[1]);
  state.counters["ratio"] = microsecondsPerElement(sizes[1]) / microsecondsPerElement(sizes[0]);
}

// Deleting a function from the second half of a picture of n elements, with
// the list box filled as the window has it; a new function at the end keeps
// the count, and is part of the time. The list keeps its items as the
// window's list box does. The functions to delete come in list
// order, the new ones after them, so that finding the next one costs nothing.
class TElementItems : public IElementList {
 public:
  void BeginUpdate() override {}
  void EndUpdate() override {}
  void Clear() override { items_.Clear(); }
  void Add(const std::string& item) override { items_.Add(item); }
  void Insert(int i, const std::string& item) override { items_.Insert(i, item); }
  void Delete(int i) override { items_.Delete(i); }
  int Count() const override { return items_.Count(); }
  const std::string& Item(int i) const override { return items_.Item(i); }
  int ItemIndex() const override { return index_; }
  void SetItemIndex(int i) override { index_ = i; }

 private:
  TItemSequence items_;
  int index_ = -1;
};

void BM_DeleteElement(benchmark::State& state) {
  auto picture = ManyElements(static_cast<int>(state.range(0)));
  TElementItems list;
  picture->SetElementList(&list);
  auto* ks = picture->NextOfClass<TKoordinatniS>(nullptr);
  std::deque<TFunkcija*> next;
  for (int i = picture->Count() / 2; i < picture->Count(); ++i)
    if (auto* f = dynamic_cast<TFunkcija*>(picture->Element(i)); f && !dynamic_cast<TRegresija*>(f))
      next.push_back(f);
  int serial = 0;
  for (auto _ : state) {
    picture->DeleteElement(next.front());
    next.pop_front();
    auto* f = TFunkcija::Create(picture.get(), ks);
    f->SetName("n" + std::to_string(serial++));
    next.push_back(f);
  }
  state.counters["elements"] = picture->Count();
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
BENCHMARK(BM_LoadElements)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGrowth)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteElement)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
