#pragma once
// A group of measured points drawn as X-shaped markers, with an optional
// least-squares line y = K·x + N shown by a TRegresija element.
#include <string>
#include <vector>

#include "model/Element.h"
#include "model/Regresija.h"

class TTocke : public Telement {
 public:
  explicit TTocke(TComponent* owner) : Telement(owner) {}
  static TTocke* Create(TComponent* owner, TKoordinatniS* ks);

  const char* ClassName() const override { return "TTocke"; }
  void Draw(TCanvas& canvas) override;
  bool PageToWorld(TRealPoint& point) const override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;
  const PropTable& Properties() const override;

  int Count() const { return static_cast<int>(points_.size()); }
  TRealPoint GetPoint(int i) const { return points_[i]; }
  const std::vector<TRealPoint>& Points() const { return points_; }
  // i from 0 to Count; i = Count appends.
  void SetPoint(int i, TRealPoint p);
  void InsertPoint(int i);
  void DeletePoint(int i);
  // Replaces all points (as read from a document), each rounded to 6 bytes.
  void ReplacePoints(std::vector<TRealPoint> points);
  // The same for points that are 6-byte reals already, as the document reader
  // decodes them: no second pass over a large set.
  void AdoptPoints(std::vector<TRealPoint> points) { points_ = std::move(points); }

  void ComputeRegression();
  void UpdateRegression();
  void ForgetRegression();

  // How far a marker's strokes reach from its point across and up, in page
  // units.
  static constexpr int kMarkerReach = 10;
  // Draws point i, on the view's surface when no canvas is given.
  void DrawPoint(TCanvas* canvas, int i, bool highlighted);
  void DrawMarker(TCanvas& canvas, TPoint p, bool highlighted);

  int debelina() const { return debelina_; }
  TColor barva() const { return barva_; }
  void SetDebelina(int w);
  void SetBarva(TColor c);
  double regresijaK() const { return regresijaK_; }
  double regresijaN() const { return regresijaN_; }
  void SetRegressionValues(double k, double n) {
    regresijaK_ = k;
    regresijaN_ = n;
  }
  bool regresijaOk() const { return regresijaOk_; }
  void SetRegresijaOk(bool ok) { regresijaOk_ = ok; }
  bool drawRegresija() const { return drawRegresija_; }
  void SetDrawRegresija(bool b);
  TRegresija* regresijaF() const { return regresijaF_; }
  // Raises EInvalidCast for a component that is not a regression line.
  void SetRegresijaF(TComponent* f);

  // The formula text of the line K·x + N, with "." as decimal separator.
  static std::string RegressionFormula(double k, double n);

 private:
  std::vector<TRealPoint> points_;
  std::int16_t debelina_ = 0;
  TColor barva_ = 0;
  double regresijaN_ = 0, regresijaK_ = 0;
  bool regresijaOk_ = false, drawRegresija_ = false;
  TRegresija* regresijaF_ = nullptr;
};

// Writes a value in plain positional notation with at most 15 significant
// digits and no exponent ("0.5", "-3.25", "0.0000123"): the letter E would
// be the constant e in a formula.
std::string FormatGeneral15(double v);
