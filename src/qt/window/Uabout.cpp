/*
 * Builds a fixed-size About dialog once, in the constructor, and restarts its logo from showEvent.
 * The logo, labels and button are children of one raised panel, which is itself a child of the
 * dialog, so Qt deletes them along with it and the member pointers own nothing. Showing the dialog
 * again reuses the same widgets.
 */
#include "qt/window/Uabout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "VezlaVersion.h"
#include "qt/window/Clogo.h"

TfAbout::TfAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("O programu"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  QFont font(QStringLiteral("Arial CE"));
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
  // A copy of the dialog's font, so only the weight differs; the other labels inherit the plain
  // one.
  QFont bold = font;
  bold.setBold(true);
  ProductLabel->setFont(bold);
  VersionLabel = new QLabel(tr("Različica %1").arg(QLatin1String(kVezlaVersion)), panel);
  AuthorLabel = new QLabel(tr("Avtorji: razvijalci projekta Vezla"), panel);
  LicenceLabel = new QLabel(tr("Prosto programje projekta Vezla"), panel);
  MailLabel = new QLabel(QStringLiteral("E-mail:"), panel);
  AddressLabel = new QLabel(QStringLiteral("vezla@vezla.org"), panel);
  AddressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddressLabel->setIndent(16);

  OKButton = new QPushButton(QStringLiteral("OK"), panel);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // Six lines and the button in the box's fixed height: close together, so
  // that none of them is squeezed.
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  for (QLabel* label : {ProductLabel, VersionLabel, AuthorLabel, LicenceLabel, MailLabel, AddressLabel})
    texts->addWidget(label);
  // Takes up the spare height, which keeps the labels together at the top and the button at the
  // bottom.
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
  // Of the 205 pixels of height, the outer margins take 12, the panel's frame 4 and the row's
  // margins 20, leaving 169 for the 160 pixel logo.
  setFixedSize(417, 205);
}

void TfAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show is the window system mapping the box again (after
  // being minimised); only the program's own showing restarts the logo.
  if (!event->spontaneous()) logo1->StartAnimation();
}
