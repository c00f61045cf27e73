#pragma once
// The zoom view: the widget that shows the picture at a zoom factor and a
// scroll position, with two scroll bars in step with it, and a one-shot point
// selection (the next button release over the view is reported).
//
// Painting. Only paintEvent draws on the screen. The view keeps the picture
// as a cached image (at the screen's device pixel ratio), drawn by OnPaint
// only when the picture changed: Invalidate, a new zoom, origin, size or
// pixel ratio. A message that the drawing raises (platform ShowMessage) is
// held back while the paint runs and shown once the paint has finished.
//
// Overlay. Between paints, Canvas() is still the view's TZoomCanvas, but its
// calls only record marks in page units and ask for update() of the pixels
// they touch; the next paint draws the marks over the cached picture:
// - a mark drawn with an exclusive-or pen (TPenMode::Xor) inverts what is
//   under it; drawing the same mark again (same call, same state) removes
//   it, as exclusive-or drawing on a screen does. Such marks stay until
//   removed so, or until ClearOverlay, across picture changes and zooms;
// - a copy-mode mark (a point's highlight) stays until the picture is next
//   drawn (the picture's own drawing then shows what is to stay) or until
//   ClearOverlay.
// A drag image therefore costs one small update per mouse move and never a
// new drawing of the picture.
//
// Dragging. In automatic drag mode a left button press starts a drag of the
// view (unless a point selection runs). The view is both the source and the
// only target: OnDragOver is raised at the start (Enter), at every mouse
// move inside the view (Move, or Enter after it came back) and once when the
// pointer leaves it (Leave); on the release OnDragDrop is raised when the last
// OnDragOver accepted and the pointer is inside, then OnEndDrag. During a
// drag the pointer shows DragCursor where the drop is accepted and the
// no-drop cursor elsewhere, and OnMouseMove is not raised.
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QScrollBar>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/PictureView.h"
#include "qt/zoom/CursorShapes.h"
#include "qt/zoom/ZoomCanvas.h"

class TZoom : public QWidget, public IPictureView {
  Q_OBJECT

 public:
  enum class TDragMode { Manual, Automatic };
  enum class TDragState { Enter, Leave, Move };

  explicit TZoom(QWidget* parent = nullptr);
  ~TZoom() override;

  // Events, by the names the main window binds. What a handler raises is shown
  // with ShowMessage and goes no further.
  std::function<void(TZoom& sender, TZoomCanvas& canvas)> OnPaint;
  // koor: the release position in view pixels; aborted: not the left button.
  std::function<void(TZoom& sender, void* where, int tip, TPoint koor, bool aborted)> OnPointSelected;
  std::function<void(TZoom& sender, Qt::KeyboardModifiers shift, Qt::MouseButtons buttons, int x, int y)>
      OnMouseMove;
  // The key events arrive accepted; a handler that ignores one lets it go on
  // to the parent. Without a handler the view passes every key on.
  std::function<void(TZoom& sender, QKeyEvent& event)> OnKeyDown;
  std::function<void(TZoom& sender, QKeyEvent& event)> OnKeyUp;
  std::function<void(TZoom& sender, int x, int y, TDragState state, bool& accept)> OnDragOver;
  std::function<void(TZoom& sender, int x, int y)> OnDragDrop;
  std::function<void(TZoom& sender, int x, int y, bool accepted)> OnEndDrag;
  // After the view changed its size (the window may fit the page again).
  std::function<void(TZoom& sender)> OnResize;
  // After the view zoomed by itself (Ctrl+wheel, a pinch): the new zoom.
  std::function<void(TZoom& sender, double zoom)> OnZoomed;

  // The scroll bars. A form gives its own (placed by its layout); when none
  // is given by the time the view is first shown, the view makes its own in
  // its parent and places them below and right of itself. Either may be null.
  void SetScrollBars(QScrollBar* horizontal, QScrollBar* vertical);
  QScrollBar* hsb() const { return hsb_; }
  QScrollBar* vsb() const { return vsb_; }

