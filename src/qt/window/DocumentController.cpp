/*
 * Swaps whole pictures in and out of the editor. New and Load prepare a picture apart from the
 * shown one, pass it through Bind and then Put, and afterwards take new saved bytes and start a
 * new history, in that order. Replace stops after Put, so an undo step is still measured against
 * the last save.
 */
#include "qt/window/DocumentController.h"

#include <QFile>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "qt/window/StoredSettings.h"

TDocumentController::TDocumentController(IPictureView* view, IElementList* list)
    : view_(view), list_(list), picture_(std::make_unique<TSlika>(view, list)) {
  // The saved bytes come first: ResetHistory asks Modified(), which compares against them.
  RememberSaved();
  ResetHistory();
}

TDocumentController::~TDocumentController() = default;

std::string TDocumentController::LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Writes out the whole picture at each call, so its cost grows with the document; undoing back to
// the saved state gives false again.
bool TDocumentController::Modified() const { return SaveDocumentBytes(*picture_) != savedBytes_; }

void TDocumentController::RememberSaved() { savedBytes_ = SaveDocumentBytes(*picture_); }

void TDocumentController::ResetHistory() { history_.Reset(CaptureSnapshot(*picture_), !Modified()); }

void TDocumentController::Bind(TSlika& picture) {
  if (OnBind) OnBind(picture);
  picture.SetElementList(list_);
  picture.SetView(view_);
}

void TDocumentController::Put(std::unique_ptr<TSlika> picture) {
  // The new picture is bound to the view and the list before the old one
  // goes, so neither ever shows a picture that is being destroyed.
  std::unique_ptr<TSlika> old = std::move(picture_);
  picture_ = std::move(picture);
  // The old picture's destruction can no longer call the handler that the caller bound to it.
  if (old) old->OnChange = nullptr;
  old.reset();
}

void TDocumentController::New() {
  auto picture = std::make_unique<TSlika>(view_, list_);
  Bind(*picture);
  Put(std::move(picture));
  RememberSaved();
  ResetHistory();
}

void TDocumentController::Load(const QString& path, std::vector<std::string>& notes) {
  std::unique_ptr<TSlika> picture;
  {
    // Messages are collected only inside this block; if the reader raises, the shown picture,
    // saved bytes and history are still untouched.
    TMessageScope collect([&notes](const std::string& text) { notes.push_back(text); });
    picture = LoadDocumentFile(LocalPath(path));
  }
  // A formula the reader refused says why, in the order of the document.
  for (int i = 0; i < picture->Count(); ++i)
    if (const auto* f = dynamic_cast<const TFunkcija*>(picture->Element(i)); f && !f->fault().empty())
      notes.push_back(f->fault());
  picture->FileName = path.toStdString();
  Bind(*picture);
  Put(std::move(picture));
  // Takes the picture written anew, not the file's own bytes, so a file laid out differently
  // doesn't count as modified.
  RememberSaved();
  ResetHistory();
  AddRecentFile(path);
}

void TDocumentController::Save() {
  // A failed write raises here, before the saved bytes change, so the document stays modified.
  SaveDocumentFile(*picture_, LocalPath(QString::fromStdString(picture_->FileName)));
  RememberSaved();
  AddRecentFile(QString::fromStdString(picture_->FileName));
}

void TDocumentController::SaveAs(const QString& path) {
  picture_->FileName = path.toStdString();
  Save();
}

void TDocumentController::Replace(std::unique_ptr<TSlika> picture) {
  // The name is copied before Put destroys the picture that holds it.
  picture->FileName = picture_->FileName;
  Bind(*picture);
  Put(std::move(picture));
}

bool TDocumentController::MayDiscard(const std::function<TSaveAnswer()>& ask,
                                     const std::function<bool()>& save) const {
  if (!Modified()) return true;
  switch (ask()) {
    case TSaveAnswer::Save: return save();
    case TSaveAnswer::Discard: return true;
    case TSaveAnswer::Cancel: break;
  }
  return false;
}

QStringList TDocumentController::Recent() const { return RecentFiles(); }
void TDocumentController::ForgetRecent(const QString& path) { RemoveRecentFile(path); }
