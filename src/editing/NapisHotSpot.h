#pragma once
// The handle of a label: its point, dragged freely and drawn as a cross, as
// a coordinate system's origin is. A drop places the label there, in its
// system's values when it is tied to one.
#include <memory>

#include "editing/HotSpot.h"

class TNapis;

class THSNapis : public THSIzhodisce {
 public:
  using THSIzhodisce::THSIzhodisce;

 protected:
  void DoDrop(TRealPoint p) override;
};

// The one handle of a label, at its point on the page.
std::unique_ptr<THotSpotList> MakeNapisHotSpotList(THotSpotOwner* owner, TNapis* label);
