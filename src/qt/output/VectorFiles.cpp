#include "qt/output/VectorFiles.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "qt/output/Output.h"
#include "qt/zoom/ZoomCanvas.h"
#include "qt/zoom/ZoomPainter.h"
#include "view/ExportFonts.h"

namespace {

// Pens from this width (page units) end and join round, as on the screen.
constexpr int kRoundFrom = 3;

// A text's cell, in page units with y down from its anchor point: the
// left edge, the baseline, the width, the ascent and descent.
struct Cell {
  double left, baseline, width, ascent, descent;
};

// Measured as the elements measure their texts on this canvas, and as the
// PDF's painter draws them.
Cell CellOf(const TVectorPicture::Text& t) {
  const TTextExtent e = MeasureTextWithQt(t.font, t.text);
  Cell c{0, 0, e.width, e.ascent, e.descent};
  switch (t.align & TA_HORIZONTAL_MASK) {
    case TA_CENTER: c.left = -c.width / 2; break;
    case TA_RIGHT: c.left = -c.width; break;
    default: break;
  }
  switch (t.align & TA_VERTICAL_MASK) {
    case TA_BASELINE: break;
    case TA_BOTTOM: c.baseline = -c.descent; break;
    default: c.baseline = c.ascent; break;
  }
  return c;
}

TVectorPicture::Box TextBox(const TVectorPicture::Text& t) {
  const Cell c = CellOf(t);
  if (t.font.Escapement % 3600 != 0) {
    // A turned text: whatever its angle, it lies within its length and
    // height of its point.
    const int r = static_cast<int>(std::ceil(c.width + c.ascent + c.descent)) + 1;
    return {t.at.x - r, t.at.y - r, t.at.x + r, t.at.y + r};
  }
  // y up on the page: the cell hangs from baseline − ascent down to
  // baseline + descent below the anchor.
  return {static_cast<int>(std::floor(t.at.x + c.left)) - 1,
          static_cast<int>(std::floor(t.at.y - c.baseline - c.descent)) - 1,
          static_cast<int>(std::ceil(t.at.x + c.left + c.width)) + 1,
          static_cast<int>(std::ceil(t.at.y - c.baseline + c.ascent)) + 1};
}

// Numbers as SVG and XML take them, whatever the locale: "12", "-3.5",
// "0.25", to a hundredth of a page unit.
void Num(std::string& out, double v) {
  const double r = std::nearbyint(v * 100) / 100;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, r == 0 ? 0.0 : r, std::chars_format::fixed, 2);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  while (s.back() == '0') s.remove_suffix(1);
  if (s.back() == '.') s.remove_suffix(1);
  out += s;
}

void Int(std::string& out, long v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      // XML holds no control characters but these.
      case '\t': case '\n': case '\r': out += ch; break;
      default:
        if (static_cast<unsigned char>(ch) >= 0x20) out += ch;
    }
  }
  return out;
}

std::string Colour(TColor color) {
  static const char* hex = "0123456789abcdef";
  const std::uint32_t rgb = ColorToRGB(color);
  std::string s = "#";
  for (const std::uint32_t c : {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF}) {
    s += hex[c >> 4];
    s += hex[c & 15];
  }
  return s;
}

double StrokeWidth(int width) { return width <= 0 ? kHairlineUnits : width; }


// Writes the picture in SVG user units: page units with y down from the
// box's top edge.
class SvgWriter {
 public:
  SvgWriter(const TVectorPicture& p, const TOutputBox& box) : p_(p), left_(box.left), top_(box.bottom + box.height) {}

  std::string Body() {
    std::string out;
    for (const TVectorPicture::Item& item : p_.Items()) {
      switch (item.kind) {
        case TVectorPicture::Item::Kind::Stroke: Stroke(out, p_.Strokes()[item.index]); break;
        case TVectorPicture::Item::Kind::Fill: Fill(out, p_.Fills()[item.index]); break;
        case TVectorPicture::Item::Kind::Text: Text(out, p_.Texts()[item.index]); break;
      }
    }
    return out;
  }

