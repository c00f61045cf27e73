#pragma once
// The main window: the menu bar and the tool bar with the element, zoom and
// document commands, the zoom view with its scroll bars, the tool box with
// the selected element's editor panel, and the status line. It owns the one
// picture being edited and replaces it on New and Load. Every command is one
// action (see Commands.h), shared by the menu, the tool bar and the keys.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "formula/RealPoint.h"
#include "model/ElementKinds.h"
#include "platform/ItemSequence.h"
#include "qt/window/Commands.h"
#include "qt/window/DocumentController.h"
#include "model/PictureView.h"
#include "model/UndoHistory.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QMimeData;
class QPrinter;
class QScrollArea;
class QScrollBar;
class QToolButton;
class TEditor;
class TPrintSupport;
class TSlika;
class TZoom;
class TZoomCanvas;
class Tnastavitve;
class TfAbout;
class THelpDialog;

// The element list box: the picture fills it through IElementList; the
// combo box shows the same items. Refilling it never raises the combo's
// selection signals, so the window's own handler runs only for a user's choice.
class TComboElementList : public IElementList {
 public:
  explicit TComboElementList(QComboBox* combo) : combo_(combo) {}
  void BeginUpdate() override;
  void EndUpdate() override;
  void Clear() override;
  void Add(const std::string& item) override;
  void Insert(int index, const std::string& item) override;
  void Delete(int index) override;
  int Count() const override { return items_.Count(); }
  const std::string& Item(int index) const override { return items_.Item(index); }
  int ItemIndex() const override;
  void SetItemIndex(int index) override;

 private:
  void Show();
  QComboBox* combo_;
  TItemSequence items_;
  int updating_ = 0;
};

class TMainForm : public QWidget {
  Q_OBJECT

 public:
  // The answer to "save the changes?" before the window closes or another
  // document is loaded.
  using TSaveAnswer = TDocumentController::TSaveAnswer;

  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  static const QString kTitle;

  // The command's one action.
  QAction* Action(TCommand command) const { return actions_[static_cast<std::size_t>(command)]; }
  // The tool of a kind of element; null for a kind without one.
  QAction* ToolAction(TElementKind kind) const;
  // Runs a command or uses a tool as its action does, showing the message
  // of whatever it raises.
  void RunCommand(TCommand command);
  void UseTool(TElementKind kind);

  // The controls, by the names the window's handlers use. The tool buttons
  // show the commands' actions.
  QMenuBar* MenuBar = nullptr;
  QWidget* ToolBar = nullptr;
  QToolButton* sbProstor = nullptr;
  QToolButton* sbKoordinatniS = nullptr;
  QToolButton* sbFunkcija = nullptr;
  QToolButton* sbTocke = nullptr;
  QToolButton* sbNapis = nullptr;
  QToolButton* sbUvoziTocke = nullptr;
  QToolButton* sbPrev = nullptr;
  QToolButton* sbNext = nullptr;
  QToolButton* sbZoomIN = nullptr;
  QToolButton* SpeedButton3 = nullptr;  // zoom out
  QToolButton* zoomAll = nullptr;
  QComboBox* cbZoom = nullptr;
  QComboBox* cbObjekti = nullptr;
  QToolButton* sbFileNew = nullptr;
  QToolButton* sbLoadData = nullptr;
  QMenu* recentMenu = nullptr;  // the recent documents, on the load button
  QToolButton* sbSaveData = nullptr;
  QToolButton* sbSaveDataAs = nullptr;
  QToolButton* sbShrani = nullptr;  // export: metafile, PDF, SVG or PNG
  QToolButton* sbPrint = nullptr;
  QToolButton* sbPreview = nullptr;  // print preview
  QToolButton* sbUndo = nullptr;
  QToolButton* sbRedo = nullptr;
  QToolButton* sbCopy = nullptr;  // the picture to the clipboard
  QToolButton* sbDelete = nullptr;
  QToolButton* SpeedButton1 = nullptr;  // settings
  QToolButton* sbInfo = nullptr;
  QLabel* HintPanel = nullptr;
  QLabel* snapPanel = nullptr;
  QLabel* logKoordPanel = nullptr;
  QLabel* KoordPanel = nullptr;
  QScrollArea* ToolBox = nullptr;
  QWidget* Panel1 = nullptr;
  TZoom* zoomBox = nullptr;
  QScrollBar* horizontal = nullptr;
  QScrollBar* vertical = nullptr;
  // The settings dialog and the About box, made when first asked for.
  Tnastavitve* nastavitve = nullptr;
  TfAbout* fAbout = nullptr;
  // The short help, made when first asked for.
  THelpDialog* Help = nullptr;

