// The document commands of the main window: new, load, save, save as, the
// question before unsaved changes are lost, the recent documents and opening
// a document dropped on the window.
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <stdexcept>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "qt/window/FileDialogs.h"
#include "qt/window/MainForm.h"
#include "qt/window/StoredSettings.h"
#include "qt/zoom/Uzoom.h"

namespace {
QString ShownPath(const std::string& path) { return QString::fromStdString(path); }
}  // namespace

void TMainForm::BindPicture(TSlika& picture) {
  picture.OnSelect = [this](TSlika&) { PictureSelected(); };
  picture.OnChange = [this](TSlika&) { ScheduleStep(); };
}

bool TMainForm::Modified() const { return doc_->Modified(); }

bool TMainForm::MaybeSave() {
  UpdateEditor();
  return doc_->MayDiscard(AskSaveChanges,
                          [this] { return Pic().FileName.empty() ? sbSaveDataAsClick() : sbSaveDataClick(); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A panel whose pending input cannot be stored keeps the window open with
  // its message, so that nothing typed is lost unseen.
  bool close = false;
  Guarded([&] { close = MaybeSave(); });
  if (close) {
    // The next run opens where this one was closed.
    StoreWindowGeometry(saveGeometry());
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainForm::sbFileNewClick() {
  if (!AskYesNo(tr("Ali želiš resnično kreirati nov graf (ne pozabi shraniti starega)?").toStdString())) return;
  try {
    Pic().SetSelected(nullptr);
    UpdateEditor();
    stepPending_ = false;
    doc_->New();
    zoomBox->ClearOverlay();
    // The view keeps its zoom for the new page, unless the zoom field says
    // the whole page is shown: then the new page is fitted, so the field
    // stays true.
    KeepWholePage();
    UpdateButtons();
  } catch (...) {
    Pic().RefreshList();
    UpdateEditor();
    UpdateButtons();
    UpdateCaption();
    throw;
  }
  Pic().RefreshList();
  UpdateEditor();
  UpdateButtons();
  UpdateCaption();
}

void TMainForm::sbLoadDataClick() {
  if (!MaybeSave()) return;
  const QString path = ChooseLoadPath(DocumentDialogStart(ShownPath(Pic().FileName), doc_->Recent()));
  if (!path.isEmpty()) LoadFile(path);
}

bool TMainForm::LoadFile(const QString& path) {
  Pic().SetSelected(nullptr);
  UpdateEditor();
  bool loaded = false;
  // What the document's elements say while they are read (a faulty formula
  // each) is shown in one box once the picture is in place, not one box an
  // element.
  std::vector<std::string> notes;
  try {
    stepPending_ = false;
    doc_->Load(path, notes);
    zoomBox->ClearOverlay();
    KeepWholePage();
    Pic().RefreshList();
    UpdateCaption();
    loaded = true;
    if (!notes.empty()) ShowMessage(CombineMessages(notes));
  } catch (const std::exception& e) {
    // The shown picture stays, with nothing selected; the half-read one is
    // already gone. The message names the file.
    ShowMessage(FileFailureText(path.toStdString(), e));
  }
  UpdateEditor();
  UpdateButtons();
  return loaded;
}

bool TMainForm::sbSaveDataAsClick() {
  const QString path = ChooseSavePath(DocumentDialogStart(ShownPath(Pic().FileName), doc_->Recent()));
  if (path.isEmpty()) return false;
  Pic().FileName = path.toStdString();
  UpdateCaption();
  return sbSaveDataClick();
}

bool TMainForm::sbSaveDataClick() {
  bool saved = false;
  try {
    // The panel's pending input goes into the picture first; a field it
    // refuses stops the save, and the message says that nothing was saved.
    try {
      UpdateEditor();
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(e.what()) + "\n" + tr("Graf ni shranjen.").toStdString());
    }
    // Written beside the document and renamed over it only when complete,
    // so a failed save keeps the old file. Its message names the file.
    try {
      doc_->Save();
    } catch (const std::exception& e) {
      throw std::runtime_error(FileFailureText(Pic().FileName, e));
    }
    saved = true;
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  }
  UpdateButtons();
  return saved;
}

// --- recent documents and dropped files ----------------------------------

namespace {
// A menu entry: its number as the accelerator, then the file's name and the
// folder it is in, shortened in the middle when long.
QString RecentEntryText(int index, const QString& path, const QFontMetrics& metrics) {
  const QFileInfo info(path);
  const QString text = QStringLiteral("%1  %2").arg(info.fileName(), info.absolutePath());
  return QStringLiteral("&%1 ").arg(index + 1) + metrics.elidedText(text, Qt::ElideMiddle, 480);
}
}  // namespace

void TMainForm::BuildRecentMenu() {
  recentMenu = new QMenu(sbLoadData);
  recentMenu->setObjectName(QStringLiteral("recentMenu"));
  recentMenu->setToolTipsVisible(true);
  // Filled each time it opens, so that documents another window opened show.
  connect(recentMenu, &QMenu::aboutToShow, this, &TMainForm::FillRecentMenu);
  sbLoadData->setMenu(recentMenu);
  sbLoadData->setPopupMode(QToolButton::MenuButtonPopup);
  sbLoadData->setFixedSize(38, 26);
  sbLoadData->setStatusTip(tr("Naloži graf; puščica odpre zadnje odprte grafe"));
}

void TMainForm::FillRecentMenu() {
  recentMenu->clear();
  const QStringList files = doc_->Recent();
  if (files.isEmpty()) {
    recentMenu->addAction(tr("Ni zadnjih grafov"))->setEnabled(false);
    return;
  }
  const QFontMetrics metrics(recentMenu->font());
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* action = recentMenu->addAction(RecentEntryText(i, path, metrics));
    action->setToolTip(path);
    action->setStatusTip(tr("Naloži graf %1").arg(path));
    connect(action, &QAction::triggered, this, [this, path] { Guarded([&] { OpenRecent(path); }); });
  }
  recentMenu->addSeparator();
  QAction* clear = recentMenu->addAction(tr("&Počisti seznam"));
  clear->setStatusTip(tr("Pozabi zadnje odprte grafe"));
  connect(clear, &QAction::triggered, this, [] { ClearRecentFiles(); });
}

void TMainForm::OpenRecent(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    doc_->ForgetRecent(path);
    ShowMessage(tr("Datoteke %1 ni več, zato je odstranjena s seznama zadnjih grafov.")
                    .arg(path)
                    .toStdString());
    return;
  }
  OpenDocument(path);
}

void TMainForm::OpenDocument(const QString& path) {
  if (MaybeSave()) LoadFile(path);
}

QString TMainForm::DroppedDocument(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (QFileInfo(path).suffix().compare(QStringLiteral("VEZ"), Qt::CaseInsensitive) == 0) return path;
  }
  return {};
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedDocument(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedDocument(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QString path = DroppedDocument(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The drop finishes first: the question about unsaved changes and a
  // failure's message are modal and must not run inside the drag.
  QMetaObject::invokeMethod(
      this, [this, path] { Guarded([&] { OpenDocument(path); }); }, Qt::QueuedConnection);
}

bool TMainForm::TakeDocumentDrop(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget == this || widget->window() != this) return false;
  auto* drag = static_cast<QDropEvent*>(event);
  if (DroppedDocument(drag->mimeData()).isEmpty()) return false;
  if (type == QEvent::Drop)
    dropEvent(drag);
  else
    drag->acceptProposedAction();
  return true;
}
