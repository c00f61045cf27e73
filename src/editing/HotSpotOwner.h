#pragma once
// What owns hot spots: the editor of an element, without its panel. It keeps
// the current hot spot, the list the hit test searches, and hot spots that
// were replaced or destroyed while they were current or dropping, until they
// are neither.
#include <memory>
#include <vector>

#include "editing/HotSpot.h"
#include "editing/HotSpotDevice.h"

class TSlika;

class THotSpotOwner : public IHotSpotDevice {
 public:
  explicit THotSpotOwner(Telement* element) : Element(element) {}
  THotSpotOwner(const THotSpotOwner&) = delete;
  THotSpotOwner& operator=(const THotSpotOwner&) = delete;
  virtual ~THotSpotOwner();

  Telement* Element;

  THotSpotList* HotSpots() const { return hotSpots_.get(); }
  // Replaces the list; its hot spots that are current or dropping stay valid.
  void SetHotSpots(std::unique_ptr<THotSpotList> list);
  THotSpot* Current() const { return current_; }
  // The old current hot spot gets Select(false), the new one Select(true).
  void SetCurrent(THotSpot* h);

  // Keeps a hot spot that is in no list (a point's) until DestroyHotSpot.
  THotSpot* Adopt(std::unique_ptr<THotSpot> h);
  // Destroys a hot spot made by this owner: a current one first stops being
  // current and is told Select(false) once more. One whose drop is running
  // is freed when the drop ends.
  void DestroyHotSpot(THotSpot* h);
  // Frees a hot spot in no list once it is no longer current or dropping.
  void ReleaseWhenUnused(THotSpot* h);
  // Frees replaced hot spots that are no longer current or dropping.
  void ReleaseRetired();

  // The nearest hot spot of the list closer than Tolerance device pixels to
  // the page point P; of equal distances the earlier one.
  virtual THotSpot* HotSpotAt(TRealPoint p, double tolerance);
  // (Re)builds the list for Element.
  virtual void MakeHotSpots() {}
  // Shows the element's values in the panel.
  virtual void Refresh() = 0;
  // Point hot spots: a drop and a change of the highlighted point.
  virtual void MovePoint(int index, TRealPoint p);
  virtual void HighlightPoint(int index, bool on);

  TSlika* Picture() const;
  // The pixel of a page point on the device that shows the picture; here the
  // page point itself, cut to whole units. An editor on a view answers by the
  // view's mapping.
  TPoint PageToDevice(TRealPoint page) const override;

 private:
  std::unique_ptr<THotSpotList> hotSpots_;
  std::vector<std::unique_ptr<THotSpot>> loose_;
  std::vector<std::unique_ptr<THotSpot>> retired_;
  THotSpot* current_ = nullptr;
};

// Index of the nearest of the page positions whose device pixel lies closer
// than Tolerance to that of P (strictly), the lower index on a tie; -1 if
// none. Without a device the page points are taken as pixels.
int NearestHotSpot(const IHotSpotDevice* device, TRealPoint p, const std::vector<TRealPoint>& positions,
                   double tolerance);
