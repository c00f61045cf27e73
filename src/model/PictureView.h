#pragma once
// What the picture needs from the view that shows it and from the element
// list box. The window implements both; tests use small fakes.
#include <string>

#include "platform/Canvas.h"

class IPictureView {
 public:
  virtual ~IPictureView() = default;
  // The scrollable extent, in page units.
  virtual void SetPageSize(int width, int height) = 0;
  // Requests a repaint of the whole view, carried out later once.
  virtual void Invalidate() = 0;
  // The view's drawing surface, for drawing between paints.
  virtual TCanvas* Canvas() = 0;
};

class IElementList {
 public:
  virtual ~IElementList() = default;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void Clear() = 0;
  virtual void Add(const std::string& item) = 0;
  // One item put in before the one at index (at the end for index = Count),
  // and one item taken out, the others staying as they are.
  virtual void Insert(int index, const std::string& item) = 0;
  virtual void Delete(int index) = 0;
  virtual int Count() const = 0;
  virtual const std::string& Item(int index) const = 0;
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int index) = 0;
};
