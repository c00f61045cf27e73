/*
 * Holds the size of a page and the widths and colours of its grid, and paints both. The Set
 * methods check or limit what they are given and report a change; the Store methods put values in
 * as they come and report nothing. Draw finds how many pixels a millimetre takes on the device and
 * asks LinePen, line by line, whether to draw and with which pen. During an export the red outline
 * is left out and no grid line is dropped for lack of room.
 */
#include "model/Prostor.h"

#include <algorithm>

#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/Slika.h"
#include "platform/PageGeometry.h"
#include "platform/Settings.h"

TProstor::TProstor(TComponent* owner) : Telement(owner) {
  if (auto* picture = dynamic_cast<TSlika*>(owner)) picture->spaces_.push_back(this);
}

TProstor* TProstor::Create(TComponent* owner) {
  auto p = Construct<TProstor>(owner);
  p->width_ = 1000;
  p->height_ = 1000;
  p->widths_[0] = 0;
  p->widths_[1] = 1;
  p->widths_[2] = 2;
  p->colors_[0] = p->colors_[1] = p->colors_[2] = clBlack;
  p->vezlaVidna_ = false;
  return p.release();
}

// Takes a long double, so that a huge number is compared before anything narrows it.
bool TProstor::DrawableSide(long double side) { return side >= 1 && side <= kPageMax; }

void TProstor::SetSize(int width, int height) {
  if (Slika()) {
    const TPoint min = Slika()->MinSpaceSize();
    width = IMax(width, min.x);
    height = IMax(height, min.y);
  }
  // The upper limit comes last and wins over the systems' minimum. It also keeps the size within
  // the 16-bit fields.
  width = std::clamp(width, 0, kPageMax);
  height = std::clamp(height, 0, kPageMax);
  // Compared after limiting: a request for 300 with a minimum of 450 changes nothing on a page
  // already 450 wide, given the same height.
  if (width == width_ && height == height_) return;
  width_ = static_cast<std::int16_t>(width);
  height_ = static_cast<std::int16_t>(height);
  if (Slika()) Slika()->PageSizeChanged();
  Changed();
}

void TProstor::SetLineWidth(int index, int width) {
  if (index < 0 || index > 2 || widths_[index] == width) return;
  widths_[index] = static_cast<std::int16_t>(width);
  Changed();
}

void TProstor::SetLineColor(int index, TColor color) {
  if (index < 0 || index > 2 || colors_[index] == color) return;
  colors_[index] = color;
  Changed();
}

void TProstor::SetVezlaVidna(bool visible) {
  if (visible == vezlaVidna_) return;
  vezlaVidna_ = visible;
  Changed();
}

void TProstor::StoreSize(int width, int height) {
  width_ = static_cast<std::int16_t>(width);
  height_ = static_cast<std::int16_t>(height);
}
// Unlike SetLineWidth, this does not test the index; the caller must pass 0 to 2.
void TProstor::StoreLineWidth(int index, int width) {
  widths_[index] = static_cast<std::int16_t>(width);
}
void TProstor::StoreLineColor(int index, TColor color) { colors_[index] = color; }

// The page's own values are millimetres rounded to the 6-byte form: 250 page units become 25.
bool TProstor::PageToWorld(TRealPoint& point) const {
  point.x = Round48(PageToMm(point.x));
  point.y = Round48(PageToMm(point.y));
  return true;
}

bool TProstor::LinePen(TCanvas& canvas, int i, double step) const {
  const int r = i % 10;
  const int minPixels = RunSettings().GridMinPixels;
  bool visible;
  if (r == 0)
    visible = true;
  else if (r == 5)
    visible = 5.0L * step > minPixels;
  else
    visible = step > minPixels;
  if (Slika() && Slika()->Exporting()) visible = true;
  if (!visible) return false;
  if (r == 0) {
    canvas.Pen.Color = colors_[2];
    canvas.Pen.Width = widths_[2];
  } else if (r == 5) {
    canvas.Pen.Color = colors_[1];
    canvas.Pen.Width = widths_[1];
  } else if (r == 1 || r == 6) {
    canvas.Pen.Color = colors_[0];
    canvas.Pen.Width = widths_[0];
  }
  return true;
}

void TProstor::Draw(TCanvas& canvas) {
  const bool exporting = Slika() && Slika()->Exporting();
  double step = 0;
  if (Slika()) {
    // The grid's density comes from the device drawn on; a canvas without
    // pixels of its own is taken as a screen of 96 pixels per inch at zoom 1.
    long double x = 96.0L / kMmPerInch, y = x;
    canvas.DevicePixelsPerMm(x, y);
    // The denser direction decides for both, so rows and columns thin out alike.
    step = RMin(Round48(x), Round48(y));
  }
  canvas.Pen.Width = 0;
  canvas.Pen.Color = clRed;
  canvas.Pen.Style = TPenStyle::Solid;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = clWhite;
  if (exporting && !RunSettings().ExportTransparent) {
    canvas.Pen.Style = TPenStyle::Clear;
    // A clear pen leaves the white page without an outline in the exported picture.
    canvas.Rectangle(0, 0, width_, height_);
  }
  if (!exporting) canvas.Rectangle(0, 0, width_, height_);
  canvas.Pen.Style = TPenStyle::Solid;
  if (!vezlaVidna_) return;
  // A negative size (only from a damaged file) draws no lines.
  // One line every millimetre.
  for (int i = 0; i <= height_ / kPageUnitsPerMm; ++i)
    if (LinePen(canvas, i, step)) {
      canvas.MoveTo(0, kPageUnitsPerMm * i);
      canvas.LineTo(width_, kPageUnitsPerMm * i);
    }
  for (int i = 0; i <= width_ / kPageUnitsPerMm; ++i)
    if (LinePen(canvas, i, step)) {
      canvas.MoveTo(kPageUnitsPerMm * i, 0);
      canvas.LineTo(kPageUnitsPerMm * i, height_);
    }
  if (exporting) return;
  // On the screen the red outline stays visible over the grid lines along
  // the page's edges.
  canvas.Pen.Width = 0;
  canvas.Pen.Color = clRed;
  canvas.Pen.Style = TPenStyle::Solid;
  // A solid brush would paint over the grid just drawn.
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.Rectangle(0, 0, width_, height_);
  canvas.Brush.Style = TBrushStyle::Solid;
}

const PropTable& TProstor::Properties() const {
  using P = TProstor;
  // Size, widths and colours have no rows here; they are set through the Store methods.
  static const PropTable table = [] {
    PropTable t = ElementProperties();
    t.push_back(Prop<P, &P::vezlaVidna, &P::SetVezlaVidna>("vezlaVidna", PropKind::Boolean));
    return t;
  }();
  return table;
}
