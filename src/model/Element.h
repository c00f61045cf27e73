#pragma once
// The element base: every part of a picture derives from it. It gives each
// element a unique component name, a long name for display, the picture that
// owns it and the coordinate system it is drawn in.
#include <memory>
#include <string>

#include "formula/RealPoint.h"
#include "model/Properties.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/PageGeometry.h"

class TSlika;
class TKoordinatniS;

class Telement : public TComponent {
 public:
  // The plain construction the document reader uses: every field zero.
  explicit Telement(TComponent* owner);
  ~Telement() override;

  const char* ClassName() const override { return "Telement"; }

  // Draws the element in page units. The base draws nothing.
  virtual void Draw(TCanvas& canvas);
  // The class name from its second character on.
  std::string TypeName() const;
  // The base of the long name: its kind's display name, else the type name.
  std::string DisplayName() const;
  // Asks the picture to repaint.
  void Changed();
  virtual bool IsListed() const { return true; }
  // Page point to the element's own units; true when it has such units.
  virtual bool PageToWorld(TRealPoint& point) const;
  // The element's own units to a page point.
  virtual TPoint WorldToPage(TRealPoint point) const;

  // Told while a coordinate system of the picture is being deleted, before
  // it is gone and while it can still map.
  virtual void SystemGoing(TKoordinatniS&) {}

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

  TKoordinatniS* KS() const { return ks_; }
  // Raises EInvalidCast for a component that is not a coordinate system.
  void SetStreamKS(TComponent* ks);
  const std::string& longName() const { return longName_; }
  void SetLongName(const std::string& name);
  TSlika* Slika() const { return slika_; }

  // The published properties, inherited ones first.
  virtual const PropTable& Properties() const;

  static TSlika* FindPicture(TComponent* component);

  bool Reading() const { return HasState(csReading); }

 protected:
  // The rest of the program's constructor: picture link, unique name, list.
  void InitElement();
  // The program's construction of an element of class T: the plain one, then
  // InitElement. Held until the caller has set it up, so that an element
  // whose construction fails (no free name) leaves the picture again.
  template <typename T>
  static std::unique_ptr<T> Construct(TComponent* owner) {
    std::unique_ptr<T> element(new T(owner));
    static_cast<Telement*>(element.get())->InitElement();
    return element;
  }
  void SetKS(TKoordinatniS* ks);
  static const PropTable& ElementProperties();
  // A setter's body: stores the value and repaints only when it differs.
  template <typename T, typename V>
  void Store(T& field, const V& value) {
    if (field == static_cast<T>(value)) return;
    field = static_cast<T>(value);
    Changed();
  }

 private:
  void MakeUniqueName();

  TKoordinatniS* ks_ = nullptr;
  std::string longName_;
  TSlika* slika_ = nullptr;
};
