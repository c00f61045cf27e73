/*
 * Draws the toolbar pictures from code, with no image files. An icon here holds only the choice of
 * picture, and nothing is drawn until Qt asks the icon's engine for it. A request for a pixmap
 * goes through the same painting path as a direct one: the engine maps the 24-unit grid onto the
 * target rectangle, and a switch then runs the drawing steps for that picture, some of them shared
 * between pictures. Pen and brush stay on the painter from one step to the next, so the order of
 * the steps matters, both for what covers what and for which colours apply.
 */
#include "qt/window/ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace {

// Every picture is drawn on a 24 × 24 grid and scaled to the requested size,
// so it stays sharp at any density.
void DrawMagnifier(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(QColor(225, 240, 255));
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  // The handle starts about 7.1 units from the lens centre, just beyond the radius of 6.5, and its
  // wide round cap closes the gap to the rim.
  p.setPen(QPen(QColor(120, 70, 20), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
}

void DrawArrow(QPainter& p, bool right) {
  QPainterPath path;
  // The sign mirrors the outline about x = 12: to the right the tail is at 4 and the tip at 21, to
  // the left they are at 20 and 3.
  const double d = right ? 1 : -1;
  const double c = 12;
  path.moveTo(c - d * 8, 9);
  path.lineTo(c + d * 1, 9);
  path.lineTo(c + d * 1, 4);
  path.lineTo(c + d * 9, 12);
  path.lineTo(c + d * 1, 20);
  path.lineTo(c + d * 1, 15);
  path.lineTo(c - d * 8, 15);
  path.closeSubpath();
  p.setPen(QPen(QColor(20, 70, 20), 1));
  p.setBrush(QColor(70, 160, 70));
  p.drawPath(path);
}

void DrawSheet(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(5, 2.5);
  sheet.lineTo(15, 2.5);
  sheet.lineTo(19.5, 7);
  sheet.lineTo(19.5, 21.5);
  sheet.lineTo(5, 21.5);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  // The two strokes complete the folded corner, whose slanted side is already part of the outline.
  // A polyline is not filled, so the white brush does no harm here.
  p.drawPolyline(QPolygonF({QPointF(15, 2.5), QPointF(15, 7), QPointF(19.5, 7)}));
}

void DrawDiskette(QPainter& p) {
  p.setPen(QPen(QColor(20, 30, 70), 1));
  p.setBrush(QColor(50, 80, 160));
  // Edges lie on half units so that, at 24 pixels, a pen one unit wide covers whole pixels: the
  // edge at 3.5 fills the pixel from 3 to 4.
  p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 3.5, 11, 7));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(7.5, 14, 9, 6.5));
}

// A half turn ending in an arrow head, drawn for undo and mirrored for redo.
void DrawTurnArrow(QPainter& p, bool right) {
  // The later transformation acts on a point first, so x becomes -x and then 24 - x: the head's
  // tip at 2.5 lands at 21.5. In the opposite order the picture would fall outside the grid. The
  // restore at the end keeps the mirroring from reaching later drawing.
  p.save();
  if (right) {
    p.translate(24, 0);
    p.scale(-1, 1);
  }
  QPainterPath arc;
  arc.moveTo(7, 9);
  arc.cubicTo(QPointF(13, 3.5), QPointF(21, 6), QPointF(20, 13));
  arc.cubicTo(QPointF(19.5, 17), QPointF(16, 19.5), QPointF(12, 19.5));
  p.setPen(QPen(QColor(30, 70, 150), 2.6, Qt::SolidLine, Qt::RoundCap));
  // An open path is filled as if it were closed, so a brush left on the painter would fill the
  // inside of the turn.
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  p.setPen(QPen(QColor(30, 70, 150), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(60, 110, 200));
  // Drawn after the arc, because the head covers the arc's start at (7, 9).
  p.drawPolygon(QPolygonF({QPointF(2.5, 4), QPointF(11, 6), QPointF(4.5, 12.5)}));
  p.restore();
}

void DrawPrinter(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 2.5, 11, 8));
  // The body covers the foot of the upper sheet, which reaches 10.5 while the body begins at 9.5.
  // The lower sheet comes after the body so that it seems to come out of it.
  p.setBrush(QColor(150, 150, 160));
  p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 14.5, 11, 7));
  p.setPen(QPen(QColor(120, 120, 120), 0.8));
  p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
  p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 190, 60));
  p.drawEllipse(QPointF(18.5, 12), 1, 1);
}

