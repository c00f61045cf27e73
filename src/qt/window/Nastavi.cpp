/*
 * Loads the run's settings into the dialog's controls each time it is shown, and writes them back
 * only when OK passes validation; Preklic just closes. FormShow copies the stored calibration into
 * calibration_, a working value that Ponastavi can clear without touching the settings. ShowLine
 * draws the ruler line from that value and resets the measured field to 100, the number that
 * stands for no change. BitBtn1Click needs Validate first, because its conversions rely on text
 * that has already been checked.
 */
#include "qt/window/Nastavi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

#include "platform/Messages.h"
#include "platform/PageGeometry.h"
#include "platform/Settings.h"
#include "qt/window/Language.h"
#include "qt/window/StoredSettings.h"
#include "view/ZoomMapping.h"

namespace {
constexpr int kMaxBorderMm = 3276;  // 32760 page units still fit 16 bits
constexpr int kMaxGridPixels = 32767;
// Only marked for translation here; Validate passes them to tr(), which finds them because the
// context is the class name.
const char* const kNotWhole = QT_TRANSLATE_NOOP("Tnastavitve", "Vnesi celo nepredznačeno število!");
const char* const kTooBig = QT_TRANSLATE_NOOP("Tnastavitve", "Število je preveliko: največ %1!");
const char* const kNotLength =
    QT_TRANSLATE_NOOP("Tnastavitve", "Vnesi izmerjeno dolžino črte v milimetrih, od 25 do 400!");
constexpr int kLineMargin = 8;  // pixels left and right of the line

// One decimal at most, in the user's separator: with a comma, 98.46 gives "98,5" and 100 gives
// "100". Since "100" reads back as exactly kLineMm, an untouched field keeps the calibration.
QString MmText(double mm) {
  QString text = QString::number(mm, 'f', 1);
  if (text.endsWith(QStringLiteral(".0"))) text.chop(2);
  return text.replace(u'.', QChar::fromLatin1(RunSettings().DecimalSeparator));
}
}  // namespace

