/*
 * Keeps hot spots alive for as long as something still uses them and finds the one nearest a page
 * point. A hot spot sits in the current list, among the loose ones or among the retired ones;
 * replacing or destroying it moves it to the retired ones, and ReleaseRetired frees it there once
 * it is neither current nor dropping. THotSpot::Drop calls ReleaseRetired again when a drop ends.
 */
#include "editing/HotSpotOwner.h"

#include <algorithm>

#include "formula/Utils.h"
#include "model/Element.h"
#include "model/Slika.h"

namespace {

using HotSpotVector = std::vector<std::unique_ptr<THotSpot>>;

// Removes h from the vector and hands over its ownership; null, with the vector unchanged, when h
// is not in it.
std::unique_ptr<THotSpot> Take(HotSpotVector& from, THotSpot* h) {
  auto it = std::find_if(from.begin(), from.end(), [h](const auto& p) { return p.get() == h; });
  if (it == from.end()) return nullptr;
  std::unique_ptr<THotSpot> taken = std::move(*it);
  from.erase(it);
  return taken;
}

}  // namespace

THotSpotOwner::~THotSpotOwner() = default;

TSlika* THotSpotOwner::Picture() const { return Element ? Element->Slika() : nullptr; }

void THotSpotOwner::SetHotSpots(std::unique_ptr<THotSpotList> list) {
  if (hotSpots_ && hotSpots_.get() != list.get()) {
    for (auto& h : hotSpots_->TakeAll()) retired_.push_back(std::move(h));
  }
  hotSpots_ = std::move(list);
  ReleaseRetired();
}

void THotSpotOwner::SetCurrent(THotSpot* h) {
  if (h == current_) return;
  THotSpot* old = current_;
  // Set before the Select calls, so that they already see the new current hot spot. The old one
  // may be retired, so releasing waits until it has been told.
  current_ = h;
  if (old) old->Select(false);
  if (h) h->Select(true);
  ReleaseRetired();
}

THotSpot* THotSpotOwner::Adopt(std::unique_ptr<THotSpot> h) {
  loose_.push_back(std::move(h));
  return loose_.back().get();
}

void THotSpotOwner::DestroyHotSpot(THotSpot* h) {
  if (!h) return;
  // Held here while it is told, so that releasing others cannot free it.
  std::unique_ptr<THotSpot> taken = Take(loose_, h);
  if (!taken) taken = Take(retired_, h);
  if (!taken && hotSpots_) {
    HotSpotVector all = hotSpots_->TakeAll();
    taken = Take(all, h);
    // Put back in the same order, as the hit test settles ties by it.
    for (auto& rest : all) hotSpots_->Add(std::move(rest));
  }
  if (current_ == h) {
    SetCurrent(nullptr);
    h->Select(false);
  }
  if (taken) retired_.push_back(std::move(taken));
  ReleaseRetired();
}

void THotSpotOwner::ReleaseWhenUnused(THotSpot* h) {
  if (std::unique_ptr<THotSpot> taken = Take(loose_, h)) retired_.push_back(std::move(taken));
  ReleaseRetired();
}

void THotSpotOwner::ReleaseRetired() {
  std::erase_if(retired_, [this](const auto& h) { return h.get() != current_ && !h->Dropping(); });
}

THotSpot* THotSpotOwner::HotSpotAt(TRealPoint p, double tolerance) {
  if (!hotSpots_ || hotSpots_->Count() == 0) return nullptr;
  std::vector<TRealPoint> positions;
  for (int i = 0; i < hotSpots_->Count(); ++i) positions.push_back(hotSpots_->Items(i)->Position);
  const int best = NearestHotSpot(this, p, positions, tolerance);
  return best < 0 ? nullptr : hotSpots_->Items(best);
}

void THotSpotOwner::MovePoint(int, TRealPoint) {}
void THotSpotOwner::HighlightPoint(int, bool) {}

TPoint THotSpotOwner::PageToDevice(TRealPoint page) const { return RealPointToPoint(page); }

int NearestHotSpot(const IHotSpotDevice* pixels, TRealPoint p, const std::vector<TRealPoint>& positions,
                   double tolerance) {
  auto device = [pixels](TRealPoint q) { return pixels ? pixels->PageToDevice(q) : RealPointToPoint(q); };
  const TPoint pd = device(p);
  double bestDistance = 1e10;
  int best = -1;
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    const double d = PointDistance(pd, device(positions[i]));
    // Both comparisons are strict: with tolerance 5, distances 5, 3, 3 give index 1.
    if (d < bestDistance && d < tolerance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}