  std::string Defs() const {
    std::string out;
    for (std::size_t i = 0; i < p_.Shapes().size(); ++i) {
      const TVectorPicture::Cross& c = p_.Shapes()[i];
      // From the corner (0, 0) to the opposite one, then across.
      out += "<path id=\"m";
      Int(out, static_cast<long>(i));
      out += "\" d=\"M0 0L";
      Int(out, c.dx);
      out += ' ';
      Int(out, -c.dy);
      out += 'M';
      Int(out, c.dx);
      out += " 0L0 ";
      Int(out, -c.dy);
      out += "\"/>\n";
    }
    return out;
  }

 private:
  void Point(std::string& out, TPoint p) const {
    Int(out, static_cast<long>(p.x) - left_);
    out += ' ';
    Int(out, static_cast<long>(top_) - p.y);
  }

  void Stroke(std::string& out, const TVectorPicture::Stroke& s) const {
    out += "<g fill=\"none\" stroke=\"" + Colour(s.color) + "\" stroke-width=\"";
    Num(out, StrokeWidth(s.width));
    out += s.width >= kRoundFrom ? "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
                                 : "\" stroke-linejoin=\"bevel\">\n";
    if (!s.runs.empty()) {
      out += "<path d=\"";
      for (const std::vector<TPoint>& run : s.runs) {
        out += 'M';
        Point(out, run[0]);
        out += 'L';
        for (std::size_t i = 1; i < run.size(); ++i) {
          if (i > 1) out += ' ';
          Point(out, run[i]);
        }
      }
      out += "\"/>\n";
    }
    for (const TVectorPicture::Use& u : s.uses) {
      out += "<use xlink:href=\"#m";
      Int(out, u.shape);
      out += "\" x=\"";
      Int(out, static_cast<long>(u.at.x) - left_);
      out += "\" y=\"";
      Int(out, static_cast<long>(top_) - u.at.y);
      out += "\"/>\n";
    }
    out += "</g>\n";
  }

  void Fill(std::string& out, const TVectorPicture::Fill& f) const {
    const bool filled = f.brush.Style == TBrushStyle::Solid, outlined = f.pen.Style != TPenStyle::Clear;
    if (!filled && !outlined) return;
    const int x0 = std::min(f.a.x, f.b.x), x1 = std::max(f.a.x, f.b.x);
    const int y0 = std::min(f.a.y, f.b.y), y1 = std::max(f.a.y, f.b.y);
    out += "<rect x=\"";
    Int(out, static_cast<long>(x0) - left_);
    out += "\" y=\"";
    Int(out, static_cast<long>(top_) - y1);
    out += "\" width=\"";
    Int(out, x1 - x0);
    out += "\" height=\"";
    Int(out, y1 - y0);
    out += "\" fill=\"" + (filled ? Colour(f.brush.Color) : std::string("none")) + "\"";
    if (outlined) {
      out += " stroke=\"" + Colour(f.pen.Color) + "\" stroke-width=\"";
      Num(out, StrokeWidth(f.pen.Width));
      out += "\"";
    }
    out += "/>\n";
  }

  void Text(std::string& out, const TVectorPicture::Text& t) const {
    const Cell c = CellOf(t);
    const double x = static_cast<double>(t.at.x) - left_, y = static_cast<double>(top_) - t.at.y;
    // A turned text turns about its point, counter-clockwise on the page
    // (y grows down in the file).
    std::string turn;
    if (t.font.Escapement % 3600 != 0) {
      turn = " transform=\"rotate(";
      Num(turn, -t.font.Escapement / 10.0);
      turn += ' ';
      Num(turn, x);
      turn += ' ';
      Num(turn, y);
      turn += ")\"";
    }
    if (t.brush.Style == TBrushStyle::Solid) {
      out += "<rect x=\"";
      Num(out, x + c.left);
      out += "\" y=\"";
      Num(out, y + c.baseline - c.ascent);
      out += "\" width=\"";
      Num(out, c.width);
      out += "\" height=\"";
      Num(out, c.ascent + c.descent);
      out += "\" fill=\"" + Colour(t.brush.Color) + "\"" + turn + "/>\n";
    }
    std::string face;
    for (const char ch : t.font.Name)
      if (ch != '\'' && ch != '"') face += ch;
    out += "<text x=\"";
    Num(out, x);
    out += "\" y=\"";
    Num(out, y + c.baseline);
    out += "\" font-family=\"'" + Escaped(face) + "', " + GenericFamily(t.font.Name) + "\" font-size=\"";
    Int(out, t.font.HeightUnits());
    out += "\"";
    if (t.font.Style & fsBold) out += " font-weight=\"bold\"";
    if (t.font.Style & fsItalic) out += " font-style=\"italic\"";
    if (t.font.Style & (fsUnderline | fsStrikeOut))
      out += std::string(" text-decoration=\"") + (t.font.Style & fsUnderline ? "underline" : "") +
             ((t.font.Style & fsUnderline) && (t.font.Style & fsStrikeOut) ? " " : "") +
             (t.font.Style & fsStrikeOut ? "line-through" : "") + "\"";
    switch (t.align & TA_HORIZONTAL_MASK) {
      case TA_CENTER: out += " text-anchor=\"middle\""; break;
      case TA_RIGHT: out += " text-anchor=\"end\""; break;
      default: break;
    }
    // The text takes the width it was measured with, whatever face the
    // reader finds for the name: its cell (a label's white box) and the
    // parts placed after it stay where they were put.
    if (c.width > 0) {
      out += " textLength=\"";
      Num(out, c.width);
      out += "\" lengthAdjust=\"spacingAndGlyphs\"";
    }
    out += " fill=\"" + Colour(t.font.Color) + "\"" + turn + " xml:space=\"preserve\">" + Escaped(t.text) + "</text>\n";
  }

