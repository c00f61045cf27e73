#pragma once
// The graph of a formula y = f(x) in one coordinate system: sampled at evenly
// spaced x values and drawn as runs of straight lines between the samples
// that can be computed and lie inside the system's y range.
#include <memory>
#include <string>
#include <vector>

#include "formula/MathParser.h"
#include "model/Element.h"

class TFunkcija : public Telement {
 public:
  explicit TFunkcija(TComponent* owner);
  ~TFunkcija() override;
  static TFunkcija* Create(TComponent* owner, TKoordinatniS* ks);

  const char* ClassName() const override { return "TFunkcija"; }
  void Draw(TCanvas& canvas) override;
  bool PageToWorld(TRealPoint& point) const override;
  const PropTable& Properties() const override;

  const std::string& funkcija() const { return funkcija_; }
  // Trims, prepares and repaints. A text the parser refuses leaves the graph
  // off with the refusal as its fault.
  void SetFunkcija(const std::string& text);
  bool funkcijaOk() const { return funkcijaOk_; }
  // Why the formula draws nothing: the parser's refusal of its text, or the
  // fault it met while it was evaluated, which turned it off. Empty while it
  // draws, without a formula, and again once a new text is set. The element
  // tells nobody itself: whoever set the text or drew it shows the fault.
  const std::string& fault() const { return fault_; }
  // The effective x range: the whole X axis when doRoba is on.
  double xMin() const;
  double xMax() const;
  void SetXMin(double v);
  void SetXMax(double v);
  bool doRoba() const { return doRoba_; }
  void SetDoRoba(bool b);
  double tockNaCm() const { return tockNaCm_; }
  void SetTockNaCm(double v);
  int debelina() const { return debelina_; }
  TColor barva() const { return barva_; }
  void SetDebelina(int w);
  void SetBarva(TColor c);

  // The formula's value at x; false when it has none there. A fault of the
  // formula itself (an unknown word) turns the graph off and is kept as its
  // fault; a math error (a division by zero) only skips the sample.
  bool ValueAt(double x, double& y);
  // The number of sampling intervals over the x range (not a whole number).
  double SampleCount() const;

 protected:
  void SetDefaults(TKoordinatniS* ks);
  static const PropTable& FunkcijaProperties();

 private:
  std::string funkcija_;
  double storedMin_ = 0, storedMax_ = 0;  // 6-byte reals
  std::int16_t debelina_ = 0;
  TColor barva_ = 0;
  bool doRoba_ = false;
  double tockNaCm_ = 0;
  bool funkcijaOk_ = false;
  std::string fault_;
  // In the element itself: a picture of many graphs does not allocate and
  // free one for each.
  TMathParser parser_;
};

class TSlika;

// The graphs of a picture that could be drawn when the watch began. Failed()
// gives those that have since turned themselves off for a fault of their
// formula, in the order of the picture, each once: the caller of a drawing
// pass tells their faults, the graphs do not.
class TGraphFaultWatch {
 public:
  explicit TGraphFaultWatch(const TSlika& picture);
  std::vector<const TFunkcija*> Failed();

 private:
  std::vector<const TFunkcija*> drawable_;
};
