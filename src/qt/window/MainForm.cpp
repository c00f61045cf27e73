#include "qt/window/MainForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "formula/Utils.h"
#include "model/ElementKinds.h"
#include "model/Elementi.h"
#include "platform/Colors.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/Translate.h"
#include "qt/editing/Ceditor.h"
#include "qt/editing/Ueditors.h"
#include "qt/output/PainterFormats.h"
#include "qt/print/PrintSupport.h"
#include "qt/window/ElementTools.h"
#include "qt/window/FileDialogs.h"
#include "qt/window/StatusLine.h"
#include "qt/window/StoredSettings.h"
#include "qt/window/ToolIcons.h"
#include "qt/window/ZoomField.h"
#include "qt/zoom/Uzoom.h"
#include "qt/zoom/ViewScrollBar.h"

const QString TMainForm::kTitle = QStringLiteral("Vezla");

namespace {
// Marked for translation here but translated with tr when shown: these constants are set before
// the language is installed, so a translation made here would stay in the source language.
const char* const kNoKS = QT_TRANSLATE_NOOP("TMainForm", "Koordinatni sistem ni izbran!");
const char* const kBadValue = QT_TRANSLATE_NOOP("TMainForm", "Nepravilna vrednost!");
// Made when asked for, after the language is installed.
QString WholePage() { return QCoreApplication::translate("TMainForm", "cela slika"); }

// The size is in pixels, like the fixed heights of the tool bar and the status line, so the text
// does not grow out of them at another screen resolution.
QFont InterfaceFont(int pixels) {
  QFont font(QStringLiteral("Arial CE"));
  font.setPixelSize(pixels);
  return font;
}

// Compares ASCII letters without regard to case; every other character must
// match exactly.
bool SameAsciiCaseBlind(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    // Both sides are folded to capitals before comparing: 'a' (97) becomes 65, and a letter such
    // as 'č' lies outside the range and stays as it is.
    if (x >= 'a' && x <= 'z') x = static_cast<char16_t>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char16_t>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// The zoom text as a number: a plain decimal number, with the full stop or
// the user's separator.
bool ZoomNumber(QString text, double& value) {
  // With a comma as the separator "12,5" becomes "12.5"; a full stop that was typed is kept, so
  // both forms are read.
  text.replace(QChar::fromLatin1(RunSettings().DecimalSeparator), u'.');
  const std::string s = text.toStdString();
  if (!IsNumber(s)) return false;
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // std::from_chars takes neither leading blanks nor a plus sign, so both are stepped over before
  // the call.
  if (i < s.size() && s[i] == '+') ++i;
  const auto r = std::from_chars(s.data() + i, s.data() + s.size(), value);
  // The whole text must be used up, so "50x" fails although its first two characters are a number.
  // An overflowing number fails through r.ec, and infinity or NaN through isfinite.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(value);
}
}  // namespace

// ---------------------------------------------------------------------------
// The element list box.

namespace {
// The element list shows the names of the kinds in the user's language,
// while the document keeps the names as made ("Točke 2"), so that a file is
// the same whatever the language.
QString ShownElementName(const std::string& name) {
  std::size_t end = name.size();
  while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
  std::size_t kindEnd = end;
  if (end < name.size()) {
    if (end == 0 || name[end - 1] != ' ') return QString::fromStdString(name);
    kindEnd = end - 1;
  }
  const std::string kind = name.substr(0, kindEnd);
  for (const TElementKindRow& row : ElementKinds())
    if (row.displayName && kind == row.displayName)
      return QCoreApplication::translate("Elements", row.displayName) + QString::fromStdString(name.substr(kindEnd));
  return QString::fromStdString(name);
}
}  // namespace

// Calls may nest: the box is filled again when the outermost EndUpdate brings the count back to 0,
// so a long series of changes costs one refill.
void TComboElementList::BeginUpdate() { ++updating_; }

// The test for a positive count makes an EndUpdate without its BeginUpdate do nothing, instead of
// leaving the count negative and the list never shown again.
void TComboElementList::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0) Show();
}

void TComboElementList::Clear() {
  items_.Clear();
  if (updating_ == 0) Show();
}

void TComboElementList::Add(const std::string& item) {
  items_.Add(item);
  if (updating_ == 0) Show();
}