  const TVectorPicture& p_;
  int left_, top_;
};

std::string MmText(int units) {
  std::string s;
  Int(s, units / 10);
  if (units % 10 != 0) {
    s += '.';
    Int(s, std::abs(units % 10));
  }
  return s;
}

}  // namespace

const char* GenericFamily(const std::string& face) {
  switch (FaceKindOf(face)) {
    case TFaceKind::Serif: return "serif";
    case TFaceKind::SansSerif: return "sans-serif";
    case TFaceKind::Monospace: return "monospace";
    case TFaceKind::Unknown: break;
  }
  // Otherwise as the face this system draws for the name is.
  const QString family = QFontInfo(QFont(QString::fromStdString(face))).family().toLower();
  if (family.contains(QStringLiteral("mono"))) return "monospace";
  if (family.contains(QStringLiteral("serif")) && !family.contains(QStringLiteral("sans"))) return "serif";
  return "sans-serif";
}

TMeasuredVectorPicture::TMeasuredVectorPicture() : TVectorPicture(TextBox) {}

TTextExtent TMeasuredVectorPicture::MeasureText(const std::string& text) const { return MeasureTextWithQt(Font, text); }

QByteArray SvgDocument(const TVectorPicture& picture, const TOutputBox& box, const QString& title,
                       const QString& description) {
  SvgWriter writer(picture, box);
  const std::string body = writer.Body(), defs = writer.Defs();
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
                    MmText(box.width) + "mm\" height=\"" + MmText(box.height) + "mm\" viewBox=\"0 0 ";
  Int(out, box.width);
  out += ' ';
  Int(out, box.height);
  out += "\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\">\n";
  out += "<title>" + Escaped(title.toStdString()) + "</title>\n<desc>" + Escaped(description.toStdString()) +
         "</desc>\n";
  if (!defs.empty()) out += "<defs>\n" + defs + "</defs>\n";
  out += body;
  out += "</svg>\n";
  return QByteArray::fromStdString(out);
}