  // IPictureView.
  void SetPageSize(int width, int height) override;
  void Invalidate() override;
  TCanvas* Canvas() override { return &canvas_; }

  // Installs the millimetre mapping for the current zoom and scroll position.
  void UpdateMapping();
  // The installed mapping, with the platform's rounding to the nearest integer.
  TPoint DeviceToLogical(TPoint pixel);
  TPoint LogicalToDevice(TPoint page);

  TZoomCanvas& ZoomCanvas() { return canvas_; }
  int PageWidth() const { return pageWidth_; }
  int PageHeight() const { return pageHeight_; }

  // 0 fits the whole page (origin (0, 0)); any other z becomes the zoom
  // (|z|, at most 1000). The origin is then kept on the page.
  void ZoomTo(double z);
  double GetZoom() const { return canvas_.Zoom(); }
  void UpdateScrollBars();
  void ClampOrigin();
  // The zoom becomes z (as ZoomTo) with the page point under the view pixel
  // kept under it, as far as the page's edges allow.
  void ZoomAbout(double z, QPoint pixel);
  // After the screen's calibration changed: the mapping, the scroll bars and
  // the origin follow, and the picture is drawn anew.
  void ResolutionChanged();

  // The background outside the page (the view's colour).
  void SetColor(TColor color);
  TColor Color() const { return color_; }
  // The zoom of the last paint that filled the whole background; 0 at start.
  double LastZoom() const { return lastZoom_; }

  // Starts waiting for a click; raises Exception("Izbira ze poteka") while a
  // selection runs. The prompt goes to ShowPrompt.
  void BeginPointSelection(void* where, int tip, const std::string& prompt);
  bool Selecting() const { return selecting_; }

  // Raises OnMouseMove at the pointer's position with the given state when
  // the pointer is over the view, so that what follows the mouse is
  // refreshed although it did not move.
  void RefreshMouse(Qt::KeyboardModifiers shift, Qt::MouseButtons buttons = Qt::NoButton);

  void SetDragMode(TDragMode mode) { dragMode_ = mode; }
  TDragMode DragMode() const { return dragMode_; }
  void SetDragCursor(TCursor cursor) { dragCursor_ = cursor; }
  TCursor DragCursor() const { return dragCursor_; }
  bool Dragging() const { return dragging_; }
  // Ends a running drag without a drop (Escape, a lost focus, another
  // button): OnEndDrag reports it as refused.
  void CancelDrag();
  // The view's own cursor (shown when no drag runs).
  void SetCursorId(TCursor cursor);
  TCursor CursorId() const { return cursorId_; }

  // Removes every overlay mark and repaints what they covered.
  void ClearOverlay();
  // Antialiasing of the picture's drawing (off by default).
  void SetAntialiasing(bool on);
  bool Antialiasing() const { return canvas_.Antialiasing; }

  // The number of times the picture itself was drawn (for tests and
  // measurements: an overlay change must not raise it).
  int PictureRenders() const { return pictureRenders_; }