// One item in or out of the combo itself: the combo of a large picture is
// not filled again for it.
void TComboElementList::Insert(int index, const std::string& item) {
  items_.Insert(index, item);
  if (updating_ > 0) return;
  const QSignalBlocker quiet(combo_);
  combo_->insertItem(index, ShownElementName(item), QString::fromStdString(item));
}

void TComboElementList::Delete(int index) {
  items_.Delete(index);
  if (updating_ > 0) return;
  const QSignalBlocker quiet(combo_);
  combo_->removeItem(index);
}

// Read from the box and not from items_: during an update the box still holds the items from
// before it.
int TComboElementList::ItemIndex() const { return combo_->currentIndex(); }

// An index outside the list clears the selection. Signals are blocked so that a change made by the
// program is not taken for one made by the user.
void TComboElementList::SetItemIndex(int index) {
  const QSignalBlocker quiet(combo_);
  combo_->setCurrentIndex(index >= 0 && index < Count() ? index : -1);
}

void TComboElementList::Show() {
  const QSignalBlocker quiet(combo_);
  const int index = combo_->currentIndex();
  combo_->clear();
  // Each item keeps the element's own name for finding it again.
  items_.ForEach([this](const std::string& item) {
    combo_->addItem(ShownElementName(item), QString::fromStdString(item));
  });
  combo_->setCurrentIndex(index < Count() ? index : -1);
}

// ---------------------------------------------------------------------------
// Building the window.

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setFont(InterfaceFont(13));
  resize(731, 488);
  quitAfterFirstPaint_ = qEnvironmentVariableIsSet("VEZLA_QUIT_AFTER_FIRST_PAINT");
  // The export, its dialog and the clipboard read the table of formats.
  EnsurePainterFormats();

  CreateActions();
  BuildToolBar();
  BuildRecentMenu();
  BuildMenuBar();
  // A document dropped from a file manager opens as Load would open it.
  setAcceptDrops(true);

  Panel1 = new QWidget(this);
  zoomBox = new TZoom(Panel1);
  zoomBox->setObjectName(QStringLiteral("zoomBox"));
  zoomBox->SetColor(IdentToColor("clBtnShadow").value_or(clGray));
  horizontal = new TViewScrollBar(Qt::Horizontal, Panel1);
  vertical = new TViewScrollBar(Qt::Vertical, Panel1);
  horizontal->setEnabled(false);
  vertical->setEnabled(false);
  zoomBox->SetScrollBars(horizontal, vertical);
  auto* viewGrid = new QGridLayout(Panel1);
  viewGrid->setContentsMargins(0, 0, 0, 0);
  viewGrid->setSpacing(0);
  viewGrid->addWidget(zoomBox, 0, 0);
  viewGrid->addWidget(vertical, 0, 1);
  viewGrid->addWidget(horizontal, 1, 0);

  ToolBox = new QScrollArea(this);
  ToolBox->setObjectName(QStringLiteral("ToolBox"));
  ToolBox->setFixedWidth(207);
  ToolBox->setFrameShape(QFrame::NoFrame);
  ToolBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ToolBox->setWidgetResizable(true);
  ToolBoxHost = new QWidget;
  ToolBox->setWidget(ToolBoxHost);

  auto* middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(0);
  middle->addWidget(Panel1, 1);
  middle->addWidget(ToolBox);

  BuildStatusLine();

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->setMenuBar(MenuBar);
  outer->addWidget(ToolBar);
  outer->addLayout(middle, 1);
  outer->addWidget(HintPanel->parentWidget());

  zoomBox->OnPaint = [this](TZoom&, TZoomCanvas& canvas) { zoomBoxPaint(canvas); };
  zoomBox->OnPointSelected = [this](TZoom&, void*, int tip, TPoint koor, bool aborted) {
    zoomBoxPointSelected(tip, koor, aborted);
  };
  zoomBox->OnMouseMove = [this](TZoom&, Qt::KeyboardModifiers shift, Qt::MouseButtons buttons, int x,
                                int y) { zoomBoxMouseMove(shift, buttons, x, y); };
  zoomBox->OnDragOver = [this](TZoom&, int x, int y, TZoom::TDragState state, bool& accept) {
    zoomBoxDragOver(x, y, state == TZoom::TDragState::Leave, accept);
  };
  zoomBox->OnEndDrag = [this](TZoom&, int x, int y, bool accepted) { zoomBoxEndDrag(x, y, accepted); };
  // The move happens when the drag ends.
  zoomBox->OnDragDrop = [](TZoom&, int, int) {};
  // While the zoom field says "cela slika", every new size fits the page.
  zoomBox->OnResize = [this](TZoom&) { KeepWholePage(); };
  // A zoom of the wheel or a pinch shows in the zoom field.
  zoomBox->OnZoomed = [this](TZoom&, double zoom) {
    cbZoom->setCurrentIndex(-1);
    cbZoom->setEditText(QString::number(std::lround(zoom * 100)) + u'%');
  };
  zoomBox->installEventFilter(this);
  SetPromptSink([this](const QString& text) {
    QFont font = HintPanel->font();
    font.setBold(!text.isEmpty());
    font.setItalic(!text.isEmpty());
    HintPanel->setFont(font);
    HintPanel->setText(text);
  });

  // The window sees the Ctrl key, and decides where its undo, redo and copy
  // keys go, before the control that has the focus.
  qApp->installEventFilter(this);

  FitOpeningSize();

  elementList_ = std::make_unique<TComboElementList>(cbObjekti);
  doc_ = std::make_unique<TDocumentController>(zoomBox, elementList_.get());
  doc_->OnBind = [this](TSlika& picture) { BindPicture(picture); };
  BindPicture(doc_->Picture());
  cbZoom->addItem(WholePage());
  ResetHistory();
  UpdateCaption();

  ChooseLoadPath = [this](const QString& start) { return RunOpenDialog(this, start); };
  ChooseSavePath = [this](const QString& start) {
    return RunSaveDialog(this, start, tr("Shrani graf"), QStringLiteral("VEZ"),
                         tr("Vezla (*.VEZ);;Vse datoteke (*)"));
  };
  ChooseExportPath = [this](const QString& start) { return RunExportDialog(this, start); };
  FindPrinting = [] { return PrintSupport(); };
  ChoosePrinter = [this](QPrinter& printer) {
    TPrintSupport* const printing = FindPrinting();
    return printing && printing->RunPrintDialog(printer, this, tr("Natisni graf"));
  };
  ShowPrintPreview = [this](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    if (TPrintSupport* const printing = FindPrinting())
      printing->RunPreview(printer, this, tr("Predogled tiskanja"), paint);
  };
  AskSaveChanges = [this] { return static_cast<TSaveAnswer>(RunSaveChangesQuestion(this)); };
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  SetPromptSink(nullptr);
  // The editor goes first (it refers to its element), then the picture,
  // whose elements reach back to the view and the list.
  if (Editor) {
    Editor->Detach();
    delete Editor;
    Editor = nullptr;
  }
  doc_.reset();
}

