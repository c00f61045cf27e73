#pragma once
// A coordinate system: a pair of axes placed on the page, mapping world
// points (axis units) to page points and back. It holds what both axes share
// when drawn: line width and colour, the number font and its background.
#include <string>

#include "model/Element.h"

class TKoordinatnaOs;

class TKoordinatniS : public Telement {
 public:
  explicit TKoordinatniS(TComponent* owner) : Telement(owner) {}
  // Tells the picture's other elements that the system goes.
  ~TKoordinatniS() override;
  // The program's constructor: the axes follow the system in the list.
  static TKoordinatniS* Create(TComponent* owner, TRealPoint origin);

  const char* ClassName() const override { return "TKoordinatniS"; }
  void Draw(TCanvas& canvas) override;
  bool PageToWorld(TRealPoint& point) const override;
  TPoint WorldToPage(TRealPoint point) const override;
  void Notification(TComponent* component, TOperation operation) override;
  const PropTable& Properties() const override;

  TKoordinatnaOs* X() const { return x_; }
  TKoordinatnaOs* Y() const { return y_; }
  // Raise EInvalidCast for a component that is not an axis.
  void SetX(TComponent* axis);
  void SetY(TComponent* axis);

  // Both axes present: the system can map and draw.
  bool HasAxes() const { return x_ && y_; }
  TPoint GetMinSize() const;
  double XMin() const;
  double XMax() const;
  double YMin() const;
  double YMax() const;
  TRealPoint GetOrigin() const;
  void SetOrigin(TRealPoint point);

  int debelina() const { return debelina_; }
  TColor barva() const { return barva_; }
  bool prozorne() const { return prozorne_; }
  int FontSize() const { return fontSize_; }
  const std::string& FontName() const { return fontName_; }
  TFontStyles FontStyle() const { return fontStyle_; }
  void SetDebelina(int width);
  void SetBarva(TColor color);
  void SetProzorne(bool transparent);
  void SetFontSize(int size);
  void SetFontName(const std::string& name);
  void SetFontStyle(TFontStyles style);

 private:
  TKoordinatnaOs* x_ = nullptr;
  TKoordinatnaOs* y_ = nullptr;
  std::int16_t debelina_ = 0;
  TColor barva_ = 0;
  bool prozorne_ = false;
  std::int16_t fontSize_ = 0;
  std::string fontName_;
  TFontStyles fontStyle_ = 0;
};
