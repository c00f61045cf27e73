#include "qt/window/Nastavi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/PageGeometry.h"
#include "platform/Settings.h"

namespace {
constexpr int kMaxBorderMm = 3276;  // 32760 page units still fit 16 bits
constexpr int kMaxGridPixels = 32767;
const char* const kNotWhole = "Vnesi celo nepredznačeno število!";
}  // namespace

Tnastavitve::Tnastavitve(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("nastavitve"));
  setWindowTitle(QStringLiteral("Nastavitve"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont font(QStringLiteral("Arial CE"));
  font.setPixelSize(13);
  setFont(font);

  auto* group = new QGroupBox(QStringLiteral("Slika"), this);
  prozorna = new QCheckBox(QStringLiteral("&Prozorna"), group);
  rob = new QCheckBox(QStringLiteral("&Dodaj rob"), group);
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
  distanceRow->addWidget(new QLabel(QStringLiteral("si bližje kot "), group));
  distanceRow->addWidget(kakoBlizu);
  distanceRow->addWidget(new QLabel(QStringLiteral("pik"), group));
  distanceRow->addStretch();

  auto* inGroup = new QVBoxLayout(group);
  inGroup->addWidget(prozorna);
  inGroup->addLayout(borderRow);
  inGroup->addWidget(new QLabel(QStringLiteral("Pri pregledu ne riši črt, če so "), group));
  inGroup->addLayout(distanceRow);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Preklic"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(group);
  outer->addStretch();
  outer->addLayout(buttons);
  resize(245, 225);

  connect(rob, &QCheckBox::toggled, this, &Tnastavitve::robClick);
  connect(BitBtn1, &QPushButton::clicked, this, &Tnastavitve::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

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
  robClick();
  kakoBlizu->setText(QString::number(s.GridMinPixels));
}

void Tnastavitve::robClick() {
  const bool on = rob->isChecked();
  robKoliko->setVisible(on);
  LabelMM->setVisible(on);
  if (on) robKoliko->setFocus();
}

bool Tnastavitve::ValidWholeNumber(const QString& text, int max) {
  if (text.isEmpty() || text.size() > 9) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return text.toInt() <= max;
}

bool Tnastavitve::Validate() {
  robKoliko->setText(robKoliko->text().trimmed());
  kakoBlizu->setText(kakoBlizu->text().trimmed());
  QLineEdit* faulty = nullptr;
  if (rob->isChecked() && !ValidWholeNumber(robKoliko->text(), kMaxBorderMm))
    faulty = robKoliko;
  else if (!ValidWholeNumber(kakoBlizu->text(), kMaxGridPixels))
    faulty = kakoBlizu;
  if (!faulty) return true;
  faulty->setFocus();
  ShowMessage(kNotWhole);
  return false;
}

void Tnastavitve::BitBtn1Click() {
  if (!Validate()) return;
  TRunSettings& s = RunSettings();
  s.ExportBorder = static_cast<std::int16_t>(rob->isChecked() ? robKoliko->text().toInt() * kPageUnitsPerMm : 0);
  s.GridMinPixels = static_cast<std::int16_t>(kakoBlizu->text().toInt());
  s.ExportTransparent = prozorna->isChecked();
  accept();
}
