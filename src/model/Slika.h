#pragma once
// The picture: owns every element in one ordered list, keeps one selected,
// keeps the element list box in step and runs the drawing pass. It works in
// page units only: the view that shows it owns the mapping to its pixels.
#include <functional>
#include <string>
#include <vector>

#include "formula/RealPoint.h"
#include "model/Element.h"
#include "model/PictureView.h"

class TProstor;

class TSlika : public TComponent {
 public:
  // A new document: one space, selected.
  TSlika(IPictureView* view, IElementList* list);
  // The empty root that a document is read into: no space yet.
  static TSlika* CreateEmpty();
  ~TSlika() override;

  const char* ClassName() const override { return "TSlika"; }
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

  int Count() const { return ComponentCount(); }
  Telement* Element(int index) const;

  std::function<void(TSlika&)> OnSelect;
  // Raised whenever an element changes, comes or goes (with each request to
  // repaint the view); the window records its undo steps from it.
  std::function<void(TSlika&)> OnChange;
  TProstor* Prostor() const { return prostor_; }
  IPictureView* View() const { return view_; }
  IElementList* ElementList() const { return list_; }
  bool Exporting() const { return exporting_; }
  std::string FileName;

  Telement* Selected() const { return selected_; }
  void SetSelected(Telement* element);
  Telement* NextElement(Telement* current) const;
  Telement* PrevElement(Telement* current) const;
  using ClassTest = bool (*)(const Telement*);
  Telement* NextOfClass(Telement* start, ClassTest test) const;
  Telement* PrevOfClass(Telement* start, ClassTest test) const;
  bool AtMostOneOf(ClassTest test) const;
  template <typename T>
  T* NextOfClass(Telement* start) const {
    return static_cast<T*>(NextOfClass(start, &IsA<T>));
  }
  template <typename T>
  T* PrevOfClass(Telement* start) const {
    return static_cast<T*>(PrevOfClass(start, &IsA<T>));
  }
  template <typename T>
  bool AtMostOneOf() const {
    return AtMostOneOf(&IsA<T>);
  }
  template <typename T>
  static bool IsA(const Telement* e) {
    return dynamic_cast<const T*>(e) != nullptr;
  }

  Telement* FindByLongName(const std::string& text) const;
  void DeleteElement(Telement* element);
  void PaintAll(TCanvas& canvas, bool exporting);

  void SetElementList(IElementList* list);
  void RefreshList();
  // A new element in the list box at its place (the program's constructors
  // call it once the element has its name), the view repainted.
  void ElementAdded(Telement* element);
  void FillList(IElementList& list) const;
  void SyncListSelection();
  void SetView(IPictureView* view);
  void PageSizeChanged();
  // Repaints the view and raises OnChange; within a batch of changes only
  // notes that there was one.
  void InvalidateView(Telement* element);
  // While one lives, the picture's changes raise no repaint and no OnChange:
  // the outermost one's end raises one of each, when anything changed. One
  // command that sets several properties so costs one repaint and one undo
  // step. Nests; a null picture makes no batch.
  class TChangeBatch {
   public:
    explicit TChangeBatch(TSlika* picture);
    ~TChangeBatch();
    TChangeBatch(const TChangeBatch&) = delete;
    TChangeBatch& operator=(const TChangeBatch&) = delete;

   private:
    TSlika* picture_;
  };
  TPoint MinSpaceSize() const;
  bool ElementPageToWorld(Telement* element, TRealPoint page, TRealPoint& world) const;

 private:
  struct Empty {};
  explicit TSlika(Empty);
  Telement* Step(Telement* current, int direction) const;
  Telement* SearchOfClass(Telement* start, ClassTest test, int direction) const;
  void ComponentLeaving(TComponent* component, int index) override;
  // The place of a listed element in the list box, from the places of the
  // unlisted elements before it.
  int ListedPosition(const Telement* element);
  // The listed elements: the list box's count when it is in step.
  int ListedCount();
  void ClassifyElements();

  friend class TProstor;
  // The spaces in the list, in the order they came.
  std::vector<TProstor*> spaces_;
  TProstor* prostor_ = nullptr;
  IPictureView* view_ = nullptr;
  IElementList* list_ = nullptr;
  Telement* selected_ = nullptr;
  bool exporting_ = false;
  int batchDepth_ = 0;
  bool batchChanged_ = false;
  // The indices of the unlisted elements (the axes) among the first
  // classified_ elements, ascending; the elements after them are not yet
  // looked at. Kept as elements leave, so that a picture of many elements
  // finds an element's place in the list box without a walk over all.
  std::vector<int> unlisted_;
  int classified_ = 0;
};