TCalibrationLine::TCalibrationLine(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("crta"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The size policy is fixed, so the layout must be told that sizeHint has changed, or a longer line
// would be cut off.
void TCalibrationLine::SetLength(double pixels) {
  length_ = pixels;
  updateGeometry();
  update();
}

// A length of 377.95 gives 378 + 16 + 1 = 395 pixels: the line rounded up, both margins and one
// pixel for the right end mark.
QSize TCalibrationLine::sizeHint() const {
  return {static_cast<int>(std::ceil(length_)) + 2 * kLineMargin + 1, 22};
}

void TCalibrationLine::paintEvent(QPaintEvent*) {
  // A thin line with an end mark at each end, so that a ruler is laid on the
  // marks' inner edges; its length keeps its fraction of a pixel.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 0));
  const double y = height() / 2.0;
  const double left = kLineMargin, right = kLineMargin + length_;
  p.drawLine(QPointF(left, y), QPointF(right, y));
  p.drawLine(QPointF(left, y - 8), QPointF(left, y + 8));
  p.drawLine(QPointF(right, y - 8), QPointF(right, y + 8));
}

Tnastavitve::Tnastavitve(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("nastavitve"));
  setWindowTitle(tr("Nastavitve"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont font(QStringLiteral("Arial CE"));
  font.setPixelSize(13);
  setFont(font);

  auto* group = new QGroupBox(tr("Slika"), this);
  prozorna = new QCheckBox(tr("&Prozorna"), group);
  rob = new QCheckBox(tr("&Dodaj rob"), group);
  robKoliko = new QLineEdit(group);
  robKoliko->setFixedWidth(50);
  LabelMM = new QLabel(QStringLiteral("mm"), group);
  robKoliko->hide();
  LabelMM->hide();
  kakoBlizu = new QLineEdit(group);
  kakoBlizu->setFixedWidth(50);

  auto* borderRow = new QHBoxLayout;
  borderRow->addWidget(rob);
  borderRow->addWidget(robKoliko);
  borderRow->addWidget(LabelMM);
  borderRow->addStretch();

  // "Pri pregledu ne riši črt, če so si bližje kot N pik": one sentence
  // around the number.
  auto* distanceRow = new QHBoxLayout;
  distanceRow->addWidget(new QLabel(tr("si bližje kot "), group));
  distanceRow->addWidget(kakoBlizu);
  distanceRow->addWidget(new QLabel(tr("pik"), group));
  distanceRow->addStretch();

  auto* inGroup = new QVBoxLayout(group);
  inGroup->addWidget(prozorna);
  inGroup->addLayout(borderRow);
  inGroup->addWidget(new QLabel(tr("Pri pregledu ne riši črt, če so "), group));
  inGroup->addLayout(distanceRow);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(tr("Preklic"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);

  // The screen's calibration.
  auto* screenGroup = new QGroupBox(tr("Prava velikost na zaslonu"), this);
  auto* howTo = new QLabel(tr("Črta je pri povečavi 100 % dolga 100 mm. Izmeri jo z ravnilom:"),
                           screenGroup);
  howTo->setWordWrap(true);
  crta = new TCalibrationLine(screenGroup);
  crta->setToolTip(tr("Ravnilo prisloni na notranja robova končnih črtic"));
  izmerjeno = new QLineEdit(screenGroup);
  izmerjeno->setObjectName(QStringLiteral("izmerjeno"));
  izmerjeno->setFixedWidth(50);
  izmerjeno->setToolTip(tr("Dolžina črte, izmerjena z ravnilom, v milimetrih"));
  poZaslonu = new QPushButton(tr("Po &zaslonu"), screenGroup);
  poZaslonu->setObjectName(QStringLiteral("poZaslonu"));
  poZaslonu->setToolTip(tr("Vpiše dolžino, ki jo da velikost zaslona, kot jo sporoča sistem"));
  ponastavi = new QPushButton(tr("P&onastavi"), screenGroup);
  ponastavi->setObjectName(QStringLiteral("ponastavi"));
  ponastavi->setToolTip(tr("Povečava 100 % spet po logični ločljivosti zaslona"));
  auto* measuredRow = new QHBoxLayout;
  measuredRow->addWidget(new QLabel(tr("&Izmerjeno:"), screenGroup));
  measuredRow->addWidget(izmerjeno);
  measuredRow->addWidget(new QLabel(QStringLiteral("mm"), screenGroup));
  measuredRow->addStretch();
  measuredRow->addWidget(poZaslonu);
  measuredRow->addWidget(ponastavi);
  // The label was created in place and is fetched back as item 0, so it must stay first in the
  // row; the cast does not check. As its buddy, the field takes the focus on the label's mnemonic.
  static_cast<QLabel*>(measuredRow->itemAt(0)->widget())->setBuddy(izmerjeno);
  auto* inScreenGroup = new QVBoxLayout(screenGroup);
  inScreenGroup->addWidget(howTo);
  inScreenGroup->addWidget(crta, 0, Qt::AlignLeft);
  inScreenGroup->addLayout(measuredRow);

  // The interface's language, used from the next start on.
  auto* languageGroup = new QGroupBox(tr("Jezik"), this);
  // The item data holds the TLanguage value, which FormShow looks up and BitBtn1Click reads back,
  // so the order of the items is free.
  jezik = new QComboBox(languageGroup);
  jezik->setObjectName(QStringLiteral("jezik"));
  // Each language by its own name.
  jezik->addItem(QStringLiteral("Slovenščina"), static_cast<int>(TLanguage::Slovenian));
  jezik->addItem(QStringLiteral("English"), static_cast<int>(TLanguage::English));
  jezik->addItem(tr("Po sistemu"), static_cast<int>(TLanguage::System));
  jezik->setToolTip(tr("Jezik programa; po sistemu je angleški, kadar je sistem v angleščini"));
  auto* nextStart = new QLabel(tr("Sprememba velja ob naslednjem zagonu."), languageGroup);
  nextStart->setWordWrap(true);
  auto* inLanguageGroup = new QVBoxLayout(languageGroup);
  inLanguageGroup->addWidget(jezik, 0, Qt::AlignLeft);
  inLanguageGroup->addWidget(nextStart);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(group);
  outer->addWidget(screenGroup);
  outer->addWidget(languageGroup);
  outer->addStretch();
  outer->addLayout(buttons);
  resize(245, 225);

  connect(rob, &QCheckBox::toggled, this, &Tnastavitve::robClick);
  connect(BitBtn1, &QPushButton::clicked, this, &Tnastavitve::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(poZaslonu, &QPushButton::clicked, this, &Tnastavitve::poZaslonuClick);
  connect(ponastavi, &QPushButton::clicked, this, &Tnastavitve::ponastaviClick);
}

// A spontaneous show event comes from the window system, as when a minimised window is restored;
// loading then would overwrite what the user has typed.
void Tnastavitve::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void Tnastavitve::FormShow() {
  const TRunSettings& s = RunSettings();
  prozorna->setChecked(s.ExportTransparent);
  if (s.ExportBorder != 0) {
    rob->setChecked(true);
    robKoliko->setText(QString::number(s.ExportBorder / kPageUnitsPerMm));
  } else {
    rob->setChecked(false);
    robKoliko->clear();
  }
  // Called directly because toggled is emitted only on a change: on a first show without a border
  // the box is already unchecked.
  robClick();
  kakoBlizu->setText(QString::number(s.GridMinPixels));
  calibration_ = s.ScreenPixelsPerMm;
  jezik->setCurrentIndex(jezik->findData(static_cast<int>(StoredLanguage())));
  ShowLine();
}

// A calibration_ of 0 means none, and the logical resolution decides: at 96 dots per inch, 96 /
// 25.4 is about 3.78 pixels per millimetre.
double Tnastavitve::LinePixelsPerMm() const { return TZoomMapping::ScreenPixelsPerMm(logicalDpiX(), calibration_); }

// The line's length is set first, since SuggestedLength reads it from crta. Any measurement
// already typed is replaced by 100, because it belonged to the previous line.
void Tnastavitve::ShowLine() {
  crta->SetLength(kLineMm * LinePixelsPerMm());
  izmerjeno->setText(MmText(kLineMm));
  poZaslonu->setEnabled(SuggestedLength().has_value());
  adjustSize();
}

std::optional<double> Tnastavitve::SuggestedLength() const {
  // Qt gives the physical dots per inch in the same device-independent
  // pixels the line is drawn in; a screen that reports no size gives none.
  const QScreen* s = screen();
  if (!s || s->physicalSize().width() <= 0) return std::nullopt;
  const double dpi = s->physicalDotsPerInchX();
  if (!(dpi > 0)) return std::nullopt;
  // Pixels to inches to millimetres: 377.95 pixels at 110 dots per inch are about 87.3 mm.
  const double mm = crta->Length() / dpi * static_cast<double>(kMmPerInch);
  if (mm < kMinMeasuredMm || mm > kMaxMeasuredMm) return std::nullopt;
  return mm;
}

void Tnastavitve::poZaslonuClick() {
  // Asked again, since the dialog may have moved to another screen after the button was enabled.
  if (const auto mm = SuggestedLength()) izmerjeno->setText(MmText(*mm));
}

void Tnastavitve::ponastaviClick() {
  calibration_ = 0;
  ShowLine();
}

std::optional<double> Tnastavitve::MeasuredLength(const QString& text) {
  if (text.isEmpty() || text.size() > 12) return std::nullopt;
  int separators = 0;
  for (QChar c : text) {
    if (c == u',' || c == u'.')
      ++separators;
    else if (c < u'0' || c > u'9')
      return std::nullopt;
  }
  if (separators > 1 || text.front() == u',' || text.front() == u'.' || text.back() == u',' ||
      text.back() == u'.')
    return std::nullopt;
  const double mm = QString(text).replace(u',', u'.').toDouble();
  if (mm < kMinMeasuredMm || mm > kMaxMeasuredMm) return std::nullopt;
  return mm;
}

void Tnastavitve::robClick() {
  const bool on = rob->isChecked();
  robKoliko->setVisible(on);
  LabelMM->setVisible(on);
  if (on) robKoliko->setFocus();
}

bool Tnastavitve::AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Nine digits always fit an int, so toInt cannot overflow and return 0, which would pass as a
// small number. Leading zeros count: ten digits fail even when the value is small.
bool Tnastavitve::ValidWholeNumber(const QString& text, int max) {
  return AllDigits(text) && text.size() <= 9 && text.toInt() <= max;
}

bool Tnastavitve::Validate() {
  robKoliko->setText(robKoliko->text().trimmed());
  kakoBlizu->setText(kakoBlizu->text().trimmed());
  izmerjeno->setText(izmerjeno->text().trimmed());
  QLineEdit* faulty = nullptr;
  QString message = tr(kNotWhole);
  // A number that is only too big is told so, with the largest one taken.
  auto check = [&](QLineEdit* field, int max) {
    if (ValidWholeNumber(field->text(), max)) return true;
    faulty = field;
    if (AllDigits(field->text())) message = tr(kTooBig).arg(max);
    return false;
  };
  // The first fault ends the checks, so one message names one field. An unticked border is
  // skipped, as its field is hidden and may hold anything.
  const bool whole = (!rob->isChecked() || check(robKoliko, kMaxBorderMm)) && check(kakoBlizu, kMaxGridPixels);
  if (whole && !MeasuredLength(izmerjeno->text())) {
    faulty = izmerjeno;
    message = tr(kNotLength);
  }
  if (!faulty) return true;
  faulty->setFocus();
  ShowMessage(message.toStdString());
  return false;
}

void Tnastavitve::BitBtn1Click() {
  if (!Validate()) return;
  TRunSettings& s = RunSettings();
  // The limit in Validate keeps the product within 16 bits: 3276 mm become 32760 units. An
  // unticked border is stored as 0, which FormShow reads as no border.
  s.ExportBorder = static_cast<std::int16_t>(rob->isChecked() ? robKoliko->text().toInt() * kPageUnitsPerMm : 0);
  s.GridMinPixels = static_cast<std::int16_t>(kakoBlizu->text().toInt());
  s.ExportTransparent = prozorna->isChecked();
  const double measured = *MeasuredLength(izmerjeno->text());
  // Exactly 100 keeps calibration_, including 0, so an uncalibrated screen goes on following the
  // logical resolution. Otherwise the line's pixels are shared over the measured length: 378
  // pixels measured as 90 mm give 4.2 pixels per millimetre.
  s.ScreenPixelsPerMm =
      measured == kLineMm ? calibration_ : TZoomMapping::CalibratedPixelsPerMm(LinePixelsPerMm(), kLineMm, measured);
  StoreSettings();
  StoreLanguage(static_cast<TLanguage>(jezik->currentData().toInt()));
  accept();
}
