#include "view/WmfRecords.h"

#include <algorithm>
#include <limits>

#include "platform/PageGeometry.h"
#include "platform/Stream.h"

namespace wmf {

namespace {
// What a buffer with a sink holds before it sends its records on.
constexpr std::size_t kSinkBlock = 1 << 20;
}  // namespace

std::int16_t Clamp16(long long value) { return static_cast<std::int16_t>(ClampToPage(value)); }

// A record starts with a size placeholder that End fills in once the
// parameters are written, so no record function has to count its words.
std::size_t TWmfRecords::Begin(std::uint16_t function) {
  const std::size_t start = bytes_.size();
  DWord(0);
  Word(function);
  return start;
}

void TWmfRecords::End(std::size_t start) {
  const auto words = static_cast<std::uint32_t>((bytes_.size() - start) / 2);
  for (int i = 0; i < 4; ++i) bytes_[start + i] = static_cast<std::uint8_t>(words >> (8 * i));
  largest_ = std::max(largest_, words);
  if (sink_ && bytes_.size() >= kSinkBlock) Flush();
}

void TWmfRecords::SendTo(TStream& sink) {
  sink_ = &sink;
  bytes_.reserve(kSinkBlock + 256);
}

void TWmfRecords::Flush() {
  if (!sink_ || bytes_.empty()) return;
  sink_->Write(bytes_.data(), bytes_.size());
  sent_ += bytes_.size();
  bytes_.clear();
}

void TWmfRecords::Word(std::uint16_t w) {
  bytes_.push_back(static_cast<std::uint8_t>(w));
  bytes_.push_back(static_cast<std::uint8_t>(w >> 8));
}

void TWmfRecords::DWord(std::uint32_t d) {
  Word(static_cast<std::uint16_t>(d));
  Word(static_cast<std::uint16_t>(d >> 16));
}

// The two-coordinate records store y before x.
void TWmfRecords::SetWindowOrg(int x, int y) {
  const auto r = Begin(META_SETWINDOWORG);
  Short(y);
  Short(x);
  End(r);
}

void TWmfRecords::SetWindowExt(int x, int y) {
  const auto r = Begin(META_SETWINDOWEXT);
  Short(y);
  Short(x);
  End(r);
}

void TWmfRecords::SetBkColor(std::uint32_t color) {
  const auto r = Begin(META_SETBKCOLOR);
  DWord(color);
  End(r);
}

// The mode records go out in their short form (one parameter word); the
// optional second word is ignored by every reader.
void TWmfRecords::SetBkMode(std::uint16_t mode) {
  const auto r = Begin(META_SETBKMODE);
  Word(mode);
  End(r);
}

void TWmfRecords::SetTextColor(std::uint32_t color) {
  const auto r = Begin(META_SETTEXTCOLOR);
  DWord(color);
  End(r);
}

void TWmfRecords::SetTextAlign(std::uint16_t align) {
  const auto r = Begin(META_SETTEXTALIGN);
  Word(align);
  End(r);
}

void TWmfRecords::SetRop2(std::uint16_t mode) {
  const auto r = Begin(META_SETROP2);
  Word(mode);
  End(r);
}

void TWmfRecords::CreatePenIndirect(const TLogPen& pen) {
  const auto r = Begin(META_CREATEPENINDIRECT);
  Word(pen.style);
  Short(pen.width);  // the width is a point; only its x counts
  Short(0);
  DWord(pen.color);
  End(r);
}

void TWmfRecords::CreateBrushIndirect(const TLogBrush& brush) {
  const auto r = Begin(META_CREATEBRUSHINDIRECT);
  Word(brush.style);
  DWord(brush.color);
  Word(0);  // hatch, unused for solid and null brushes
  End(r);
}

void TWmfRecords::CreateFontIndirect(const TLogFont& font) {
  const auto r = Begin(META_CREATEFONTINDIRECT);
  Short(font.height);
  Short(0);  // width: the font's own aspect
  Short(font.escapement);
  Short(font.orientation);
  Short(font.weight);
  bytes_.push_back(font.italic ? 1 : 0);
  bytes_.push_back(font.underline ? 1 : 0);
  bytes_.push_back(font.strikeOut ? 1 : 0);
  bytes_.push_back(font.charSet);
  bytes_.push_back(0);  // output precision: default
  bytes_.push_back(0);  // clipping precision: default
  bytes_.push_back(0);  // quality: default
  bytes_.push_back(font.pitchAndFamily);
  // The face name always takes the full 32 bytes, zero-padded, so the record
  // has one size and the name is terminated even at 31 characters.
  const std::size_t n = std::min(font.faceName.size(), kFaceNameBytes - 1);
  for (std::size_t i = 0; i < kFaceNameBytes; ++i)
    bytes_.push_back(i < n ? static_cast<std::uint8_t>(font.faceName[i]) : 0);
  End(r);
}

void TWmfRecords::SelectObject(std::uint16_t index) {
  const auto r = Begin(META_SELECTOBJECT);
  Word(index);
  End(r);
}

void TWmfRecords::DeleteObject(std::uint16_t index) {
  const auto r = Begin(META_DELETEOBJECT);
  Word(index);
  End(r);
}

void TWmfRecords::MoveTo(int x, int y) {
  const auto r = Begin(META_MOVETO);
  Short(y);
  Short(x);
  End(r);
}

void TWmfRecords::LineTo(int x, int y) {
  const auto r = Begin(META_LINETO);
  Short(y);
  Short(x);
  End(r);
}

// One pass: a point that goes out as the same unit as the point before it
// is left out, and a record that is full ends where the next one begins, so
// the line stays unbroken. The point count is filled in when a record ends.
void TWmfRecords::Polyline(const std::vector<TPoint>& points) {
  constexpr std::uint16_t kMaxPoints = std::numeric_limits<std::int16_t>::max();
  std::size_t record = 0, countAt = 0;
  std::uint16_t count = 0;
  std::int16_t lastX = 0, lastY = 0;
  const auto open = [&] {
    record = Begin(META_POLYLINE);
    countAt = bytes_.size();
    Word(0);
    count = 0;
  };
  const auto put = [&](std::int16_t x, std::int16_t y) {
    Word(static_cast<std::uint16_t>(x));
    Word(static_cast<std::uint16_t>(y));
    lastX = x;
    lastY = y;
    ++count;
  };
  const auto close = [&] {
    bytes_[countAt] = static_cast<std::uint8_t>(count);
    bytes_[countAt + 1] = static_cast<std::uint8_t>(count >> 8);
    End(record);
  };
  for (const TPoint& p : points) {
    const std::int16_t x = Clamp16(p.x), y = Clamp16(p.y);
    if (count == 0) {
      open();
    } else if (x == lastX && y == lastY) {
      continue;
    } else if (count == kMaxPoints) {
      close();
      open();
      put(lastX, lastY);
    }
    put(x, y);
  }
  if (count == 0) return;
  if (count == 1) put(lastX, lastY);  // a line on one unit keeps its two points
  close();
}

// The rectangle's parameters run backwards: bottom, right, top, left.
void TWmfRecords::Rectangle(int left, int top, int right, int bottom) {
  const auto r = Begin(META_RECTANGLE);
  Short(bottom);
  Short(right);
  Short(top);
  Short(left);
  End(r);
}

void TWmfRecords::TextOut(int x, int y, std::string_view bytes) {
  const std::size_t n =
      std::min<std::size_t>(bytes.size(), std::numeric_limits<std::int16_t>::max());
  const auto r = Begin(META_TEXTOUT);
  Word(static_cast<std::uint16_t>(n));
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
  if (n % 2) bytes_.push_back(0);  // the string is padded to whole words
  Short(y);
  Short(x);
  End(r);
}

void TWmfRecords::Append(const TWmfRecords& other) {
  bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
  largest_ = std::max(largest_, other.largest_);
}

void TWmfRecords::Clear() {
  bytes_.clear();
  largest_ = 0;
  sent_ = 0;
}

}  // namespace wmf
