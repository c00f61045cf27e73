#include "model/Slika.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/KoordinatnaOs.h"
#include "model/KoordinatniS.h"
#include "model/Prostor.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "platform/Translate.h"

TSlika::TSlika(Empty) : TComponent(nullptr) {}

TSlika::TSlika(IPictureView* view, IElementList* list) : TComponent(nullptr) {
  prostor_ = TProstor::Create(this);
  SetSelected(prostor_);
  SetView(view);
  SetElementList(list);
}

TSlika* TSlika::CreateEmpty() { return new TSlika(Empty{}); }

TSlika::~TSlika() {
  SetState(csDestroying);
  // Elements reach back to the picture while they go; they must not find a
  // view or list that may already be gone.
  view_ = nullptr;
  list_ = nullptr;
  OnSelect = nullptr;
  // Destroyed here, last to first, while the picture is still whole.
  while (Count() > 0) delete Element(Count() - 1);
}

Telement* TSlika::Element(int index) const { return static_cast<Telement*>(Components(index)); }

void TSlika::Loaded() {
  TComponent::Loaded();
  // The space the list's walk from its first element meets first: the first
  // listed one after that element, else that element itself; found among
  // the spaces by their places rather than by the walk, which asks each
  // element for its place.
  TProstor* first = nullptr;
  TProstor* after = nullptr;
  int afterAt = 0;
  for (TProstor* p : spaces_) {
    const int at = p->ComponentIndex();
    if (at < 0 || !p->IsListed()) continue;
    if (at == 0) {
      first = p;
    } else if (!after || at < afterAt) {
      after = p;
      afterAt = at;
    }
  }
  prostor_ = after ? after : first;
  if (!prostor_) throw Exception(Translate("Slika", "Nepravilen format datoteke"));
  SetSelected(prostor_);
}

void TSlika::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::Remove) {
    if (component == selected_) selected_ = nullptr;
    if (component == prostor_) prostor_ = nullptr;
    const auto space = std::find(spaces_.begin(), spaces_.end(), component);
    if (space != spaces_.end()) spaces_.erase(space);
  }
  // A picture may hold a great many elements; only those that refer to the
  // one that comes or goes are told.
  NotifyReferrers(component, operation);
}

void TSlika::SetSelected(Telement* element) {
  Telement* old = selected_;
  try {
    selected_ = element;
    SyncListSelection();
    if (selected_ != old && OnSelect) OnSelect(*this);
  } catch (...) {
    selected_ = old;
    SyncListSelection();
    throw;
  }
}

// One step through the list in either direction, wrapping at the ends and
// passing over unlisted elements; an element outside the list steps to the
// space. Bounded by the list length, so a list without any listed element ends.
Telement* TSlika::Step(Telement* current, int direction) const {
  if (!current) return Count() > 0 ? Element(0) : nullptr;
  for (int guard = 0; guard <= Count(); ++guard) {
    const int i = current->Owner() == this ? current->ComponentIndex() : -1;
    if (i < 0)
      current = prostor_;
    else
      current = Element((i + direction + Count()) % Count());
    if (!current || current->IsListed()) return current;
  }
  return nullptr;
}

Telement* TSlika::NextElement(Telement* current) const { return Step(current, +1); }
Telement* TSlika::PrevElement(Telement* current) const { return Step(current, -1); }

// The walk skips unlisted elements, so from an axis (or from a first element
// that is one, in a damaged document) it never comes back to its start; one
// round over the list ends it all the same.
Telement* TSlika::SearchOfClass(Telement* start, ClassTest test, int direction) const {
  if (!start) start = Count() > 0 ? Element(0) : nullptr;
  if (!start) return nullptr;
  Telement* cur = start;
  int steps = 0;
  do {
    cur = Step(cur, direction);
  } while (cur && !test(cur) && cur != start && ++steps <= Count());
  return cur && test(cur) ? cur : nullptr;
}

Telement* TSlika::NextOfClass(Telement* start, ClassTest test) const {
  return SearchOfClass(start, test, +1);
}

Telement* TSlika::PrevOfClass(Telement* start, ClassTest test) const {
  return SearchOfClass(start, test, -1);
}

bool TSlika::AtMostOneOf(ClassTest test) const {
  Telement* first = NextOfClass(nullptr, test);
  return first == NextOfClass(first, test);
}

Telement* TSlika::FindByLongName(const std::string& text) const {
  for (int i = 0; i < Count(); ++i)
    if (SameTextAscii(Element(i)->longName(), text)) return Element(i);
  return nullptr;
}

void TSlika::DeleteElement(Telement* element) {
  if (!element || element->Owner() != this) return;
  Telement* follower = NextOfClass<Telement>(selected_);
  const bool wasSelected = element == selected_;
  if (follower == element) follower = element == prostor_ ? nullptr : prostor_;
  // The list box loses the element's item only; a list out of step with the
  // picture, or changed while the element went, is filled again.
  int item = -1;
  std::string name;
  if (list_ && element->IsListed() && list_->Count() == ListedCount()) {
    item = ListedPosition(element);
    name = element->longName();
  }
  delete element;
  if (wasSelected) SetSelected(follower);
  if (!list_) return;
  if (item >= 0 && item < list_->Count() && list_->Item(item) == name &&
      list_->Count() == ListedCount() + 1) {
    list_->Delete(item);
    SyncListSelection();
    InvalidateView(nullptr);
  } else {
    RefreshList();
  }
}

