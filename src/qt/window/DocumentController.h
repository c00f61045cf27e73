#pragma once
// The document being edited: it owns the picture, its file name (the
// picture's FileName), the bytes last loaded or saved, the undo history and
// the recent documents, and answers new, open, save, save as and the
// question before unsaved changes are lost. It shows nothing: failures are
// raised to the caller, questions are asked through the functions it is
// given, so that it is tested without a window.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/UndoHistory.h"

class IElementList;
class IPictureView;
class TSlika;

class TDocumentController {
 public:
  // The answer to "save the changes?".
  enum class TSaveAnswer { Save, Discard, Cancel };

  // A new picture shown in the view and the list (either may be null).
  TDocumentController(IPictureView* view, IElementList* list);
  ~TDocumentController();
  TDocumentController(const TDocumentController&) = delete;
  TDocumentController& operator=(const TDocumentController&) = delete;

  TSlika& Picture() const { return *picture_; }
  // Called with every new picture before it replaces the shown one, so that
  // the caller binds its events first; the view and the list are bound by
  // the controller.
  std::function<void(TSlika&)> OnBind;

  // True when the picture differs from what was last loaded or saved: what a
  // save would write is compared, so selecting or zooming changes nothing.
  bool Modified() const;
  void RememberSaved();
  const std::vector<std::uint8_t>& SavedBytes() const { return savedBytes_; }
  TUndoHistory& History() { return history_; }
  const TUndoHistory& History() const { return history_; }
  // The history starts over with the picture as it is now.
  void ResetHistory();

  // A fresh picture with its space; what it holds counts as saved.
  void New();
  // Reads the document; the shown picture is replaced only when the whole
  // file was read, and raises the reader's message otherwise. What the
  // elements say while they are read, and the fault of each formula the
  // reader refused, go to notes. The path joins the
  // recent documents.
  void Load(const QString& path, std::vector<std::string>& notes);
  // Writes the picture to its file name, whole or not at all; raises on
  // failure. The path joins the recent documents.
  void Save();
  // The picture gets the new name (kept also when the save fails), then Save.
  void SaveAs(const QString& path);
  // Puts a picture in place of the shown one (an undo step), keeping the
  // file name; the saved bytes and the history stay.
  void Replace(std::unique_ptr<TSlika> picture);

  // Whether the document may be replaced or closed: true when nothing is
  // unsaved, when ask answers Discard, or when it answers Save and save
  // (the caller's save or save as) succeeds.
  bool MayDiscard(const std::function<TSaveAnswer()>& ask, const std::function<bool()>& save) const;

  // The recent documents, newest first.
  QStringList Recent() const;
  void ForgetRecent(const QString& path);

  // The file system's form of a path the picture keeps in UTF-8.
  static std::string LocalPath(const QString& path);

 private:
  void Bind(TSlika& picture);
  void Put(std::unique_ptr<TSlika> picture);

  IPictureView* view_;
  IElementList* list_;
  std::unique_ptr<TSlika> picture_;
  std::vector<std::uint8_t> savedBytes_;
  TUndoHistory history_;
};
