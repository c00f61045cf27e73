#pragma once
// Handles on the picture that the mouse drags: the origin and the four axis
// ends of a coordinate system, and single points of a point set. A hot spot
// knows its cursor, how to draw its drag image, how to restrict a move and
// what a drop changes in its element. Positions are page points (0.1 mm,
// y up) held as 6-byte reals.
#include <memory>
#include <string>
#include <vector>

#include "formula/RealPoint.h"
#include "platform/Canvas.h"
#include "platform/Cursors.h"

class Telement;
class TKoordinatniS;
class THotSpotOwner;


class THotSpot {
 public:
  THotSpot(THotSpotOwner* owner, Telement* element, TRealPoint position, std::string hint);
  THotSpot(const THotSpot&) = delete;
  THotSpot& operator=(const THotSpot&) = delete;
  virtual ~THotSpot() = default;

  THotSpotOwner* Owner;
  TRealPoint Position;
  Telement* Element;
  std::string Hint;
  // A drag image is on the screen, drawn at DrawnAt.
  bool Drawn = false;
  TRealPoint DrawnAt;
  // Selected from the point grid: not offered for dragging, and it stays
  // current when the mouse moves away from it.
  bool Passive = false;

  virtual TCursor GetCursor() const { return crSize; }
  // Draws the image for position P with whatever pen the canvas has.
  virtual void DrawDragImage(TCanvas& canvas, TRealPoint p);
  // Told when the hot spot becomes (true) or stops being (false) current.
  virtual void Select(bool on);
  // Corrects a proposed drag position in place.
  virtual void Constrain(TRealPoint& p);

  // Applies a dropped position. While it runs the hot spot stays a valid
  // object even when its owner replaces or destroys it.
  void Drop(TRealPoint p);
  bool Dropping() const { return dropping_ > 0; }

  // Moves the exclusive-or image to P; the canvas pen is restored afterwards,
  // also when drawing fails.
  void ShowDragImage(TCanvas& canvas, TRealPoint p);
  // Erases the image; nothing when none is drawn.
  void HideDragImage(TCanvas& canvas);

 protected:
  virtual void DoDrop(TRealPoint p);

 private:
  int dropping_ = 0;
};

// Moves along x only: the image is a vertical line.
class THSHorizontalMove : public THotSpot {
 public:
  using THotSpot::THotSpot;
  TCursor GetCursor() const override { return crHSplit; }
  void DrawDragImage(TCanvas& canvas, TRealPoint p) override;
  void Constrain(TRealPoint& p) override;
};

// Moves along y only: the image is a horizontal line.
class THSVerticalMove : public THotSpot {
 public:
  using THotSpot::THotSpot;
  TCursor GetCursor() const override { return crVSplit; }
  void DrawDragImage(TCanvas& canvas, TRealPoint p) override;
  void Constrain(TRealPoint& p) override;
};

// The origin of a coordinate system.
class THSIzhodisce : public THotSpot {
 public:
  using THotSpot::THotSpot;
  void DrawDragImage(TCanvas& canvas, TRealPoint p) override;

 protected:
  void DoDrop(TRealPoint p) override;
};

// The four axis ends; each stays on its side of the origin.
class THSXMinus : public THSHorizontalMove {
 public:
  using THSHorizontalMove::THSHorizontalMove;
  void Constrain(TRealPoint& p) override;

 protected:
  void DoDrop(TRealPoint p) override;
};

class THSXPlus : public THSHorizontalMove {
 public:
  using THSHorizontalMove::THSHorizontalMove;
  void Constrain(TRealPoint& p) override;

 protected:
  void DoDrop(TRealPoint p) override;
};

class THSYMinus : public THSVerticalMove {
 public:
  using THSVerticalMove::THSVerticalMove;
  void Constrain(TRealPoint& p) override;

 protected:
  void DoDrop(TRealPoint p) override;
};

class THSYPlus : public THSVerticalMove {
 public:
  using THSVerticalMove::THSVerticalMove;
  void Constrain(TRealPoint& p) override;

 protected:
  void DoDrop(TRealPoint p) override;
};

// One point of a point set, made by the point editor.
class THSTocka : public THotSpot {
 public:
  THSTocka(THotSpotOwner* owner, Telement* element, TRealPoint position, std::string hint,
           int index);
  int Index;
  void DrawDragImage(TCanvas& canvas, TRealPoint p) override;
  void Select(bool on) override;

 protected:
  void DoDrop(TRealPoint p) override;
};

// An ordered list of hot spots. The list owns them until its owner retires
// the list (see THotSpotOwner::SetHotSpots).
class THotSpotList {
 public:
  explicit THotSpotList(THotSpotOwner* owner) : Owner(owner) {}
  THotSpotOwner* Owner;
  int Count() const { return static_cast<int>(items_.size()); }
  THotSpot* Items(int i) const { return items_[i].get(); }
  THotSpot* Add(std::unique_ptr<THotSpot> h);
  std::vector<std::unique_ptr<THotSpot>> TakeAll() { return std::move(items_); }

 private:
  std::vector<std::unique_ptr<THotSpot>> items_;
};

// The five handles of a coordinate system, in hit-test order: origin, X minus
// end, X plus end, Y minus end, Y plus end.
std::unique_ptr<THotSpotList> MakeKSHotSpotList(THotSpotOwner* owner, TKoordinatniS* ks);