void TSlika::ElementAdded(Telement* element) {
  if (!list_) return;
  // An unlisted element (an axis) leaves the items as they are.
  const bool listed = element->IsListed();
  if (element->Owner() != this || list_->Count() != ListedCount() - (listed ? 1 : 0)) {
    RefreshList();
    return;
  }
  if (listed) list_->Insert(ListedPosition(element), element->longName());
  SyncListSelection();
  InvalidateView(nullptr);
}

void TSlika::ClassifyElements() {
  for (; classified_ < Count(); ++classified_)
    if (!Element(classified_)->IsListed()) unlisted_.push_back(classified_);
}

int TSlika::ListedCount() {
  ClassifyElements();
  return Count() - static_cast<int>(unlisted_.size());
}

int TSlika::ListedPosition(const Telement* element) {
  ClassifyElements();
  const int index = element->ComponentIndex();
  return index - static_cast<int>(std::lower_bound(unlisted_.begin(), unlisted_.end(), index) -
                                  unlisted_.begin());
}

void TSlika::ComponentLeaving(TComponent*, int index) {
  if (index >= classified_) return;
  auto at = std::lower_bound(unlisted_.begin(), unlisted_.end(), index);
  if (at != unlisted_.end() && *at == index) at = unlisted_.erase(at);
  for (; at != unlisted_.end(); ++at) --*at;
  --classified_;
}

// The pass is the space, then the list in order, where a coordinate system
// stands for its two axes and the axes, being elements too, come again by
// themselves. On an opaque surface a piece drawn again covers its earlier
// drawing, so each piece is drawn once, at its last place in that order: the
// picture is the same, an export is not doubled, and readers that smooth
// lines do not darken the grid and the axes.
void TSlika::PaintAll(TCanvas& canvas, bool exporting) {
  exporting_ = exporting;
  std::vector<Telement*> pieces;
  pieces.reserve(static_cast<std::size_t>(Count()) + 1);
  if (prostor_) pieces.push_back(prostor_);
  for (int i = 0; i < Count(); ++i) {
    Telement* e = Element(i);
    if (const auto* ks = dynamic_cast<const TKoordinatniS*>(e)) {
      if (ks->X()) pieces.push_back(ks->X());
      if (ks->Y()) pieces.push_back(ks->Y());
    } else {
      pieces.push_back(e);
    }
  }
  // Only the space and the axes can come more than once.
  std::unordered_map<const Telement*, std::size_t> last;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i] == prostor_ || IsA<TKoordinatnaOs>(pieces[i])) last[pieces[i]] = i;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto repeated = last.find(pieces[i]);
    if (repeated == last.end() || repeated->second == i) pieces[i]->Draw(canvas);
  }
}

void TSlika::SetElementList(IElementList* list) {
  list_ = list;
  if (list_) {
    FillList(*list_);
    SyncListSelection();
  }
}

void TSlika::RefreshList() {
  if (!list_) return;
  FillList(*list_);
  SyncListSelection();
  InvalidateView(nullptr);
}

void TSlika::FillList(IElementList& list) const {
  list.BeginUpdate();
  list.Clear();
  for (int i = 0; i < Count(); ++i)
    if (Element(i)->IsListed()) list.Add(Element(i)->longName());
  list.EndUpdate();
}

void TSlika::SyncListSelection() {
  if (!list_) return;
  int index = -1;
  if (selected_) {
    // The item at the element's place in the list is its own unless the list
    // is out of step with the picture; only then are the names searched.
    const std::string& name = selected_->longName();
    if (selected_->Owner() == this && selected_->IsListed()) {
      const int at = ListedPosition(selected_);
      if (at < list_->Count() && SameTextAscii(list_->Item(at), name)) {
        list_->SetItemIndex(at);
        return;
      }
    }
    for (int i = 0; i < list_->Count(); ++i)
      if (SameTextAscii(list_->Item(i), name)) {
        index = i;
        break;
      }
  }
  list_->SetItemIndex(index);
}

void TSlika::SetView(IPictureView* view) {
  view_ = view;
  PageSizeChanged();
}

void TSlika::PageSizeChanged() {
  if (view_ && prostor_) view_->SetPageSize(prostor_->Width(), prostor_->Height());
}

void TSlika::InvalidateView(Telement*) {
  if (batchDepth_ > 0) {
    batchChanged_ = true;
    return;
  }
  if (view_) view_->Invalidate();
  if (OnChange) OnChange(*this);
}

TSlika::TChangeBatch::TChangeBatch(TSlika* picture) : picture_(picture) {
  if (picture_) ++picture_->batchDepth_;
}

TSlika::TChangeBatch::~TChangeBatch() {
  if (!picture_ || --picture_->batchDepth_ > 0 || !std::exchange(picture_->batchChanged_, false)) return;
  // Nothing may leave a destructor, which also runs while a failed command
  // unwinds; the view's repaint and the window's step take no exception.
  try {
    picture_->InvalidateView(nullptr);
  } catch (...) {
  }
}

TPoint TSlika::MinSpaceSize() const {
  TPoint size{0, 0};
  for (int i = 0; i < Count(); ++i)
    if (auto* ks = dynamic_cast<TKoordinatniS*>(Element(i))) {
      const TPoint s = ks->GetMinSize();
      size.x = IMax(size.x, s.x);
      size.y = IMax(size.y, s.y);
    }
  return size;
}

bool TSlika::ElementPageToWorld(Telement* element, TRealPoint page, TRealPoint& world) const {
  world = page;
  return element ? element->PageToWorld(world) : false;
}
