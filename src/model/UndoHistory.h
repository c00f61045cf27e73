#pragma once
// The undo history of one picture: a list of document snapshots, each the
// picture's document bytes with the index of its selected element. A step is
// recorded after every change a user makes; undo and redo move along the list
// and hand back the snapshot to put in place. The history remembers which
// step was last saved, so that a picture undone back to it counts as saved.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Slika.h"

struct TSnapshot {
  std::vector<std::uint8_t> document;
  int selected = -1;  // index of the selected element in the picture's list, -1 for none
};

// The picture as a snapshot, and a new picture made from one (the selection
// restored where the index still names an element). RestoreSnapshot raises
// the reader's message on a damaged snapshot, as loading a document does.
TSnapshot CaptureSnapshot(TSlika& picture);
std::unique_ptr<TSlika> RestoreSnapshot(const TSnapshot& snapshot);

class TUndoHistory {
 public:
  // Keeps at most `limit` steps besides the current one; older ones are dropped.
  explicit TUndoHistory(std::size_t limit = 100);

  // Starts over with one step: a new or loaded picture. `saved` tells whether
  // that state is what is on disk.
  void Reset(TSnapshot current, bool saved);
  // Records the picture as it is now. Nothing happens when its document and
  // selection equal the current step's; a changed selection alone replaces
  // the current step's selection without making a new step. Otherwise the
  // steps after the current one (the redo side) are dropped and the new step
  // becomes current. Returns whether a new step was made.
  bool Record(TSnapshot now);

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < steps_.size(); }
  // Moves one step back or forward and returns the snapshot to restore, or
  // nullptr when there is no such step.
  const TSnapshot* Undo();
  const TSnapshot* Redo();

  // The current step is what was just saved.
  void MarkSaved() { saved_ = static_cast<long>(current_); }
  // The current step is the saved one (the picture equals the file).
  bool IsSaved() const { return saved_ == static_cast<long>(current_); }
  const TSnapshot& Current() const { return steps_[current_]; }
  std::size_t Steps() const { return steps_.size(); }

 private:
  std::size_t limit_;
  std::vector<TSnapshot> steps_;
  std::size_t current_ = 0;
  long saved_ = -1;  // index of the saved step; -1 when none is kept
};
