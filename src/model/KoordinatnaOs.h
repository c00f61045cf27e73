#pragma once
// One axis of a coordinate system: its scale, the page position of the
// origin along it, its lengths on both sides and its direction. It draws the
// axis line, ticks every centimetre, numbers at every second tick and an arrow.
#include "model/Element.h"

class TKoordinatnaOs : public Telement {
 public:
  explicit TKoordinatnaOs(TComponent* owner) : Telement(owner) {}
  static TKoordinatnaOs* Create(TComponent* owner, TKoordinatniS* ks, bool abcisa,
                                double origin);

  const char* ClassName() const override { return "TKoordinatnaOs"; }
  void Draw(TCanvas& canvas) override;
  bool IsListed() const override { return false; }
  TPoint WorldToPage(TRealPoint point) const override;
  const PropTable& Properties() const override;

  // World units per page unit.
  double Merilo() const { return merilo_; }
  double Odmik() const { return odmik_; }
  double PlusLength() const { return plusLength_; }
  double MinusLength() const { return minusLength_; }
  bool obrnjena() const { return obrnjena_; }
  bool visible() const { return visible_; }
  bool abcisa() const { return abcisa_; }
  bool oznake() const { return oznake_; }
  // The page extent along the axis: the space's width or height.
  double velikost() const;
  int Debelina() const;
  TColor barva() const;
  bool prozorne() const;

  // The scale is kept positive: a negative value is taken as its absolute
  // value; zero or a value that is not a finite number is refused with
  // "Nepravilna vrednost!". (While reading, it is stored as it is and
  // repaired by Loaded.)
  void SetMerilo(double value);
  void SetOdmik(double value);
  void SetMinusLength(double value);
  void SetPlusLength(double value);
  void SetObrnjena(bool reversed);
  void SetOznake(bool marks);
  void SetVisible(bool visible);
  void SetAbcisa(bool abcisa) { abcisa_ = abcisa; }

  void ResetLengths();
  void ClampLengths();
  int GetMinSize() const;
  void Loaded() override;

  // The default scale: one unit per centimetre.
  static constexpr double kDefaultMerilo = 0.01;
  // True when an axis of that scale can be drawn: every value it shows, from
  // one page unit to the longest page, is a 6-byte real, as the mapping, the
  // numbers and the graphs compute them. Typed scales outside are refused;
  // a document may hold any scale and is drawn as well as it can be.
  static bool DrawableScale(double merilo);

 private:
  // The steps of Draw.
  // The page point of the world value v on this axis.
  TPoint AxisPoint(double v) const;
  // The world units per centimetre of page: the distance between ticks.
  double TickStep() const;
  void DrawLine(TCanvas& canvas) const;
  // Font, alignment and background of the numbers.
  void PrepareNumbers(TCanvas& canvas) const;
  // Ticks every centimetre outwards from the origin on both sides.
  void DrawTicks(TCanvas& canvas) const;
  // One tick at v, with its number when asked for.
  void DrawTick(TCanvas& canvas, double v, bool number, int decimals) const;
  void DrawArrow(TCanvas& canvas) const;

  double merilo_ = 0, odmik_ = 0, plusLength_ = 0, minusLength_ = 0;
  bool obrnjena_ = false, visible_ = false, abcisa_ = false, oznake_ = false;
};

// The number of decimals the labels need for the value: "%.5f", then the
// trailing zeros after the point are not counted.
int DecimalsOf(double x);
