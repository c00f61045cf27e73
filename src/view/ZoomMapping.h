#pragma once
// The millimetre mapping of the zoom view, as plain arithmetic: page units of
// 0.1 mm with y up, shown in a view of W × H pixels at a zoom factor and a
// scroll position (the page point at the view's bottom-left corner).
//
// The visible window is a whole number of page units: visW = Trunc(W /
// (UnitPixelsX × Zoom)), visH likewise, and it is stretched over the whole
// view, so the effective scale W / visW is a little larger than
// UnitPixelsX × Zoom. Every conversion between pixels and page units uses
// exactly that stretched window, rounded to the nearest integer.
//
// The mapping is recomputed whenever one of its inputs changes, so the window
// always describes the current view size, zoom and origin.
#include <cmath>

#include "platform/Canvas.h"

// A rectangle of four integers; for the window (page units) top > bottom.
struct TZoomRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const TZoomRect&, const TZoomRect&) = default;
};

// What one scroll bar shows: enabled with position, range and large step, or
// disabled (the other fields are then of no meaning and left at 0).
struct TScrollBarState {
  bool enabled = false;
  int position = 0;
  int minimum = 0;
  int maximum = 0;
  int largeStep = 0;
  // An arrow's step, and a wheel's line: a twentieth of the visible extent.
  int smallStep = 0;
  friend bool operator==(const TScrollBarState&, const TScrollBarState&) = default;
};

class TZoomMapping {
 public:
  static constexpr double MaxZoom = 1000;

  // Logical pixels per inch of the screen; UnitPixels = dpi / 254.
  void SetResolution(double dpiX, double dpiY);
  // A screen measured with a ruler: its true pixels per millimetre, the same
  // in both directions, replace the logical inch (UnitPixels = value / 10),
  // so that zoom 1 shows the page at its true size. 0 (or anything not a
  // positive number) goes back to the logical inch.
  void SetCalibration(double pixelsPerMm);
  double Calibration() const { return calibration_; }

  // Pixels per millimetre at zoom 1: the calibration when there is one, else
  // the logical inch (dpi / 25.4).
  static double ScreenPixelsPerMm(double dpi, double calibration);
  // A line drawn lineMm long at pixelsPerMm measured measuredMm on the
  // screen: the screen's true pixels per millimetre. 0 when either length
  // is not positive.
  static double CalibratedPixelsPerMm(double pixelsPerMm, double lineMm, double measuredMm);
  // The view's client size in pixels.
  void SetViewSize(int width, int height);

  // The zoom becomes |z|, at most 1000. Returns false when that is the
  // current zoom (nothing changes then). A zoom of 0 is refused the same way:
  // it would make the visible window infinite.
  bool SetZoom(double z);
  // Returns false when p is the current origin.
  bool SetOrigin(TPoint p);

  double UnitPixelsX() const { return unitX_; }
  double UnitPixelsY() const { return unitY_; }
  double Zoom() const { return zoom_; }
  TPoint Origin() const { return origin_; }
  int ViewWidth() const { return width_; }
  int ViewHeight() const { return height_; }

  // The page area shown: (Origin.x, Origin.y + visH, Origin.x + visW, Origin.y).
  TZoomRect WindowRect() const;
  // (0, 0, W, H).
  TZoomRect ViewportRect() const { return {0, 0, width_, height_}; }
  int VisibleWidth() const { return visW_; }
  int VisibleHeight() const { return visH_; }

  // The zoom that fits a page of positive size into the view: the smaller of
  // the two ratios, less 0.001 so that the truncated window still holds the
  // whole page. The caller sets the origin to (0, 0) with it.
  double FitZoom(int pageWidth, int pageHeight) const;

  // Page point to pixel and back, rounded to the nearest integer (ties to
  // even). With an empty view or window every result is the corner point.
  TPoint LogicalToDevice(TPoint page) const;
  TPoint DeviceToLogical(TPoint pixel) const;
  // The same without rounding, for drawing. Drawing places the pixels by the
  // page, not by the view: a page point's pixel is its place at the scale
  // less the origin's place rounded to a whole pixel (AnchorX, AnchorY), so
  // that scrolling moves every drawn pixel by the same whole number of
  // pixels and a scrolled view is exactly a full drawing at the new origin.
  // This is within half a pixel of the rounded conversions above.
  double DeviceX(double pageX) const;
  double DeviceY(double pageY) const;
  // The origin's place in whole pixels at the scale.
  int AnchorX() const { return anchorX_; }
  int AnchorY() const { return anchorY_; }
  // The pixel a page point is drawn on: its place at the scale rounded to
  // the nearest pixel (ties to even), less the anchor. The rounding does not
  // depend on the origin, so a scroll moves every such pixel alike.
  int PixelX(int pageX) const {
    return visW_ ? static_cast<int>(std::nearbyint(static_cast<double>(pageX) * width_ / visW_)) - anchorX_ : 0;
  }
  int PixelY(int pageY) const {
    return visH_ ? height_ + anchorY_ - static_cast<int>(std::nearbyint(static_cast<double>(pageY) * height_ / visH_))
                 : height_;
  }
  // Pixels per page unit of the installed window (W / visW and H / visH).
  double ScaleX() const;
  double ScaleY() const;

  // The two scroll bars for a page of the given size. The horizontal position
  // is the origin's x; the vertical bar runs the other way, so that position
  // 0 shows the top of the page.
  TScrollBarState HorizontalBar(int pageWidth) const;
  TScrollBarState VerticalBar(int pageHeight) const;
  // The origin that a bar's new position asks for.
  TPoint OriginForHorizontal(int position) const { return {position, origin_.y}; }
  TPoint OriginForVertical(int barMaximum, int position) const {
    return {origin_.x, barMaximum - position};
  }
  // The origin pulled back so that no background shows beyond the page's
  // right and top edges, unless the page is smaller than the window, where
  // that coordinate becomes 0.
  TPoint ClampedOrigin(int pageWidth, int pageHeight) const;
  // The origin at which the page point lies under the view pixel, at the
  // current zoom and view size; never below (0, 0).
  TPoint OriginKeeping(TPoint page, TPoint pixel) const;

 private:
  void Recompute();

  double dpiX_ = 96;
  double dpiY_ = 96;
  double calibration_ = 0;
  double unitX_ = 96.0 / 254.0;
  double unitY_ = 96.0 / 254.0;
  double zoom_ = 1;
  TPoint origin_;
  int width_ = 0;
  int height_ = 0;
  int visW_ = 0;
  int visH_ = 0;
  int anchorX_ = 0;
  int anchorY_ = 0;
};
