#pragma once
// Shared helpers of the model tests: fakes of the view and the element list,
// a recorder of user messages, and fixture loading.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/PictureView.h"
#include "platform/Messages.h"
#include "support/RecordingCanvas.h"

class FakeList : public IElementList {
 public:
  std::vector<std::string> items;
  int index = -1;
  int updates = 0;
  void BeginUpdate() override { ++updates; }
  void EndUpdate() override {}
  void Clear() override { items.clear(); }
  void Add(const std::string& item) override { items.push_back(item); }
  void Insert(int i, const std::string& item) override { items.insert(items.begin() + i, item); }
  void Delete(int i) override { items.erase(items.begin() + i); }
  int Count() const override { return static_cast<int>(items.size()); }
  const std::string& Item(int i) const override { return items[i]; }
  int ItemIndex() const override { return index; }
  void SetItemIndex(int i) override { index = i; }
};

// A view that only counts its repaints and keeps its page size.
class FakeView : public IPictureView {
 public:
  int pageWidth = -1, pageHeight = -1;
  int invalidations = 0;
  void SetPageSize(int w, int h) override {
    pageWidth = w;
    pageHeight = h;
  }
  void Invalidate() override { ++invalidations; }
  TCanvas* Canvas() override { return nullptr; }
};

// A fixed linear mapping of page units onto pixels: pixel = page × scale,
// y down from the top of a window of the given height, rounded to the
// nearest pixel.
struct FakeMapping {
  double scale = 96.0 / 254.0;  // pixels per page unit
  int heightPixels = 400;
  TPoint ToDevice(TPoint p) const {
    return {static_cast<int>(std::lround(p.x * scale)), static_cast<int>(std::lround(heightPixels - p.y * scale))};
  }
};

// A recording canvas with the pixels of a fake mapping, measured over a
// centimetre as a view's canvas measures them.
class ScaledCanvas : public TRecordingCanvas {
 public:
  explicit ScaledCanvas(double scale) { mapping.scale = scale; }
  FakeMapping mapping;
  bool DevicePixelsPerMm(long double& x, long double& y) const override {
    const TPoint a = mapping.ToDevice({0, 0}), b = mapping.ToDevice({100, 100});
    x = std::abs(b.x - a.x) / 10.0L;
    y = std::abs(b.y - a.y) / 10.0L;
    return true;
  }
};

// Collects the texts of message boxes while it lives.
class MessageRecorder {
 public:
  std::vector<std::string> messages;

 private:
  TMessageScope scope_{[this](const std::string& t) { messages.push_back(t); }};
};

inline std::vector<std::uint8_t> ReadFixture(const std::string& name) {
  std::ifstream f(std::string(VEZLA_FIXTURES) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// ---- Helpers of the picture and element tests --------------------------------
#include "platform/Settings.h"

// Puts the run settings back as they were when it goes, so that a test that
// changes them leaves the next one the defaults.
using SettingsGuard = TSettingsScope;

// A fake view that also lends its drawing surface, for drawing between paints.
class CanvasView : public FakeView {
 public:
  TRecordingCanvas canvas;
  TCanvas* Canvas() override { return &canvas; }
};
