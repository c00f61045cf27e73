/*
 * Moves one index along a vector of whole-picture snapshots. CaptureSnapshot supplies what Record
 * appends after that index, and the pointer from Undo or Redo is what RestoreSnapshot rebuilds a
 * picture from. That pointer aims into the vector, so a later Record or Reset may invalidate it.
 */
#include "model/UndoHistory.h"

#include <utility>

#include "model/Document.h"

TSnapshot CaptureSnapshot(TSlika& picture) {
  TSnapshot s;
  s.document = SaveDocumentBytes(picture);
  for (int i = 0; i < picture.Count(); ++i) {
    if (picture.Element(i) == picture.Selected()) {
      s.selected = i;
      break;
    }
  }
  return s;
}

std::unique_ptr<TSlika> RestoreSnapshot(const TSnapshot& snapshot) {
  std::unique_ptr<TSlika> picture = LoadDocumentBytes(snapshot.document);
  if (snapshot.selected >= 0 && snapshot.selected < picture->Count()) {
    picture->SetSelected(picture->Element(snapshot.selected));
  }
  return picture;
}

// One empty step keeps current_ a valid index before the first Reset.
TUndoHistory::TUndoHistory(std::size_t limit) : limit_(limit) { steps_.emplace_back(); }

void TUndoHistory::Reset(TSnapshot current, bool saved) {
  steps_.clear();
  steps_.push_back(std::move(current));
  current_ = 0;
  saved_ = saved ? 0 : -1;
}

bool TUndoHistory::Record(TSnapshot now) {
  TSnapshot& cur = steps_[current_];
  if (now.document == cur.document) {
    cur.selected = now.selected;
    return false;
  }
  steps_.resize(current_ + 1);
  // A saved step on the dropped redo side can no longer be reached.
  if (saved_ > static_cast<long>(current_)) saved_ = -1;
  steps_.push_back(std::move(now));
  ++current_;
  if (steps_.size() > limit_ + 1) {
    // With limit_ 2, a fourth step drops one: current_ 3 becomes 2, and saved_ 0 becomes -1
    // because its step is gone.
    const std::size_t drop = steps_.size() - (limit_ + 1);
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<long>(drop));
    current_ -= drop;
    saved_ = saved_ >= static_cast<long>(drop) ? saved_ - static_cast<long>(drop) : -1;
  }
  return true;
}

const TSnapshot* TUndoHistory::Undo() {
  if (!CanUndo()) return nullptr;
  return &steps_[--current_];
}

const TSnapshot* TUndoHistory::Redo() {
  if (!CanRedo()) return nullptr;
  return &steps_[++current_];
}
