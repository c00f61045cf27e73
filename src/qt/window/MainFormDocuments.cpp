// The document commands of the main window: new, load, save, save as, the
// metafile export, and the question before unsaved changes are lost.
#include <QCloseEvent>
#include <QFile>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "qt/window/MainForm.h"
#include "qt/zoom/Uzoom.h"
#include "view/Export.h"

namespace {
// The picture keeps its path in UTF-8; the file system gets it in its own
// encoding.
std::string LocalPath(const std::string& path) {
  return QFile::encodeName(QString::fromStdString(path)).toStdString();
}
QString ShownPath(const std::string& path) { return QString::fromStdString(path); }
}  // namespace

void TMainForm::BindPicture(TSlika& picture) {
  picture.OnSelect = [this](TSlika&) { PictureSelected(); };
  picture.SetElementList(elementList_.get());
  picture.SetView(zoomBox);
}

void TMainForm::ReplacePicture(std::unique_ptr<TSlika> picture) {
  // The new picture is bound to the view and the list before the old one
  // goes, so neither ever shows a picture that is being destroyed.
  std::unique_ptr<TSlika> old = std::move(slika_);
  slika_ = std::move(picture);
  zoomBox->ClearOverlay();
  old.reset();
}

void TMainForm::RememberSaved() { savedBytes_ = SaveDocumentBytes(*slika_); }

bool TMainForm::Modified() const {
  // What a save would write, compared with what was loaded or saved last:
  // selecting, zooming and scrolling change nothing here.
  return SaveDocumentBytes(*slika_) != savedBytes_;
}

bool TMainForm::MaybeSave() {
  UpdateEditor();
  if (!Modified()) return true;
  switch (AskSaveChanges()) {
    case TSaveAnswer::Save:
      return slika_->FileName.empty() ? sbSaveDataAsClick() : sbSaveDataClick();
    case TSaveAnswer::Discard:
      return true;
    case TSaveAnswer::Cancel:
      break;
  }
  return false;
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A panel whose pending input cannot be stored keeps the window open with
  // its message, so that nothing typed is lost unseen.
  bool close = false;
  Guarded([&] { close = MaybeSave(); });
  if (close)
    event->accept();
  else
    event->ignore();
}

void TMainForm::sbFileNewClick() {
  if (!AskYesNo("Ali želiš resnično kreirati nov graf (ne pozabi shraniti starega)?")) return;
  try {
    slika_->SetSelected(nullptr);
    UpdateEditor();
    auto picture = std::make_unique<TSlika>(zoomBox, elementList_.get());
    BindPicture(*picture);
    ReplacePicture(std::move(picture));
    RememberSaved();
  } catch (...) {
    slika_->RefreshList();
    UpdateEditor();
    UpdateButtons();
    UpdateCaption();
    throw;
  }
  slika_->RefreshList();
  UpdateEditor();
  UpdateButtons();
  UpdateCaption();
}

void TMainForm::sbLoadDataClick() {
  if (!MaybeSave()) return;
  const QString path = ChooseLoadPath(ShownPath(slika_->FileName));
  if (!path.isEmpty()) LoadFile(path);
}

bool TMainForm::LoadFile(const QString& path) {
  slika_->SetSelected(nullptr);
  UpdateEditor();
  bool loaded = false;
  try {
    std::unique_ptr<TSlika> picture = LoadDocumentFile(LocalPath(path.toStdString()));
    picture->FileName = path.toStdString();
    BindPicture(*picture);
    ReplacePicture(std::move(picture));
    RememberSaved();
    slika_->RefreshList();
    UpdateCaption();
    loaded = true;
  } catch (const std::exception& e) {
    // The shown picture stays, with nothing selected; the half-read one is
    // already gone.
    ShowMessage(e.what());
  }
  UpdateEditor();
  UpdateButtons();
  return loaded;
}

bool TMainForm::sbSaveDataAsClick() {
  const QString path = ChooseSavePath(ShownPath(slika_->FileName));
  if (path.isEmpty()) return false;
  slika_->FileName = path.toStdString();
  UpdateCaption();
  return sbSaveDataClick();
}

bool TMainForm::sbSaveDataClick() {
  UpdateEditor();
  bool saved = false;
  try {
    // Written beside the document and renamed over it only when complete,
    // so a failed save keeps the old file.
    SaveDocumentFile(*slika_, LocalPath(slika_->FileName));
    RememberSaved();
    saved = true;
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  }
  UpdateButtons();
  return saved;
}

void TMainForm::sbShraniClick() {
  // A document proposes its own name with the metafile's extension; a new
  // picture the name of the last export.
  if (!slika_->FileName.empty()) lastExportPath_ = ShownPath(ProposeExportName(slika_->FileName));
  const QString path = ChooseExportPath(lastExportPath_);
  if (path.isEmpty()) return;
  lastExportPath_ = path;
  try {
    ExportPicture(*slika_, LocalPath(path.toStdString()));
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  }
}