// Changes the pen, brush and render hint without putting them back, so the caller saves the
// painter around it. With no default branch, a value that has no case draws nothing.
void Paint(TToolIcon which, QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (which) {
    case TToolIcon::Prostor: {
      p.fillRect(QRectF(2, 2, 20, 20), QColor(255, 252, 235));
      p.setPen(QPen(QColor(240, 170, 120), 0.5));
      for (int i = 4; i < 22; i += 2) {
        p.drawLine(QPointF(i, 2), QPointF(i, 22));
        p.drawLine(QPointF(2, i), QPointF(22, i));
      }
      // The heavy lines at 2, 12 and 22 come second, so that they cover the fine line already
      // drawn at 12.
      p.setPen(QPen(QColor(210, 90, 40), 1.2));
      for (int i = 2; i <= 22; i += 10) {
        p.drawLine(QPointF(i, 2), QPointF(i, 22));
        p.drawLine(QPointF(2, i), QPointF(22, i));
      }
      break;
    }
    case TToolIcon::KoordinatniS: {
      p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(3, 17), QPointF(21, 17));
      p.drawLine(QPointF(7, 21), QPointF(7, 3));
      p.drawPolyline(QPolygonF({QPointF(18, 14.5), QPointF(21, 17), QPointF(18, 19.5)}));
      p.drawPolyline(QPolygonF({QPointF(4.5, 6), QPointF(7, 3), QPointF(9.5, 6)}));
      p.setPen(QPen(Qt::black, 1));
      // The ticks are 4 units apart, counted from the crossing of the axes at (7, 17): 11, 15, 19
      // across and 13, 9, 5 upwards.
      for (int x = 11; x <= 19; x += 4) p.drawLine(QPointF(x, 15.5), QPointF(x, 18.5));
      for (int y = 13; y >= 5; y -= 4) p.drawLine(QPointF(5.5, y), QPointF(8.5, y));
      break;
    }
    case TToolIcon::Funkcija: {
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.drawLine(QPointF(2, 12), QPointF(22, 12));
      QPainterPath wave;
      // The 41 points span x = 2 to 22, one full period. The sine is subtracted because y grows
      // downwards: at i = 10, x is 7 and y is 5, the crest.
      for (int i = 0; i <= 40; ++i) {
        const double x = 2 + i * 0.5;
        const double y = 12 - 7 * std::sin((x - 2) / 20 * 2 * 3.14159265);
        if (i == 0)
          wave.moveTo(x, y);
        else
          wave.lineTo(x, y);
      }
      p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(wave);
      break;
    }
    case TToolIcon::Tocke: {
      p.setPen(QPen(QColor(30, 90, 200), 1.4));
      p.drawLine(QPointF(3, 20), QPointF(21, 4));
      p.setPen(QPen(Qt::black, 1.2));
      // The points lie alternately above and below the line, so that it looks like a fit through
      // measurements.
      const QPointF points[] = {{5, 17}, {9, 15.5}, {12, 11}, {16, 9}, {19, 4.5}};
      for (QPointF c : points) {
        p.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
        p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
      }
      break;
    }
    case TToolIcon::Prev:
      DrawArrow(p, false);
      break;
    case TToolIcon::Next:
      DrawArrow(p, true);
      break;
    case TToolIcon::ZoomIn:
    case TToolIcon::ZoomOut:
      DrawMagnifier(p);
      // The magnifier leaves its thick brown handle pen set, so the sign needs its own. Both
      // strokes cross at the lens centre (10, 10); zooming out omits the upright one.
      p.setPen(QPen(QColor(20, 20, 20), 1.8));
      p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
      if (which == TToolIcon::ZoomIn) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
      break;
    case TToolIcon::ZoomAll:
      p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(1.5, 1.5, 21, 21));
      DrawMagnifier(p);
      break;
    case TToolIcon::FileNew:
      DrawSheet(p);
      break;
    case TToolIcon::Load: {
      p.setPen(QPen(QColor(120, 90, 10), 1));
      p.setBrush(QColor(240, 200, 80));
      p.drawPolygon(QPolygonF({QPointF(2.5, 6), QPointF(8, 6), QPointF(10, 8), QPointF(19.5, 8),
                               QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
      p.setBrush(QColor(250, 225, 120));
      p.drawPolygon(QPolygonF({QPointF(5.5, 11), QPointF(22.5, 11), QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
      break;
    }
    case TToolIcon::Save:
      DrawDiskette(p);
      break;
    case TToolIcon::SaveAs:
      DrawDiskette(p);
      p.setPen(QPen(QColor(60, 40, 10), 1));
      p.setBrush(QColor(240, 190, 60));
      p.drawPolygon(QPolygonF({QPointF(12, 21), QPointF(13, 17), QPointF(21, 9), QPointF(23, 11),
                               QPointF(15, 19)}));
      break;
    case TToolIcon::Export: {
      p.setPen(QPen(QColor(90, 60, 30), 1.5));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(2.5, 4.5, 19, 15));
      p.setPen(QPen(QColor(30, 120, 30), 1.5));
      p.drawPolyline(QPolygonF({QPointF(4, 17), QPointF(9, 9), QPointF(13, 14), QPointF(16, 11),
                                QPointF(20, 16)}));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 180, 0));
      p.drawEllipse(QPointF(17, 8), 1.8, 1.8);
      break;
    }
    case TToolIcon::Print:
      DrawPrinter(p);
      break;
    case TToolIcon::PrintPreview: {
      DrawSheet(p);
      p.setPen(QPen(QColor(120, 120, 120), 0.8));
      for (double y = 6; y <= 10; y += 2) p.drawLine(QPointF(7, y), QPointF(13, y));
      p.setPen(QPen(QColor(40, 40, 40), 1.5));
      // Slightly transparent, so the text line at y = 10 shows faintly through the top of the
      // lens, which reaches up to 9.5.
      p.setBrush(QColor(225, 240, 255, 220));
      p.drawEllipse(QPointF(12, 14), 4.5, 4.5);
      p.setPen(QPen(QColor(120, 70, 20), 2.8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(15.5, 17.5), QPointF(20.5, 22));
      break;
    }
    case TToolIcon::Undo:
      DrawTurnArrow(p, false);
      break;
    case TToolIcon::Redo:
      DrawTurnArrow(p, true);
      break;
    case TToolIcon::Copy:
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.setBrush(QColor(235, 235, 235));
      p.drawRect(QRectF(3.5, 2.5, 12, 14));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(8.5, 7.5, 12, 14));
      p.setPen(QPen(QColor(30, 120, 30), 1.2));
      p.drawPolyline(QPolygonF({QPointF(10, 19), QPointF(12.5, 14), QPointF(15, 16.5), QPointF(19, 10.5)}));
      break;
    case TToolIcon::Delete:
      p.setPen(QPen(QColor(200, 20, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(6, 6), QPointF(18, 18));
      p.drawLine(QPointF(18, 6), QPointF(6, 18));
      break;
    case TToolIcon::Settings:
      for (int i = 0; i < 3; ++i) {
        const double y = 6 + i * 6;
        // The knobs stand at 8, 15 and 11 from top to bottom.
        const double knob = (i == 1) ? 15 : (i == 0 ? 8 : 11);
        p.setPen(QPen(QColor(80, 80, 80), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, y), QPointF(21, y));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(120, 150, 210));
        p.drawRoundedRect(QRectF(knob - 2, y - 3, 4, 6), 1, 1);
      }
      break;
    case TToolIcon::Info: {
      p.setPen(QPen(QColor(20, 60, 140), 1.2));
      p.setBrush(QColor(60, 120, 220));
      p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(12, 7), 1.6, 1.6);
      p.drawRoundedRect(QRectF(10.6, 10, 2.8, 8.5), 1, 1);
      break;
    }
    case TToolIcon::UvoziTocke: {
      // A sheet of numbers, an arrow, and the points it brings.
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(1.5, 2.5, 9, 12));
      p.setPen(QPen(QColor(120, 120, 120), 1));
      for (double y : {5.5, 8.5, 11.5}) p.drawLine(QPointF(3.5, y), QPointF(8.5, y));
      p.save();
      // Shrinks the arrow and moves it below the sheet: its x range 4 to 21 becomes 3.2 to 12.55,
      // its y range 4 to 20 becomes 14 to 22. The points that follow need the plain grid again,
      // hence the restore.
      p.translate(1, 12);
      p.scale(0.55, 0.5);
      DrawArrow(p, true);
      p.restore();
      p.setPen(QPen(Qt::black, 1.2));
      const QPointF points[] = {{15.5, 14}, {18, 9}, {21, 4.5}};
      for (QPointF c : points) {
        p.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
        p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
      }
      break;
    }
    case TToolIcon::Napis: {
      // A serif A standing on a line of millimetre paper.
      QPainterPath a;
      a.moveTo(4, 18);
      a.lineTo(11, 3.5);
      a.lineTo(13, 3.5);
      a.lineTo(20, 18);
      a.lineTo(16.8, 18);
      a.lineTo(14.9, 13.8);
      a.lineTo(9.1, 13.8);
      a.lineTo(7.2, 18);
      a.closeSubpath();
      // The second closed outline lies inside the first. Under the path's default odd-even rule it
      // stays unfilled and forms the hole of the letter.
      a.moveTo(10, 11.5);
      a.lineTo(14, 11.5);
      a.lineTo(12, 6.8);
      a.closeSubpath();
      p.setPen(QPen(QColor(20, 20, 60), 0.8));
      p.setBrush(QColor(40, 50, 120));
      p.drawPath(a);
      p.setPen(QPen(QColor(200, 60, 60), 1.4));
      p.drawLine(QPointF(2, 20.5), QPointF(22, 20.5));
      break;
    }
  }
}

// Keeps no cached picture, so each request is drawn anew at its own size.
class TToolIconEngine : public QIconEngine {
 public:
  explicit TToolIconEngine(TToolIcon which) : which_(which) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->translate(rect.topLeft());
    // Dividing by 24.0 keeps the fraction: 16 pixels give 0.667, where whole-number division would
    // give 0. Width and height scale separately, so a rectangle that is not square stretches the
    // picture.
    painter->scale(rect.width() / 24.0, rect.height() / 24.0);
    // The opacity applies to each shape as it is drawn, so overlapping parts show through one
    // another in a disabled icon. The other modes, and the on or off state, change nothing.
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    Paint(which_, *painter);
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pm(size);
    // A new pixmap's contents are undefined, and the pictures leave parts of the grid unpainted,
    // so it must be cleared first.
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pm;
  }
  // The copy belongs to the caller; the choice of picture is all there is to carry over.
  QIconEngine* clone() const override { return new TToolIconEngine(which_); }

 private:
  TToolIcon which_;
};

}  // namespace

// The icon takes ownership of the engine and deletes it.
QIcon ToolIcon(TToolIcon which) { return QIcon(new TToolIconEngine(which)); }
