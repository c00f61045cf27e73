#include "view/Meta3.h"

#include "view/ExportFonts.h"

#include <algorithm>

#include "platform/Colors.h"
#include "platform/PageGeometry.h"
#include "platform/Stream.h"
#include "platform/Text.h"

void TMetafileCanvas::Record() {
  if (recording_) return;
  // The window records are written when the metafile is put together at
  // Close, from the bounds taken here, so the header's extents and the window
  // always agree even if Bounds changes while recording.
  recording_ = true;
  recordedBounds_ = Bounds;
  if (sink_) StartStream();
}

namespace {
// Extents are clamped to +-32767 so that the window and the description
// (and with it the file's box) agree even for absurd bounds.
long long Extent(long long v) { return std::clamp<long long>(v, -kPageMax, kPageMax); }
}  // namespace

wmf::TWmfRecords TMetafileCanvas::WindowRecords() const {
  const TBoundsRect& b = recordedBounds_;
  wmf::TWmfRecords window;
  window.SetWindowOrg(b.left, b.bottom);
  window.SetWindowExt(static_cast<int>(Extent(static_cast<long long>(b.right) - b.left)),
                      static_cast<int>(-Extent(static_cast<long long>(b.bottom) - b.top)));
  return window;
}

TMetafilePict TMetafileCanvas::Describe() const {
  const TBoundsRect& b = recordedBounds_;
  TMetafilePict pict;
  pict.MappingMode = MM_LOMETRIC;
  pict.XExt = static_cast<std::int16_t>(Extent(static_cast<long long>(b.right) - b.left));
  pict.YExt = static_cast<std::int16_t>(Extent(static_cast<long long>(b.bottom) - b.top));
  return pict;
}

TMetafilePict TMetafileCanvas::Close() {
  Record();
  wmf::TWmfRecords window = WindowRecords();
  // A later recording replays the earlier drawing under its own window
  // records; the earlier ones are not repeated, they would override them.
  window.Append(drawing_);

  auto mf = std::make_shared<TMetafile>();
  mf->Records = window.Bytes();
  mf->ObjectCount = handles_.Peak();
  mf->LargestRecordWords = window.LargestRecordWords();
  metafile_ = std::move(mf);
  recording_ = false;

  TMetafilePict pict = Describe();
  pict.Metafile = metafile_;
  return pict;
}

void TMetafileCanvas::StreamTo(TStream& out) {
  sink_ = &out;
  recording_ = false;
}

// The placement header is complete at once (it holds only the box); the
// metafile header goes out with zero counts and is written again at the end.
void TMetafileCanvas::StartStream() {
  const TMetafilePict pict = Describe();
  CheckPlaceable(pict.MappingMode, pict.XExt, pict.YExt);
  const auto placement = PlacementHeader(pict.XExt, pict.YExt);
  sink_->Write(placement.data(), placement.size());
  const auto header = MetafileHeader(0, 0, 0);
  sink_->Write(header.data(), header.size());
  const wmf::TWmfRecords window = WindowRecords();
  sink_->Write(window.Bytes().data(), window.Bytes().size());
  windowBytes_ = window.Size();
  windowLargest_ = window.LargestRecordWords();
  drawing_.SendTo(*sink_);
}

void TMetafileCanvas::EndStream() {
  Record();
  drawing_.Flush();
  const auto end = EndRecord();
  sink_->Write(end.data(), end.size());
  const auto words = static_cast<std::uint32_t>((windowBytes_ + drawing_.Size()) / 2);
  const auto header =
      MetafileHeader(words, handles_.Peak(), std::max(windowLargest_, drawing_.LargestRecordWords()));
  sink_->Overwrite(kPlacementHeaderBytes, header.data(), header.size());
}

// A new object is created and selected before the old one is deleted: a
// selected object must not be deleted, and the order keeps the object
// count at the number of kinds in use plus one.
template <typename Log, typename Create>
void TMetafileCanvas::Select(TSelected<Log>& selected, const Log& wanted, Create create) {
  if (selected.index >= 0 && selected.log == wanted) return;
  create(wanted);
  const std::uint16_t index = handles_.Add();
  drawing_.SelectObject(index);
  if (selected.index >= 0) {
    drawing_.DeleteObject(static_cast<std::uint16_t>(selected.index));
    handles_.Remove(static_cast<std::uint16_t>(selected.index));
  }
  selected.index = index;
  selected.log = wanted;
}

wmf::TLogPen TMetafileCanvas::WantedPen() const {
  wmf::TLogPen p;
  if (Pen.Style == TPenStyle::Clear) {
    // Width and colour of a null pen mean nothing; fixed values keep a
    // colour change on an invisible pen from making a new object.
    p.style = wmf::PS_NULL;
    p.width = 0;
    p.color = 0;
    return p;
  }
  p.style = wmf::PS_SOLID;
  // Width 0 asks for the thinnest line the device can draw and goes out as
  // 0, which players draw as exactly that; written as 1 it would look like
  // the 0.1 mm lines drawn beside it. A negative width means the same.
  p.width = wmf::Clamp16(std::max(Pen.Width, 0));
  p.color = ColorToRGB(Pen.Color);
  return p;
}

wmf::TLogBrush TMetafileCanvas::WantedBrush() const {
  wmf::TLogBrush b;
  if (Brush.Style == TBrushStyle::Clear) {
    b.style = wmf::BS_NULL;
    b.color = 0;
    return b;
  }
  b.style = wmf::BS_SOLID;
  b.color = ColorToRGB(Brush.Color);
  return b;
}