void TMainForm::BuildStatusLine() {
  auto* bar = new QFrame(this);
  bar->setObjectName(QStringLiteral("StatusLine"));
  bar->setFixedHeight(22);
  bar->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(2);
  // A width of 0 leaves the panel free to stretch; the hint panel uses that, and the others keep
  // their fixed widths.
  auto panel = [&](const char* name, int width, Qt::Alignment align) {
    auto* label = new QLabel(bar);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFont(InterfaceFont(11));
    if (width > 0) label->setFixedWidth(width);
    return label;
  };
  HintPanel = panel("HintPanel", 0, Qt::AlignLeft);
  HintPanel->setFont(InterfaceFont(13));
  // The layout ignores the width of the text, so a long hint is cut off instead of forcing the
  // window wider.
  HintPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  snapPanel = panel("snapPanel", 67, Qt::AlignLeft);
  logKoordPanel = panel("logKoordPanel", 130, Qt::AlignRight);
  KoordPanel = panel("KoordPanel", 130, Qt::AlignRight);
  row->addWidget(HintPanel, 1);
  row->addWidget(snapPanel);
  row->addWidget(logKoordPanel);
  row->addWidget(KoordPanel);
}

void TMainForm::FitOpeningSize() {
  // Tall enough for the tallest editor panel without scrolling the tool box,
  // unless the window was closed at another size and place last time.
  const int tallest = TallestPanelHeight();
  // The panel's place in the tool box and the margin below it.
  const int toolBox = tallest + 5 + 6;
  // Whatever the window holds above and below the tool box.
  layout()->activate();
  const int around = height() - ToolBox->height();
  // Wide enough for the whole tool bar, where the screen has the room.
  int wide = 731;
  if (const QWidget* strip = ToolBar->findChild<QWidget*>(QStringLiteral("ToolStrip"))) wide = std::max(wide, strip->sizeHint().width());
  if (const QScreen* shown = screen()) wide = std::min(wide, std::max(731, shown->availableGeometry().width()));
  resize(std::max(width(), wide), std::max(488, around + toolBox));
  restoreGeometry(StoredWindowGeometry());
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  UpdateButtons();
  if (!documentAfterShow_) UpdateEditor();
  // The view has its size only once the layout has run.
  zoomBox->resize(zoomBox->size().expandedTo(QSize(1, 1)));
  layout()->activate();
  zoomAllClick();
}