  QSize sizeHint() const override { return {100, 100}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TZoomCanvas;
  // From the canvas: a zoom or origin change; a mark drawn between paints.
  void MappingChanged();
  void AddMark(TZoomMark mark);

  void ScrollBarScroll(QScrollBar* bar, int position);
  void PlaceScrollBars();
  void MakeOwnScrollBars();
  void RenderPicture();
  // The picture drawn for another origin at the same scale is moved by
  // whole pixels and only the part that came into view is drawn, with what
  // the image's edges cut otherwise than before; the pixels are those of a
  // full drawing (see TZoomMapping::DeviceX and ZoomScroll.cpp).
  void ScrollPicture();
  // The picture's image of that many pixels; at ratio 1 it is a window into
  // a larger store, so that a scroll moves the window, not the pixels.
  void AllocatePicture(QSize pixels, qreal ratio);
  // Moves what the picture shows by (dx, dy) pixels; what comes into view is
  // left undefined. False when the picture is not the store's window.
  bool MovePicture(int dx, int dy);
  // Records the drawing pass for scrolling at this zoom, once.
  void RecordPass();
  // What the picture's pixels depend on besides the origin.
  struct TScale {
    double zoom = 0;
    int width = 0, height = 0, visW = 0, visH = 0;
    friend bool operator==(const TScale&, const TScale&) = default;
  };
  TScale CurrentScale() const;
  QPoint Anchor() const;
  void Paint(TZoomCanvas& canvas);
  void PaintTestImage(TZoomCanvas& canvas);
  void FillPastLastUnit(TZoomCanvas& canvas);
  void ComposeScreen();
  void DragTo(QPoint pixel);
  void FinishDrag(QPoint pixel);
  void ShowCursor();
  void EndDrag(QPoint pixel, bool mayDrop);
  // Scrolling by the wheel or while a drag holds the pointer at an edge.
  void ScrollBy(int dx, int dy);
  void AutoScroll();

  TZoomCanvas canvas_;
  QPointer<QScrollBar> hsb_;
  QPointer<QScrollBar> vsb_;
  bool ownsHsb_ = false;
  bool ownsVsb_ = false;
  bool barsConnected_ = false;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
  TColor color_ = clWhite;
  double lastZoom_ = 0;

  bool selecting_ = false;
  void* selWhere_ = nullptr;
  int selTip_ = 0;
  std::string selPrompt_;

  TDragMode dragMode_ = TDragMode::Manual;
  TCursor dragCursor_ = crDefault;
  TCursor cursorId_ = crDefault;
  bool dragging_ = false;
  bool dragInside_ = false;
  bool dragAccepted_ = false;
  QTimer autoScroll_;
  // Wheel turns below one step, kept until they make one.
  QPoint wheelRest_;
  double pinchRest_ = 0;

  // The picture as last drawn, and the picture with the overlay marks.
  QImage picture_;
  QImage screen_;
  bool pictureDirty_ = true;
  TScale pictureScale_;  // of picture_
  QPoint pictureAnchor_;  // the origin's pixel place when picture_ was drawn
  QPoint shownAnchor_;    // the same for what the widget shows
  // The calls of the last drawing pass, kept for scrolling at its zoom, and
  // for each the device pixels it may touch when the origin's pixel place
  // was passAnchor_, and whether its pixels may move where an edge of the
  // image cuts it.
  struct TCallReach {
    QRect box;
    bool edgeSensitive = false;
  };
  std::vector<TZoomMark> passCalls_;
  std::vector<TCallReach> passReach_;
  QPoint passAnchor_;
  bool passCached_ = false;
  // The whole pass at this scale was too large to keep: the next steps
  // record only what a drawing of the view leaves in, each at its place.
  bool passTooLarge_ = false;
  TScale passTooLargeAt_;
  // Where a step over a bounded pass draws its calls whole.
  QImage scratch_;
  // The store the picture's image is a window of (at ratio 1), its length in
  // pixels, and where the window starts. Zeroed by calloc, which takes fresh
  // pages from the system without writing them: the parts beside the window
  // cost nothing until a scroll first reaches them.
  struct TFreeStore {
    void operator()(std::uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint32_t[], TFreeStore> store_;
  std::ptrdiff_t storeSize_ = 0;
  std::ptrdiff_t storeBase_ = 0;
  bool screenDirty_ = true;
  bool painting_ = false;
  std::vector<TZoomMark> marks_;    // shown now, in drawing order
  std::vector<TZoomMark> pending_;  // drawn since the last paint
  int pictureRenders_ = 0;
  int pictureScrolls_ = 0;

 public:
  // The number of times the picture was moved for a scroll and only its new
  // part drawn.
  int PictureScrolls() const { return pictureScrolls_; }
};
