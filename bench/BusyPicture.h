#pragma once
// The busy picture the drawing and export benchmarks share: the grid on, one
// coordinate system in the middle of the page, 20 functions over the whole X
// axis at 10 samples per centimetre, and 10 point sets of 1000 points spread
// over the axes, each with its regression line (fewer point sets on request).
#include <memory>
#include <string>
#include <vector>

#include "BenchChecks.h"
#include "model/Elementi.h"

inline std::unique_ptr<TSlika> BusyPicture(int width, int height, int pointSets = 10) {
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  picture->Prostor()->SetSize(width, height);
  picture->Prostor()->SetVezlaVidna(true);
  auto* ks = TKoordinatniS::Create(picture.get(), {width / 2.0, height / 2.0});
  for (int i = 0; i < 20; ++i) {
    auto* f = TFunkcija::Create(picture.get(), ks);
    const int shift = i % 5 - 2;
    f->SetFunkcija("sin(x*" + std::to_string(i + 1) + "/4)*3" + (shift < 0 ? "-" : "+") +
                   std::to_string(shift < 0 ? -shift : shift));
    RequireDrawable(*f);
  }
  const double x0 = ks->XMin(), dx = (ks->XMax() - ks->XMin()) / 1000;
  const double y0 = ks->YMin(), dy = (ks->YMax() - ks->YMin()) / 120;
  for (int s = 0; s < pointSets; ++s) {
    auto* set = TTocke::Create(picture.get(), ks);
    std::vector<TRealPoint> points;
    points.reserve(1000);
    for (int i = 0; i < 1000; ++i) points.push_back({x0 + i * dx, y0 + (i % 97 + s) * dy});
    set->ReplacePoints(std::move(points));
    set->SetDrawRegresija(true);
  }
  return picture;
}