void TMainForm::ShowWithDocument(const QString& path) {
  documentAfterShow_ = !path.isEmpty();
  show();
  documentAfterShow_ = false;
  if (!path.isEmpty() && LoadFile(path)) zoomAllClick();
}

void TMainForm::Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    // A refused command may have changed the tools before it was refused
    // (a panel that cannot store its input keeps its element selected): the
    // tool bar shows the picture as it is before the message is read.
    UpdateButtons();
    ShowMessage(e.what());
  }
}

// ---------------------------------------------------------------------------
// The picture and the tool bar.

void TMainForm::PictureSelected() {
  UpdateButtons();
  UpdateEditor();
  // The step keeps the selection of its picture.
  ScheduleStep();
  // The position panels show the new selection's units.
  RefreshPointer();
}

void TMainForm::UpdateEditor() {
  // A hot spot being dragged belongs to the editor shown now, which may be
  // replaced: the drag ends here, without a drop, while that editor lives.
  zoomBox->CancelDrag();
  Editor = SelectEditor(Pic().Selected(), ToolBoxHost, Editor, PanelFactory(Pic().Selected()));
  // The tool box scrolls when the panel is taller than the window.
  const QRect box = Editor && Editor->Box ? Editor->Box->geometry() : QRect();
  ToolBoxHost->setMinimumSize(box.isValid() ? QSize(box.right() + 6, box.bottom() + 6) : QSize(0, 0));
}

void TMainForm::UpdateCaption() {
  const QString name = Pic().FileName.empty() ? tr(" nov graf")
                                                 : QString::fromStdString(Pic().FileName);
  setWindowTitle(kTitle + QStringLiteral(" - ") + name);
}

TKoordinatniS* TMainForm::CurrentKS() const {
  if (KindOf(Pic().Selected()) == TElementKind::KoordinatniS) return static_cast<TKoordinatniS*>(Pic().Selected());
  return Pic().NextOfClass<TKoordinatniS>(Pic().Selected());
}

bool TMainForm::PageAt(int x, int y, TRealPoint& page) const {
  zoomBox->UpdateMapping();
  page = PointToRealPoint(zoomBox->DeviceToLogical({x, y}));
  return page.x >= 0 && page.x <= zoomBox->PageWidth() && page.y >= 0 && page.y <= zoomBox->PageHeight();
}

