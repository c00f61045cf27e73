#pragma once
// The view's drawing surface: page units of 0.1 mm with y up, mapped onto the
// zoom view's pixels at its zoom and scroll position.
//
// While the view paints, the calls draw into the view's cached picture. At
// any other time they do not touch the screen: they become marks of the
// view's overlay (see TZoom), which the next paint draws over the picture.
#include <QPainter>
#include <optional>

#include "platform/Canvas.h"
#include "qt/zoom/ZoomPainter.h"
#include "view/ZoomMapping.h"

class TZoom;

// Texts measured in Qt's fonts at a fine scale, for canvases without fonts
// of their own (the metafile): install it with SetTextMeasure.
TTextExtent MeasureTextWithQt(const TFont& font, const std::string& text);

class TZoomCanvas : public TCanvas {
 public:
  // A surface bound to a view (which gives it its size and resolution), or a
  // free one whose Mapping() the caller sets up (benchmarks, image export).
  explicit TZoomCanvas(TZoom* view = nullptr);

  // Takes the view's size, the screen's logical pixels per inch and the
  // screen's calibration (run setting ScreenPixelsPerMm), if any.
  void UpdateMapping();
  // |z|, at most 1000; when it changes, the view updates its scroll bars and
  // repaints. Setting the current value does nothing.
  void SetZoom(double z);
  // The page point at the view's bottom-left corner; as SetZoom.
  void SetOrigin(TPoint p);

  double Zoom() const { return mapping_.Zoom(); }
  TPoint Origin() const { return mapping_.Origin(); }
  double UnitPixelsX() const { return mapping_.UnitPixelsX(); }
  double UnitPixelsY() const { return mapping_.UnitPixelsY(); }
  TZoomRect WindowRect() const { return mapping_.WindowRect(); }
  TZoomRect ViewportRect() const { return mapping_.ViewportRect(); }
  TPoint LogicalToDevice(TPoint page) const { return mapping_.LogicalToDevice(page); }
  TPoint DeviceToLogical(TPoint pixel) const { return mapping_.DeviceToLogical(pixel); }
  const TZoomMapping& Mapping() const { return mapping_; }
  // Measured by the mapping over a centimetre from the page's origin, so that
  // the pixel rounding matters less.
  bool DevicePixelsPerMm(long double& x, long double& y) const override;
  TZoomMapping& Mapping() { return mapping_; }

  // Copy-mode drawing with antialiasing; off by default (crisp one-pixel
  // lines, as the page grid wants).
  bool Antialiasing = false;

  // Draws onto the painter (device coordinates = view pixels) until End.
  void Begin(QPainter& painter);
  void End();
  bool Painting() const { return painter_.has_value(); }
  // The painter between Begin and End, else null.
  QPainter* Painter() const { return qpainter_; }
  // Until EndRecording the calls are kept in the list, not drawn; Replay
  // draws such a list between Begin and End as the calls would have drawn.
  // A recording bounded to the view leaves out what a drawing of the whole
  // view at this place would leave out (see VisiblePageX); it is replayed
  // only here. One that grows past `boundAfter` calls is bounded to the view
  // from there on: what it holds then is all the calls that reach the view
  // here, and more. EndRecording tells whether it was bounded.
  void BeginRecording(std::vector<TZoomMark>& into, bool boundedToView = false,
                      size_t boundAfter = static_cast<size_t>(-1)) {
    recording_ = &into;
    recordingBounded_ = boundedToView;
    boundAfter_ = boundAfter;
  }
  bool EndRecording() {
    const bool bounded = RecordingBounded();
    recording_ = nullptr;
    recordingBounded_ = false;
    return bounded;
  }
  void Replay(const std::vector<TZoomMark>& calls);
  void ReplayOne(const TZoomMark& call) {
    if (painter_) painter_->Mark(call);
  }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  // Measured in the font as this surface draws it at its scale.
  TTextExtent MeasureText(const std::string& text) const override;
  // While painting: the view, or the part its clip leaves, with a margin
  // of the pen's width and some pixels.
  bool VisiblePageX(int& from, int& to) const override;
  bool VisiblePageY(int& from, int& to) const override;

 private:
  // The page range a span of device pixels, widened by the current pen and
  // some pixels, can be reached from: x when across, else y.
  bool VisiblePage(bool across, int& from, int& to) const;
  // While recording bounded to the view: lines through these points, with
  // the current pen, cannot reach the view.
  bool BesideView(const TPoint* points, size_t count) const;
  bool RecordingBounded() const { return recording_ && (recordingBounded_ || recording_->size() > boundAfter_); }
  void Record(TZoomMark::Kind kind, std::vector<TPoint> points, const std::string& text = {});

  TZoom* view_;
  TZoomMapping mapping_;
  TPoint position_;
  std::optional<TZoomPainter> painter_;
  QPainter* qpainter_ = nullptr;
  std::vector<TZoomMark>* recording_ = nullptr;
  bool recordingBounded_ = false;
  size_t boundAfter_ = static_cast<size_t>(-1);
};
