/*
 * Turns view size, resolution or calibration, zoom and origin into a visible window of whole page
 * units, and converts points between pixels and page units through that window. The setters store
 * their input and call Recompute, which derives the unit, then the visible size, then the anchors,
 * each step using the one before. The conversions, scroll bars and origin helpers read those
 * results and change nothing. An empty view gives a visible size of 0, which the pixel conversions
 * test for before they divide.
 */
#include "view/ZoomMapping.h"

#include <algorithm>
#include <cmath>

#include "formula/Real48.h"
#include "platform/PageGeometry.h"

namespace {
// A window wider than this (a tiny zoom) is held at it, so the truncation
// stays within an int.
constexpr long double MaxVisible = 1 << 30;

// At 96 dpi and zoom 1 the unit is 96 / 254, so 800 pixels give 2116.67 and the window is 2116
// units. The clamp comes before the cast, which is undefined for a value outside int.
int Visible(int pixels, double unit, double zoom) {
  const long double v = std::trunc(pixels / (static_cast<long double>(unit) * zoom));
  return static_cast<int>(std::clamp(v, 0.0L, MaxVisible));
}

// Ties go to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. Clamping first keeps
// the cast defined for far-off points.
int RoundNearest(long double v) {
  return static_cast<int>(std::clamp(std::nearbyint(v), static_cast<long double>(INT32_MIN),
                                     static_cast<long double>(INT32_MAX)));
}

// One bar, given the page extent D, the visible extent V and the bar position.
TScrollBarState Bar(int extent, int visible, int position) {
  // A page that just fits has nothing to scroll and gets the disabled bar. For extent 1000 and
  // visible 300 the maximum is 700, the large step 300 and the small step 15; below 20 visible
  // units the small step is held at 1.
  if (extent == 0 || visible == 0 || extent <= visible) return {};
  return {true, position, 0, extent - visible, visible, std::max(1, visible / 20)};
}
}  // namespace

void TZoomMapping::SetResolution(double dpiX, double dpiY) {
  dpiX_ = dpiX;
  dpiY_ = dpiY;
  Recompute();
}

void TZoomMapping::SetCalibration(double pixelsPerMm) {
  calibration_ = pixelsPerMm > 0 && std::isfinite(pixelsPerMm) ? pixelsPerMm : 0;
  Recompute();
}

double TZoomMapping::ScreenPixelsPerMm(double dpi, double calibration) {
  return calibration > 0 && std::isfinite(calibration) ? calibration : static_cast<double>(dpi / kMmPerInch);
}

double TZoomMapping::CalibratedPixelsPerMm(double pixelsPerMm, double lineMm, double measuredMm) {
  // Written as a negated conjunction so that a NaN argument, which fails every comparison, is
  // refused too. A 100 mm line at 4 pixels per mm that measures 80 mm gives 5.
  if (!(pixelsPerMm > 0 && lineMm > 0 && measuredMm > 0)) return 0;
  const double v = pixelsPerMm * lineMm / measuredMm;
  return std::isfinite(v) ? v : 0;
}

void TZoomMapping::SetViewSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  Recompute();
}

bool TZoomMapping::SetZoom(double z) {
  // std::min hands a NaN first argument through, so the isnan test below still sees it. The
  // comparison with zoom_ comes after the limit: 2500 is no change when the zoom is already 1000.
  z = std::min(std::fabs(z), MaxZoom);
  if (z == zoom_ || z == 0 || std::isnan(z)) return false;
  zoom_ = z;
  Recompute();
  return true;
}

bool TZoomMapping::SetOrigin(TPoint p) {
  if (p == origin_) return false;
  origin_ = p;
  Recompute();
  return true;
}

void TZoomMapping::Recompute() {
  if (calibration_ > 0) {
    unitX_ = unitY_ = Round48(calibration_ / static_cast<long double>(kPageUnitsPerMm));
  } else {
    unitX_ = Round48(dpiX_ / static_cast<long double>(kPageUnitsPerInch));
    unitY_ = Round48(dpiY_ / static_cast<long double>(kPageUnitsPerInch));
  }
  visW_ = Visible(width_, unitX_, zoom_);
  visH_ = Visible(height_, unitY_, zoom_);
  // With width 800, window 2116 and origin 100 the place is 37.8, so the anchor is 38.
  anchorX_ = visW_ ? RoundNearest(static_cast<long double>(origin_.x) * width_ / visW_) : 0;
  anchorY_ = visH_ ? RoundNearest(static_cast<long double>(origin_.y) * height_ / visH_) : 0;
}