void TMainForm::zoomBoxPaint(TZoomCanvas& canvas) {
  canvas.Pen.Color = clRed;
  canvas.Pen.Style = TPenStyle::Solid;
  {
    const TGraphFaultNames named(Pic());
    Pic().PaintAll(canvas, false);
  }
  if (Editor) Editor->PaintOverlay(canvas);
  if (quitAfterFirstPaint_) {
    quitAfterFirstPaint_ = false;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
}

// ---------------------------------------------------------------------------
// Element commands.

void TMainForm::SelectFromToolBar(Telement* element) { Pic().SetSelected(element); }

void TMainForm::sbProstorClick() {
  if (ToolAction(TElementKind::Prostor)->isChecked()) SelectFromToolBar(Pic().Prostor());
}

void TMainForm::sbKoordinatniSClick() {
  if (ToolAction(TElementKind::KoordinatniS)->isChecked()) {
    if (TKoordinatniS* ks = Pic().NextOfClass<TKoordinatniS>(Pic().Selected())) {
      SelectFromToolBar(ks);
      UpdateEditor();
    } else {
      PlaceTool(TElementKind::KoordinatniS);
    }
  }
  UpdateButtons();
}

void TMainForm::PlaceTool(TElementKind kind) {
  if (!ToolAction(kind)->isChecked()) return;
  const char* prompt = ElementTool(kind).placePrompt;
  SetSnap(true);
  // Raises while a selection already runs; the tool bar then stays.
  zoomBox->BeginPointSelection(Pic().Prostor(), static_cast<int>(kind),
                               prompt ? Translate("TMainForm", prompt) : std::string());
  // The position under a still pointer is shown snapped at once.
  RefreshPointer();
  UpdateButtons();
}

void TMainForm::zoomBoxPointSelected(int tip, TPoint koor, bool aborted) {
  if (aborted) {
    // The snapping switched on for the selection stays until Ctrl is next
    // pressed or released.
    UpdateButtons();
    return;
  }
  TRealPoint p;
  PageAt(koor.x, koor.y, p);
  if (snap_) p = SnapToRaster(p);
  const auto create = KindRow(static_cast<TElementKind>(tip)).createAt;
  if (create) Pic().SetSelected(create(&Pic(), p));
  SetSnap(false);
  RefreshPointer();
}

void TMainForm::AddInCurrentKS(const std::function<Telement*(TKoordinatniS*)>& make) {
  if (TKoordinatniS* ks = CurrentKS()) {
    Pic().SetSelected(make(ks));
    UpdateEditor();
  } else {
    ShowMessage(tr(kNoKS).toStdString());
  }
}

void TMainForm::AddTool(TElementKind kind, bool onlyWhenDown) {
  if (!onlyWhenDown || ToolAction(kind)->isChecked()) {
    const auto create = KindRow(kind).createInKS;
    AddInCurrentKS([this, create](TKoordinatniS* ks) { return create(&Pic(), ks); });
  }
  UpdateButtons();
}

void TMainForm::sbFunkcijaClick() { AddTool(TElementKind::Funkcija, true); }
void TMainForm::sbTockeClick() { AddTool(TElementKind::Tocke, false); }

void TMainForm::sbNextClick() { Pic().SetSelected(Pic().NextElement(Pic().Selected())); }
void TMainForm::sbPrevClick() { Pic().SetSelected(Pic().PrevElement(Pic().Selected())); }

void TMainForm::sbDeleteClick() {
  // The panel goes back without storing: its element is about to go, and
  // so does a drag of one of its hot spots.
  zoomBox->CancelDrag();
  if (Editor) {
    Editor->Detach();
    delete Editor;
    Editor = nullptr;
  }
  if (Telement* e = Pic().Selected()) Pic().DeleteElement(e);
  UpdateButtons();
}

void TMainForm::cbObjektiChange() {
  Telement* old = Pic().Selected();
  try {
    const QVariant name = cbObjekti->currentData();
    Pic().SetSelected(Pic().FindByLongName((name.isValid() ? name.toString() : cbObjekti->currentText()).toStdString()));
  } catch (...) {
    Pic().SetSelected(old);
    throw;
  }
}

// ---------------------------------------------------------------------------
// Zoom.

void TMainForm::ApplyZoomText(const QString& input) {
  // An empty text is passed over without a message and leaves the zoom as it is.
  if (input.isEmpty()) return;
  QString text = QString::fromStdString(TrimBlanks(input.toStdString()));
  if (text.endsWith(u'%')) text.chop(1);
  if (SameAsciiCaseBlind(text, WholePage())) {
    // A zoom of 0 stands for the whole page, so typing "0" has the same effect through the last
    // line.
    zoomBox->ZoomTo(0);
    return;
  }
  double number = 0;
  if (!ZoomNumber(text, number)) {
    ShowMessage(tr(kBadValue).toStdString());
    return;
  }
  // Percent to factor, without the sign: "150%" gives 1.5 and "-50" gives 0.5.
  zoomBox->ZoomTo(std::fabs(number / 100));
}

void TMainForm::sbZoomINClick(int step) {
  const double n = std::nearbyint(zoomBox->GetZoom() * 100 / 25);
  const double p = n * 25 + step * 25;
  if (p > 0 && p <= 1000) {
    cbZoom->setCurrentIndex(-1);
    cbZoom->setEditText(QString::number(static_cast<int>(p)) + u'%');
    ApplyZoomText(cbZoom->currentText());
  }
}

void TMainForm::zoomAllClick() {
  cbZoom->setCurrentIndex(cbZoom->count() - 1);
  ApplyZoomText(cbZoom->currentText());
}

// Fits the page again as long as the box still asks for the whole page; with a percentage in the
// box the zoom is left alone. Blanks around the text and the case of ASCII letters do not matter.
void TMainForm::KeepWholePage() {
  if (SameAsciiCaseBlind(QString::fromStdString(TrimBlanks(cbZoom->currentText().toStdString())), WholePage()))
    zoomBox->ZoomTo(0);
}
