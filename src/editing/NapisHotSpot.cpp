/*
 * Gives a label its single drag handle; a drop moves the label, then the handle, then refreshes
 * the owner.
 */
#include "editing/NapisHotSpot.h"

#include "editing/HotSpotOwner.h"
#include "model/Napis.h"
#include "platform/Translate.h"

void THSNapis::DoDrop(TRealPoint p) {
  if (auto* label = dynamic_cast<TNapis*>(Element)) label->MoveToPage(p);
  Position = p;
  Owner->Refresh();
}

std::unique_ptr<THotSpotList> MakeNapisHotSpotList(THotSpotOwner* owner, TNapis* label) {
  auto list = std::make_unique<THotSpotList>(owner);
  // Without a label the list is empty, not null.
  if (label)
    list->Add(std::make_unique<THSNapis>(owner, label, label->PagePoint(),
                                         Translate("HotSpot", "Premik napisa")));
  return list;
}