void PaintVectorPicture(const TVectorPicture& picture, const TOutputBox& box, QPainter& painter, double unitPixels,
                        bool raster) {
  TZoomMapping mapping;
  mapping.SetResolution(unitPixels * 254, unitPixels * 254);
  mapping.SetViewSize(static_cast<int>(std::ceil(box.width * unitPixels - 1e-9)),
                      static_cast<int>(std::ceil(box.height * unitPixels - 1e-9)));
  mapping.SetOrigin({box.left, box.bottom});
  TZoomPainter texts(painter, mapping, raster);
  // On an image a line's middle lies on the middle of a pixel, so that a
  // straight line stays as sharp as its width lets it.
  auto device = [&](TPoint p) {
    const double x = mapping.DeviceX(p.x), y = mapping.DeviceY(p.y);
    return raster ? QPointF(std::floor(x) + 0.5, std::floor(y) + 0.5) : QPointF(x, y);
  };
  for (const TVectorPicture::Item& item : picture.Items()) {
    if (item.kind == TVectorPicture::Item::Kind::Fill) {
      const TVectorPicture::Fill& f = picture.Fills()[item.index];
      texts.Rectangle(f.pen, f.brush, f.a, f.b);
      continue;
    }
    if (item.kind == TVectorPicture::Item::Kind::Text) {
      const TVectorPicture::Text& t = picture.Texts()[item.index];
      texts.Text(t.font, t.brush, t.align, t.at, t.text);
      continue;
    }
    const TVectorPicture::Stroke& s = picture.Strokes()[item.index];
    const double width = StrokeWidth(s.width) * unitPixels;
    const QColor colour = ToQColor(s.color);
    painter.setRenderHint(QPainter::Antialiasing, raster);
    // Thin straight lines alone (the grid's) are filled as the rectangles
    // they cover on a vector page: a reader draws a stroke at least one of
    // its pixels wide, so the millimetre lines would weigh as much as the
    // others; a fill keeps its width to a fraction of a pixel.
    const bool straight = std::all_of(s.runs.begin(), s.runs.end(), [](const std::vector<TPoint>& r) {
      return r.size() == 2 && (r[0].x == r[1].x || r[0].y == r[1].y);
    });
    if (!raster && s.uses.empty() && straight && s.width < kRoundFrom) {
      QPainterPath cover;
      for (const std::vector<TPoint>& run : s.runs) {
        const QPointF a = device(run[0]), b = device(run[1]);
        const double half = width / 2;
        cover.addRect(QRectF(QPointF(std::min(a.x(), b.x()) - (a.x() == b.x() ? half : 0),
                                     std::min(a.y(), b.y()) - (a.y() == b.y() ? half : 0)),
                             QPointF(std::max(a.x(), b.x()) + (a.x() == b.x() ? half : 0),
                                     std::max(a.y(), b.y()) + (a.y() == b.y() ? half : 0))));
      }
      painter.fillPath(cover, colour);
      continue;
    }
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setCapStyle(s.width >= kRoundFrom ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(s.width >= kRoundFrom ? Qt::RoundJoin : Qt::BevelJoin);
    if (raster) {
      // The raster engine strokes many short lines faster than one long
      // path of them.
      if (width < 1) {
        // Thinner than a pixel: a one-pixel line of that much cover, which
        // the raster engine draws many times faster than a thin stroke.
        QColor thin = colour;
        thin.setAlphaF(static_cast<float>(width));
        pen = QPen(thin, 0);
        pen.setCosmetic(true);
      }
      painter.setPen(pen);
      std::vector<QLineF> lines;
      // A run as its lines, not a polyline: the stroker takes many times
      // longer over a polyline (wide pens end round, so the joints look alike).
      for (const std::vector<TPoint>& run : s.runs)
        for (std::size_t i = 1; i < run.size(); ++i) lines.emplace_back(device(run[i - 1]), device(run[i]));
      for (const TVectorPicture::Use& u : s.uses) {
        const TVectorPicture::Cross& c = picture.Shapes()[u.shape];
        lines.emplace_back(device(u.at), device({u.at.x + c.dx, u.at.y + c.dy}));
        lines.emplace_back(device({u.at.x + c.dx, u.at.y}), device({u.at.x, u.at.y + c.dy}));
      }
      painter.drawLines(lines.data(), static_cast<int>(lines.size()));
      continue;
    }
    QPainterPath path;
    for (const std::vector<TPoint>& run : s.runs) {
      path.moveTo(device(run[0]));
      for (std::size_t i = 1; i < run.size(); ++i) path.lineTo(device(run[i]));
    }
    if (!path.isEmpty()) painter.strokePath(path, pen);
    // The markers in a path of their own, corner, opposite corner, then
    // across: the PDF writer makes each a use of one shape (PdfShapes.h).
    QPainterPath crosses;
    for (const TVectorPicture::Use& u : s.uses) {
      const TVectorPicture::Cross& c = picture.Shapes()[u.shape];
      crosses.moveTo(device(u.at));
      crosses.lineTo(device({u.at.x + c.dx, u.at.y + c.dy}));
      crosses.moveTo(device({u.at.x + c.dx, u.at.y}));
      crosses.lineTo(device({u.at.x, u.at.y + c.dy}));
    }
    if (!crosses.isEmpty()) painter.strokePath(crosses, pen);
  }
}
