#pragma once
// The space: the sheet of millimetre paper. It holds the page size and draws
// the page with its centimetre, half-centimetre and millimetre grid.
#include <cstdint>

#include "model/Element.h"

class TProstor : public Telement {
 public:
  // Known to a picture that owns it directly from the start, so that the
  // picture finds its spaces without a walk over every element.
  explicit TProstor(TComponent* owner);
  // The program's constructor: name "Prostor", 100 × 100 mm, widths 0, 1, 2.
  static TProstor* Create(TComponent* owner);

  const char* ClassName() const override { return "TProstor"; }
  void Draw(TCanvas& canvas) override;
  bool PageToWorld(TRealPoint& point) const override;
  const PropTable& Properties() const override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Never smaller than the coordinate systems need.
  void SetSize(int width, int height);
  // True when a page of that side (page units) can be drawn: at least one
  // page unit, at most a 16-bit coordinate. Typed sizes outside are refused;
  // a document may hold any.
  static bool DrawableSide(long double side);
  // index 0: millimetre lines, 1: half-centimetre, 2: centimetre.
  int LineWidth(int index) const { return widths_[index]; }
  TColor LineColor(int index) const { return colors_[index]; }
  void SetLineWidth(int index, int width);
  void SetLineColor(int index, TColor color);
  bool vezlaVidna() const { return vezlaVidna_; }
  void SetVezlaVidna(bool visible);

  // The stored form of the size, widths and colours, set as read.
  void StoreSize(int width, int height);
  void StoreLineWidth(int index, int width);
  void StoreLineColor(int index, TColor color);

 private:
  // Whether grid line i is drawn; sets the pen for it when it is.
  bool LinePen(TCanvas& canvas, int i, double step) const;

  std::int16_t width_ = 0, height_ = 0;
  std::int16_t widths_[3] = {0, 0, 0};
  TColor colors_[3] = {0, 0, 0};
  bool vezlaVidna_ = false;
};