  // The editor whose panel the tool box shows; none when the selected
  // element has none.
  TEditor* Editor = nullptr;
  QWidget* ToolBoxHost = nullptr;

  TSlika& Slika() const { return doc_->Picture(); }
  TDocumentController& Document() const { return *doc_; }
  bool Snap() const { return snap_; }

  // Where the document commands ask the user. Each starts as the real dialog
  // or message box; tests replace them.
  std::function<QString(const QString& start)> ChooseLoadPath;
  std::function<QString(const QString& start)> ChooseSavePath;
  std::function<QString(const QString& start)> ChooseExportPath;
  std::function<TSaveAnswer()> AskSaveChanges;
  std::function<QString(const QString& start)> ChooseImportPath;
  // The print dialog (false when cancelled) and the print preview, which
  // calls paint for every page it shows or prints.
  std::function<bool(QPrinter& printer)> ChoosePrinter;
  std::function<void(QPrinter& printer, const std::function<void(QPrinter&)>& paint)> ShowPrintPreview;
  // Qt's printing, from the print module on the first print or preview;
  // null where the module is missing, and nothing prints.
  std::function<TPrintSupport*()> FindPrinting;

  // Element commands.
  void sbProstorClick();
  void sbKoordinatniSClick();
  void sbFunkcijaClick();
  void sbTockeClick();
  // Starts the choice of the page point where a new element of the kind goes.
  void PlaceTool(TElementKind kind);
  // A point file read as a new point set in the current coordinate system;
  // rows that are not two numbers are listed in one message.
  void sbUvoziTockeClick();
  void sbPrevClick();
  void sbNextClick();
  void sbDeleteClick();
  void cbObjektiChange();

  // Zoom controls.
  void ApplyZoomText(const QString& text);
  // One zoom step in (+1) or out (-1).
  void sbZoomINClick(int step);
  void zoomAllClick();
  // While the zoom field says the whole page is shown, fits the view to the
  // page again (after the page was replaced); a shown number stays as it is.
  void KeepWholePage();

  // Document commands.
  void sbFileNewClick();
  void sbLoadDataClick();
  // Loads a document; the shown picture is replaced only when the whole file
  // was read. False, with the reader's message shown, when it failed.
  bool LoadFile(const QString& path);
  // Shows the window and then reads the document at path, if one is given,
  // fitting its page into the view; a failure's message shows over the
  // window. The editor panel is made once, for the document's selection.
  void ShowWithDocument(const QString& path);
  // Save and save as; true when the document was written.
  bool sbSaveDataClick();
  bool sbSaveDataAsClick();
  // The export; the file's extension chooses the format (PDF, SVG, PNG at
  // 300 dpi, otherwise the metafile).
  void sbShraniClick();
  void sbPrintClick();
  void sbPreviewClick();
  // The picture on the clipboard as SVG, PNG and metafile.
  void sbCopyClick();

  // Undo and redo of the picture's changes. Each change a user makes is one
  // step, recorded once the command that made it has finished.
  void sbUndoClick();
  void sbRedoClick();
  const TUndoHistory& History() const { return doc_->History(); }
  // True when the picture differs from what was last loaded or saved.
  bool Modified() const;
  // Opens a recent document, after the question about unsaved changes; a
  // file that is gone is refused with a message and leaves the list.
  void OpenRecent(const QString& path);
  // Fills the recent documents' menu from the kept list.
  void FillRecentMenu();
  // The first local .VEZ file that the dragged data names; empty when none.
  static QString DroppedDocument(const QMimeData* data);

  // Status line.
  void ShowAppHint(const QString& hint);
  void SetSnap(bool on);
  void SetStatusHint(const QString& hint, const QString& mmText, const QString& worldText);
  // A message of a command that has finished (the picture was copied): it
  // shows in the hint panel for a few seconds wherever no hint is shown.
  void ShowStatusMessage(const QString& text);

  // Shows the help in the user's language.
  void ShowHelp();