wmf::TLogFont TMetafileCanvas::WantedFont() const {
  wmf::TLogFont f;
  f.height = wmf::Clamp16(-static_cast<long long>(Font.HeightUnits()));
  // A turned text turns its letters with its baseline.
  f.escapement = wmf::Clamp16(Font.Escapement);
  f.orientation = f.escapement;
  f.weight = (Font.Style & fsBold) ? 700 : 400;
  f.italic = (Font.Style & fsItalic) != 0;
  f.underline = (Font.Style & fsUnderline) != 0;
  f.strikeOut = (Font.Style & fsStrikeOut) != 0;
  f.charSet = wmf::EASTEUROPE_CHARSET;
  switch (Font.Pitch) {
    case TFontPitch::Default: f.pitchAndFamily = wmf::DEFAULT_PITCH; break;
    case TFontPitch::Fixed: f.pitchAndFamily = wmf::FIXED_PITCH; break;
    case TFontPitch::Variable: f.pitchAndFamily = wmf::VARIABLE_PITCH; break;
  }
  // The family in the high four bits: a reader without the face puts one
  // of the same kind in its place.
  switch (FaceKindOf(Font.Name)) {
    case TFaceKind::Serif: f.pitchAndFamily |= wmf::FF_ROMAN; break;
    case TFaceKind::SansSerif: f.pitchAndFamily |= wmf::FF_SWISS; break;
    case TFaceKind::Monospace: f.pitchAndFamily |= wmf::FF_MODERN; break;
    case TFaceKind::Unknown: break;
  }
  // Windows-1250 is one byte per character, so cutting bytes cuts between
  // characters.
  f.faceName = Utf8ToCp1250Lossy(Font.Name);
  if (f.faceName.size() > wmf::kFaceNameBytes - 1) f.faceName.resize(wmf::kFaceNameBytes - 1);
  return f;
}

void TMetafileCanvas::UsePen() {
  Select(pen_, WantedPen(), [this](const wmf::TLogPen& p) { drawing_.CreatePenIndirect(p); });
}

void TMetafileCanvas::UseBrush() {
  Select(brush_, WantedBrush(), [this](const wmf::TLogBrush& b) { drawing_.CreateBrushIndirect(b); });
}

void TMetafileCanvas::UseFont() {
  Select(font_, WantedFont(), [this](const wmf::TLogFont& f) { drawing_.CreateFontIndirect(f); });
}

void TMetafileCanvas::UseRop() {
  const std::uint16_t wanted = Pen.Mode == TPenMode::Xor ? wmf::R2_XORPEN : wmf::R2_COPYPEN;
  if (wanted == rop_) return;
  drawing_.SetRop2(wanted);
  rop_ = wanted;
}

// Text state goes out before the first text even where it equals the
// device context's defaults, so the text looks the same whatever state the
// player starts in; after that only changes are written.
void TMetafileCanvas::UseTextState() {
  const auto align = static_cast<std::uint16_t>(TextAlign());
  if (textAlignSet_ != align) {
    drawing_.SetTextAlign(align);
    textAlignSet_ = align;
  }
  const std::uint32_t color = ColorToRGB(Font.Color);
  if (textColor_ != color) {
    drawing_.SetTextColor(color);
    textColor_ = color;
  }
  const bool clear = Brush.Style == TBrushStyle::Clear;
  const std::uint16_t mode = clear ? wmf::TRANSPARENT : wmf::OPAQUE;
  if (bkMode_ != mode) {
    drawing_.SetBkMode(mode);
    bkMode_ = mode;
  }
  if (!clear) {
    const std::uint32_t bk = ColorToRGB(Brush.Color);
    if (bkColor_ != bk) {
      drawing_.SetBkColor(bk);
      bkColor_ = bk;
    }
  }
}

// The move is written just before the line that starts from it, after the
// pen records that line needs: readers that turn a move and its lines into
// one path would otherwise give the move to the previous pen's path and lose
// the line. Only lines and updating text use the current position, so the
// delay changes nothing else, and a run of moves collapses to the last one.
void TMetafileCanvas::MoveTo(int x, int y) {
  Record();
  pendingMove_ = TPoint{x, y};
}

void TMetafileCanvas::FlushMove() {
  if (!pendingMove_) return;
  drawing_.MoveTo(pendingMove_->x, pendingMove_->y);
  pendingMove_.reset();
}

namespace {
TPoint Written(TPoint p) { return {wmf::Clamp16(p.x), wmf::Clamp16(p.y)}; }
}  // namespace

// A line to the point where the line just written ended adds nothing: a
// densely sampled graph would otherwise repeat each page unit thousands of
// times. Only a line straight after such a line is left out; anything in
// between (a move, a pen, other drawing) writes the line as it comes.
void TMetafileCanvas::LineTo(int x, int y) {
  Record();
  UsePen();
  UseRop();
  const TPoint to = Written({x, y});
  if (!pendingMove_ && lastLineEnd_ && *lastLineEnd_ == to && drawing_.Size() == lastLineBytes_) return;
  FlushMove();
  drawing_.LineTo(to.x, to.y);
  lastLineEnd_ = to;
  lastLineBytes_ = drawing_.Size();
}

// The records leave out points on the unit of the point before them.
void TMetafileCanvas::Polyline(const std::vector<TPoint>& points) {
  Record();
  if (points.size() < 2) return;  // a single point draws nothing
  UsePen();
  UseRop();
  drawing_.Polyline(points);
}

void TMetafileCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record();
  UsePen();
  UseBrush();
  UseRop();
  drawing_.Rectangle(x1, y1, x2, y2);
}

void TMetafileCanvas::TextOut(int x, int y, const std::string& text) {
  Record();
  if (text.empty()) return;
  UseFont();
  UseTextState();
  if (TextAlign() & wmf::TA_UPDATECP) FlushMove();
  drawing_.TextOut(x, y, Utf8ToCp1250Lossy(text));
}
