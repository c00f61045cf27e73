/*
 * Builds a fixed-size dialog once, in the constructor, and starts the logo's animation whenever
 * the program shows it. A raised panel fills the dialog, with the logo on the left and the labels
 * above the OK button on the right. The widgets belong to their Qt parents, so they live as long
 * as the dialog.
 */
#include "qt/window/Uabout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "qt/window/Clogo.h"

TfAbout::TfAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("O programu"));
  // This replaces the whole set of window flags, so Qt::Dialog has to be given again beside the
  // hint.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  QFont font(QStringLiteral("Arial CE"));
  // In pixels, like the dialog's own size, so that the text keeps its proportion to the box.
  font.setPixelSize(13);
  setFont(font);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);

  logo1 = new Tlogo(panel);
  logo1->setFixedSize(160, 160);
  logo1->SetColor(Qt::yellow);
  logo1->SetVerzija(QStringLiteral("1.0ß2"));

  ProductLabel = new QLabel(QStringLiteral("Vezla 1.0ß2 - 21.2.96"), panel);
  QFont bold = font;
  bold.setBold(true);
  ProductLabel->setFont(bold);
  AuthorLabel = new QLabel(tr("Avtorji: razvijalci projekta Vezla"), panel);
  LicenceLabel = new QLabel(tr("Prosto programje projekta Vezla"), panel);
  MailLabel = new QLabel(QStringLiteral("E-mail:"), panel);
  AddressLabel = new QLabel(QStringLiteral("vezla@example.org"), panel);
  AddressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddressLabel->setIndent(16);

  OKButton = new QPushButton(QStringLiteral("OK"), panel);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* texts = new QVBoxLayout;
  for (QLabel* label : {ProductLabel, AuthorLabel, LicenceLabel, MailLabel, AddressLabel})
    texts->addWidget(label);
  // The stretch takes up the spare height and keeps the button at the bottom.
  texts->addStretch();
  texts->addWidget(OKButton, 0, Qt::AlignHCenter);

  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(10, 10, 10, 10);
  row->setSpacing(16);
  row->addWidget(logo1, 0, Qt::AlignTop);
  row->addLayout(texts, 1);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(panel);
  setFixedSize(417, 205);
}

void TfAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show is the window system mapping the box again (after
  // being minimised); only the program's own showing restarts the logo.
  if (!event->spontaneous()) logo1->StartAnimation();
}