TZoomRect TZoomMapping::WindowRect() const {
  return {origin_.x, origin_.y + visH_, origin_.x + visW_, origin_.y};
}

// For 800 pixels at 96 dpi and a page 1000 wide the ratio is 2.11667; less 0.001, the window is
// 1000.47 units, truncated to 1000.
double TZoomMapping::FitZoom(int pageWidth, int pageHeight) const {
  const long double zx = std::fabs((width_ / static_cast<long double>(unitX_)) / pageWidth);
  const long double zy = std::fabs((height_ / static_cast<long double>(unitY_)) / pageHeight);
  const double z = Round48(zx < zy ? zx : zy);
  return Round48(z - 0.001L);
}

double TZoomMapping::ScaleX() const { return visW_ ? static_cast<double>(width_) / visW_ : 0; }
double TZoomMapping::ScaleY() const { return visH_ ? static_cast<double>(height_) / visH_ : 0; }

double TZoomMapping::DeviceX(double pageX) const {
  if (!visW_) return 0;
  // The subtraction of a whole number is exact: the same page point gets the
  // same fraction of a pixel at every origin.
  return static_cast<double>(pageX * static_cast<long double>(width_) / visW_ - AnchorX());
}

double TZoomMapping::DeviceY(double pageY) const {
  if (!visH_) return height_;
  return static_cast<double>(static_cast<long double>(height_) + AnchorY() -
                             pageY * static_cast<long double>(height_) / visH_);
}

TPoint TZoomMapping::LogicalToDevice(TPoint page) const {
  if (!visW_ || !visH_) return {0, height_};
  // The distance from the origin is scaled and then rounded, so the rounding here varies with the
  // origin, unlike in DeviceX and PixelX.
  const long double x = static_cast<long double>(page.x - origin_.x) * width_ / visW_;
  const long double y = (static_cast<long double>(origin_.y) + visH_ - page.y) * height_ / visH_;
  return {RoundNearest(x), RoundNearest(y)};
}

TPoint TZoomMapping::DeviceToLogical(TPoint pixel) const {
  if (!width_ || !height_) return origin_;
  const long double x = origin_.x + static_cast<long double>(pixel.x) * visW_ / width_;
  const long double y = static_cast<long double>(origin_.y) + visH_ -
                        static_cast<long double>(pixel.y) * visH_ / height_;
  return {RoundNearest(x), RoundNearest(y)};
}

TScrollBarState TZoomMapping::HorizontalBar(int pageWidth) const {
  return Bar(pageWidth, visW_, origin_.x);
}

TScrollBarState TZoomMapping::VerticalBar(int pageHeight) const {
  // For page 1000 and window 300, origin 700 gives position 0 and origin 0 gives 700.
  return Bar(pageHeight, visH_, pageHeight - visH_ - origin_.y);
}

TPoint TZoomMapping::ClampedOrigin(int pageWidth, int pageHeight) const {
  TPoint p = origin_;
  if (p.x + visW_ > pageWidth) p.x = std::max(0, pageWidth - visW_);
  if (p.y + visH_ > pageHeight) p.y = std::max(0, pageHeight - visH_);
  return p;
}

// Solves DeviceToLogical for the origin; y is counted from the view's bottom, hence height_ -
// pixel.y. To zoom about a pixel, take its page point before SetZoom and call this after it,
// because visW_ and visH_ are those of the current zoom.
TPoint TZoomMapping::OriginKeeping(TPoint page, TPoint pixel) const {
  if (!width_ || !height_) return origin_;
  const long double x = page.x - static_cast<long double>(pixel.x) * visW_ / width_;
  const long double y = page.y - static_cast<long double>(height_ - pixel.y) * visH_ / height_;
  return {std::max(0, RoundNearest(x)), std::max(0, RoundNearest(y))};
}
