#pragma once
// The abstract drawing surface. Every element draws through it in page units
// (0.1 mm, y up). Pen, brush and font are plain state that each drawing call
// reads at the moment it is made; the concrete canvases (the view's, the
// metafile recorder, the test recorder) turn the calls into pixels or records.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Colors.h"

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

enum class TPenStyle : std::uint8_t { Solid, Clear };
enum class TPenMode : std::uint8_t { Copy, Xor };
enum class TBrushStyle : std::uint8_t { Solid, Clear };
enum class TFontPitch : std::uint8_t { Default, Variable, Fixed };

// Font styles as a one-byte set, bit 0 = bold.
using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// Text alignment flags, with the values of the graphics interface, so a
// metafile can carry them as they are.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;
constexpr unsigned TA_HORIZONTAL_MASK = 6;
constexpr unsigned TA_VERTICAL_MASK = 24;

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // page units; 0 is the thinnest line the device draws
  TPenStyle Style = TPenStyle::Solid;
  TPenMode Mode = TPenMode::Copy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::Solid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  TColor Color = clBlack;
  TFontPitch Pitch = TFontPitch::Default;
  TFontStyles Style = 0;
  int PixelsPerInch = 96;  // the screen's, which turns the size into a height
  // A height in page units; when not 0 it stands instead of Size, so that
  // the text keeps its size on paper whatever the screen.
  int Height = 0;
  // The direction of the baseline in tenths of a degree, counter-clockwise
  // from the x axis: 900 writes upwards.
  int Escapement = 0;

  // The height in page units: Height when set, else size × PPI / 72,
  // rounded to the nearest integer (ties to even); a positive number.
  int HeightUnits() const;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// The size of a text written in a font, in page units: its advance along
// the baseline and the font's reach above and below the baseline.
struct TTextExtent {
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// How texts are measured where a canvas has no fonts of its own (the
// metafile recorder). The window installs one that asks its font system;
// without one a text is measured by an estimate of common proportional
// fonts. Returns the measure that was installed before.
using TTextMeasure = std::function<TTextExtent(const TFont&, const std::string&)>;
TTextMeasure SetTextMeasure(TTextMeasure measure);
// The estimate: widths of a proportional font by the kind of character.
TTextExtent EstimateTextExtent(const TFont& font, const std::string& text);

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  virtual ~TCanvas() = default;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Polyline(const std::vector<TPoint>& points) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The text is UTF-8; a canvas converts it to what its medium needs.
  virtual void TextOut(int x, int y, const std::string& text) = 0;

  // The extent of the text in the canvas's font. The base asks the
  // installed text measure; a canvas that draws with fonts of its own
  // measures with them.
  virtual TTextExtent MeasureText(const std::string& text) const;

  // The page x, ends included, on which a line drawn now with the current
  // pen can show, for a caller that may leave out lines wholly outside it;
  // false where every line counts (files, printing, a recording).
  virtual bool VisiblePageX(int& from, int& to) const {
    (void)from;
    (void)to;
    return false;
  }
  // The same for page y, ends included.
  virtual bool VisiblePageY(int& from, int& to) const {
    (void)from;
    (void)to;
    return false;
  }

  // The device pixels that a centimetre of the page spans across and up,
  // divided by ten, for a drawer whose detail depends on how fine the device
  // is; false where the canvas has no pixels of its own (files, printing, a
  // recording).
  virtual bool DevicePixelsPerMm(long double& x, long double& y) const {
    (void)x;
    (void)y;
    return false;
  }

  unsigned TextAlign() const { return textAlign_; }
  virtual void SetTextAlign(unsigned align) { textAlign_ = align; }

 protected:
  unsigned textAlign_ = TA_LEFT | TA_TOP;
};
