#pragma once
// A label: a text of one or more lines written on the page, for titles, the
// names and units of axes and notes. Its point lies on the page, or in the
// values of a coordinate system, with which it then moves. The text is
// aligned on that point, written horizontally or turned upwards by 90°, in
// a font whose size is in page units, with or without a white box behind.
//
// In the text, '^' or '_' followed by one character or a group "{…}" raises
// or lowers that part in a smaller size ("m/s^2", "v_0", "x_{max}");
// "\^" and "\_" write the signs themselves.
#include <string>
#include <vector>

#include "model/Element.h"

enum class TVodoravno : std::uint8_t { Levo, Sredina, Desno };
enum class TNavpicno : std::uint8_t { Spodaj, Sredina, Zgoraj };

class TNapis : public Telement {
 public:
  explicit TNapis(TComponent* owner) : Telement(owner) {}
  // The program's constructor: a label at the point, in page units, or in
  // the system's values when a system is given.
  static TNapis* Create(TComponent* owner, TRealPoint at, TKoordinatniS* ks = nullptr);
  // The name of an axis, tied to its system at the axis's arrow: the X
  // axis's above the axis, ending at the arrow; the Y axis's turned, right
  // of the axis, ending at the arrow. In the font, colour and background of
  // the axis numbers, with the axis letter as its text.
  static TNapis* CreateAxisName(TComponent* owner, TKoordinatniS* ks, bool xAxis);

  const char* ClassName() const override { return "TNapis"; }
  void Draw(TCanvas& canvas) override;
  bool PageToWorld(TRealPoint& point) const override;
  TPoint WorldToPage(TRealPoint point) const override;
  void SystemGoing(TKoordinatniS& ks) override;
  const PropTable& Properties() const override;

  // The label's point: page units, or the values of its system.
  double x() const { return x_; }
  double y() const { return y_; }
  void SetX(double x);
  void SetY(double y);
  // The point on the page, wherever the label is tied.
  TRealPoint PagePoint() const;
  // Places the label at a page point, in its system's values when tied.
  void MoveToPage(TRealPoint page);
  // Ties the label to a system (or to the page with none), keeping its
  // place on the page.
  void TieTo(TKoordinatniS* ks);

  const std::string& napis() const { return napis_; }
  void SetNapis(const std::string& text);
  TVodoravno vodoravno() const { return vodoravno_; }
  TNavpicno navpicno() const { return navpicno_; }
  bool zasukan() const { return zasukan_; }
  void SetVodoravno(TVodoravno alignment);
  void SetNavpicno(TNavpicno alignment);
  void SetZasukan(bool turned);

  int FontSize() const { return fontSize_; }
  const std::string& FontName() const { return fontName_; }
  TFontStyles FontStyle() const { return fontStyle_; }
  TColor barva() const { return barva_; }
  bool prozorne() const { return prozorne_; }
  void SetFontSize(int size);
  void SetFontName(const std::string& name);
  void SetFontStyle(TFontStyles style);
  void SetBarva(TColor color);
  void SetProzorne(bool transparent);

  // The text's pieces: each line a row of runs, each run raised (+1),
  // lowered (-1) or on the line (0).
  struct Run {
    std::string text;
    int level = 0;
    friend bool operator==(const Run&, const Run&) = default;
  };
  static std::vector<std::vector<Run>> Parse(const std::string& text);

  static constexpr int kDefaultFontSize = 50;  // 5 mm

 private:
  std::string napis_;
  double x_ = 0;
  double y_ = 0;
  TVodoravno vodoravno_ = TVodoravno::Levo;
  TNavpicno navpicno_ = TNavpicno::Spodaj;
  bool zasukan_ = false;
  std::int16_t fontSize_ = kDefaultFontSize;
  std::string fontName_;
  TFontStyles fontStyle_ = 0;
  TColor barva_ = clBlack;
  bool prozorne_ = true;
};