  // The one place where the commands' enabled and checked states follow the
  // picture, its selection, its file name and the undo history.
  void UpdateButtons();
  void UpdateEditor();
  void UpdateCaption();
  // The page point under a view pixel, by the view's own mapping; true when
  // it lies on the page.
  bool PageAt(int x, int y, TRealPoint& page) const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void FitOpeningSize();
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateActions();
  void BuildToolBar();
  void BuildMenuBar();
  void BuildStatusLine();
  void BuildRecentMenu();
  // Load after the question about unsaved changes, as the load button does.
  void OpenDocument(const QString& path);
  // A document dragged over a control of the window that takes drops of its
  // own (a text field) is the window's, not text for that control: true
  // when the event was handled so.
  bool TakeDocumentDrop(QObject* watched, QEvent* event);
  // The window's events on a picture the document controller is about to
  // show.
  void BindPicture(TSlika& picture);
  TSlika& Pic() const { return doc_->Picture(); }
  // The history starts over with the picture as it is now (New, Load).
  void ResetHistory();
  // A step is recorded from the event loop, after the command that changed
  // the picture has finished; RecordStep records at once.
  void ScheduleStep();
  void RecordStep();
  void StepHistory(bool back);
  void ShowSnapshot(const TSnapshot& snapshot);
  // Whether the window's undo, redo or copy key goes to the window's command
  // (true) or stays with the text field that has the focus and has typing of
  // its own to take back, bring again or copy (false); empty for other keys.
  std::optional<bool> WindowTakesKey(const QKeyEvent& event) const;
  // The print refusal's message, shown once the preview has painted.
  void PaintPrint(QPrinter& printer, bool deferMessage);
  // Makes the window's printer on first use; false, with the message shown,
  // where it cannot be made.
  bool HavePrinter();
  // False when the user cancels (or saving the changes failed).
  bool MaybeSave();
  void PictureSelected();
  void zoomBoxPaint(TZoomCanvas& canvas);
  // tip: the kind of element that the chosen point places.
  void zoomBoxPointSelected(int tip, TPoint koor, bool aborted);
  void zoomBoxMouseMove(Qt::KeyboardModifiers shift, Qt::MouseButtons buttons, int x, int y);
  void zoomBoxDragOver(int x, int y, bool leaving, bool& accept);
  void zoomBoxEndDrag(int x, int y, bool accepted);
  // The Ctrl key, wherever the focus is, switches snapping; the other keys
  // of the window are its actions' shortcuts.
  void FormKeyDown(QKeyEvent& event);
  void FormKeyUp(QKeyEvent& event);
  void FollowCtrl(QKeyEvent& event);
  // A Ctrl key released while another window had the keyboard (the message
  // box or dialog that Ctrl+S or Ctrl+O opened) never reached this one: when
  // it is active again, or at the next mouse move, that release is followed
  // as if it had been seen.
  void CatchUpCtrl();
  // The status line's position panels and the hot spot under the pointer
  // brought up to date without a mouse move, after the picture changed
  // under a still pointer.
  void RefreshPointer();
  // Selects an element for an element button; UpdateButtons when it raises.
  void SelectFromToolBar(class Telement* element);
  class TKoordinatniS* CurrentKS() const;
  // A new element in the current coordinate system, selected; the message
  // "Koordinatni sistem ni izbran!" when there is none.
  void AddInCurrentKS(const std::function<class Telement*(class TKoordinatniS*)>& make);
  // The same for a kind of element that its tool adds; only when the tool
  // is down, if onlyWhenDown.
  void AddTool(TElementKind kind, bool onlyWhenDown);
  // Runs a command and shows the message of whatever it raises.
  void Guarded(const std::function<void()>& command);

  std::unique_ptr<TComboElementList> elementList_;
  std::unique_ptr<TDocumentController> doc_;
  std::array<QAction*, kCommandCount> actions_{};
  std::vector<std::pair<TElementKind, QAction*>> tools_;
  QActionGroup* elementTools_ = nullptr;
  bool stepPending_ = false;
  QString statusMessage_;
  int statusMessageCount_ = 0;
  bool restoring_ = false;
  std::unique_ptr<QPrinter> printer_;
  QString lastExportPath_;
  bool snap_ = false;
  // The Ctrl key as this window last saw it.
  bool ctrlHeld_ = false;
  bool shown_ = false;
  // The first showing makes no panel: a document is read right after it.
  bool documentAfterShow_ = false;
  bool quitAfterFirstPaint_ = false;
};
