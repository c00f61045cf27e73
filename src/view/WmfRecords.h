#pragma once
// Writes Windows metafile records into a byte buffer, one small function per
// record type. Every record is a 32-bit size in 16-bit words, a 16-bit
// function number and its parameters, all little-endian; coordinates and other
// 16-bit values are clamped to the signed 16-bit range, never wrapped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"

class TStream;

namespace wmf {

// Record function numbers.
constexpr std::uint16_t META_EOF = 0x0000;
constexpr std::uint16_t META_SETBKCOLOR = 0x0201;
constexpr std::uint16_t META_SETBKMODE = 0x0102;
constexpr std::uint16_t META_SETROP2 = 0x0104;
constexpr std::uint16_t META_SETTEXTCOLOR = 0x0209;
constexpr std::uint16_t META_SETWINDOWORG = 0x020B;
constexpr std::uint16_t META_SETWINDOWEXT = 0x020C;
constexpr std::uint16_t META_LINETO = 0x0213;
constexpr std::uint16_t META_MOVETO = 0x0214;
constexpr std::uint16_t META_SETTEXTALIGN = 0x012E;
constexpr std::uint16_t META_SELECTOBJECT = 0x012D;
constexpr std::uint16_t META_DELETEOBJECT = 0x01F0;
constexpr std::uint16_t META_RECTANGLE = 0x041B;
constexpr std::uint16_t META_POLYLINE = 0x0325;
constexpr std::uint16_t META_TEXTOUT = 0x0521;
constexpr std::uint16_t META_CREATEPENINDIRECT = 0x02FA;
constexpr std::uint16_t META_CREATEFONTINDIRECT = 0x02FB;
constexpr std::uint16_t META_CREATEBRUSHINDIRECT = 0x02FC;

// Parameter values.
constexpr std::uint16_t PS_SOLID = 0;
constexpr std::uint16_t PS_NULL = 5;
constexpr std::uint16_t BS_SOLID = 0;
constexpr std::uint16_t BS_NULL = 1;
constexpr std::uint16_t TRANSPARENT = 1;
constexpr std::uint16_t OPAQUE = 2;
constexpr std::uint16_t R2_XORPEN = 7;
constexpr std::uint16_t R2_COPYPEN = 13;
constexpr unsigned TA_UPDATECP = 1;  // text starts at, and moves, the current position
constexpr std::uint8_t EASTEUROPE_CHARSET = 238;
constexpr std::uint8_t DEFAULT_PITCH = 0;
constexpr std::uint8_t FIXED_PITCH = 1;
constexpr std::uint8_t VARIABLE_PITCH = 2;
// Font families, the high four bits of the same byte.
constexpr std::uint8_t FF_ROMAN = 0x10;
constexpr std::uint8_t FF_SWISS = 0x20;
constexpr std::uint8_t FF_MODERN = 0x30;
constexpr std::size_t kFaceNameBytes = 32;  // 31 characters and a terminating zero

// The size in words of the records that every metafile has.
constexpr std::uint32_t kWindowRecordWords = 5;
constexpr std::uint32_t kEofRecordWords = 3;

// The value clamped to -32768 … 32767.
std::int16_t Clamp16(long long value);

// The parameters of a pen, a brush and a font object, as the records carry them.
struct TLogPen {
  std::uint16_t style = PS_SOLID;
  std::int16_t width = 1;
  std::uint32_t color = 0;  // 0x00BBGGRR
  friend bool operator==(const TLogPen&, const TLogPen&) = default;
};
struct TLogBrush {
  std::uint16_t style = BS_SOLID;
  std::uint32_t color = 0;
  friend bool operator==(const TLogBrush&, const TLogBrush&) = default;
};
struct TLogFont {
  std::int16_t height = 0;  // negative: character height without internal leading
  std::int16_t escapement = 0;  // tenths of a degree, counter-clockwise
  std::int16_t orientation = 0;
  std::int16_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = EASTEUROPE_CHARSET;
  std::uint8_t pitchAndFamily = DEFAULT_PITCH;
  std::string faceName;  // Windows-1250 bytes, at most 31
  friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

class TWmfRecords {
 public:
  void SetWindowOrg(int x, int y);
  void SetWindowExt(int x, int y);
  void SetBkColor(std::uint32_t color);
  void SetBkMode(std::uint16_t mode);
  void SetTextColor(std::uint32_t color);
  void SetTextAlign(std::uint16_t align);
  void SetRop2(std::uint16_t mode);
  void CreatePenIndirect(const TLogPen& pen);
  void CreateBrushIndirect(const TLogBrush& brush);
  void CreateFontIndirect(const TLogFont& font);
  void SelectObject(std::uint16_t index);
  void DeleteObject(std::uint16_t index);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // At least two points. A point on the unit of the point before it is left
  // out, but a line on one unit keeps two; more than 32767 points go out as
  // several joined records.
  void Polyline(const std::vector<TPoint>& points);
  void Rectangle(int left, int top, int right, int bottom);
  // Text bytes as the file carries them (Windows-1250), at most 32767.
  void TextOut(int x, int y, std::string_view bytes);
  // Records taken over from another buffer as they are.
  void Append(const TWmfRecords& other);

  // The records not yet sent on (all of them without a sink).
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // The bytes of every record so far, those sent on included.
  std::size_t Size() const { return sent_ + bytes_.size(); }
  // The size of the largest record written, in words (0 when empty).
  std::uint32_t LargestRecordWords() const { return largest_; }
  void Clear();

  // From now on the records go on to the stream in blocks as they end, so
  // that the buffer stays small however many there are; Flush sends the rest.
  void SendTo(TStream& sink);
  void Flush();

 private:
  std::size_t Begin(std::uint16_t function);
  void End(std::size_t start);
  void Word(std::uint16_t w);
  void Short(long long value) { Word(static_cast<std::uint16_t>(Clamp16(value))); }
  void DWord(std::uint32_t d);

  std::vector<std::uint8_t> bytes_;
  std::uint32_t largest_ = 0;
  TStream* sink_ = nullptr;
  std::size_t sent_ = 0;
};

}  // namespace wmf
