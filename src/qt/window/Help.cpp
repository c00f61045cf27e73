/*
 * Builds the help page as one HTML string and shows it in a text browser above a Close button.
 * Small helpers make the rows, headings and paragraphs and escape their text, so callers hand them
 * plain text, never markup. Html() is static and needs no dialog; it translates at the moment it
 * is called.
 */
#include "qt/window/Help.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Both texts go in with a single arg call, so a "%2" inside the key's text is not taken for a
// placeholder.
QString Row(const QString& key, const QString& what) {
  return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(key.toHtmlEscaped(), what.toHtmlEscaped());
}
// Shows the platform's first binding for the command; where the platform has none the text is
// empty and the row names no key.
QString Native(QKeySequence::StandardKey key) { return QKeySequence(key).toString(QKeySequence::NativeText); }
// Takes a plain key code: Qt::Key_F5 gives "F5".
QString Native(int key) { return QKeySequence(key).toString(QKeySequence::NativeText); }
QString Paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }
QString Heading(const QString& text) { return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped()); }
}  // namespace

QString THelpDialog::Html() {
  QString html;
  html += QStringLiteral("<h2>%1</h2>").arg(tr("Vezla: kratka navodila").toHtmlEscaped());
  // The joined literals form one source text for the translation; changing even a space in it
  // loses the match, and the Slovenian text is shown.
  html += Paragraph(tr("Vezla riše grafe funkcij in izmerjene točke na milimetrski papir v pravi velikosti. "
                       "Na desni je plošča izbranega elementa: vpiši vrednost in pritisni Enter."));
  // Read from the program's resources; the width of 480 fits inside the dialog's initial 560.
  html += QStringLiteral("<p><img src=\":/help/window-grafa.png\" width=\"480\"></p>");

  html += Heading(tr("Tipke"));
  html += QStringLiteral("<table cellspacing=\"4\">");
  // The function keys are written out here, not read from the tools' table, so a key changed there
  // must be changed here too.
  html += Row(Native(Qt::Key_F5), tr("prostor: velikost strani in mreža"));
  html += Row(Native(Qt::Key_F6), tr("naslednji koordinatni sistem; brez njega klik na stran postavi novega"));
  html += Row(Native(Qt::Key_F7), tr("nova funkcija v izbranem koordinatnem sistemu"));
  html += Row(Native(Qt::Key_F9) + QStringLiteral(", ") + Native(Qt::Key_F10), tr("predhodni in naslednji element"));
  html += Row(Native(Qt::Key_F11), tr("nov napis: klik na stran ga postavi; m/s^2 dvigne, v_0 spusti znak"));
  // Ctrl held alone is no key sequence that Native could name, so the text is given whole.
  html += Row(tr("Ctrl (držiš)"), tr("lepljenje na 5 mm"));
  html += Row(Native(QKeySequence::Undo) + QStringLiteral(", ") + Native(QKeySequence::Redo),
              tr("razveljavi in ponovno uveljavi"));
  html += Row(Native(QKeySequence::Copy), tr("kopiraj sliko na odložišče"));
  html += Row(Native(QKeySequence::New) + QStringLiteral(", ") + Native(QKeySequence::Open) + QStringLiteral(", ") +
                  Native(QKeySequence::Save),
              tr("nov graf, naloži, shrani"));
  html += Row(Native(QKeySequence::Print), tr("natisni v pravi velikosti"));
  html += Row(Native(QKeySequence::Quit), tr("izhod (vpraša za neshranjene spremembe)"));
  html += Row(Native(Qt::Key_F1), tr("ta navodila"));
  html += QStringLiteral("</table>");

  html += Heading(tr("Vlečenje"));
  html += Paragraph(tr("Ko je izbran koordinatni sistem ali skupina točk, lahko izhodišče, konca osi in posamezne "
                       "točke primeš z miško: ko je kazalec nad njimi, se spremeni, v vrstici stanja pa se izpiše, "
                       "kaj premikaš. Pritisni levi gumb, vleci in spusti. Zunaj strani se nič ne premakne. "
                       "Napis primeš za njegovo točko."));
  html += Heading(tr("Lepljenje"));
  html += Paragraph(tr("Dokler držiš Ctrl, se položaj kazalca in spuščena točka zaokrožita na 5 mm; "
                       "v vrstici stanja piše LEPI."));
  html += QStringLiteral("<p><img src=\":/help/window-meritve.png\" width=\"480\"></p>");
  html += Heading(tr("Izhodi"));
  html += Paragraph(tr("Shrani sliko zapiše sliko v pravi velikosti; obliko izbere končnica imena: WMF (ena enota "
                       "je 0,1 mm), PDF, SVG ali PNG. Natisni tiska v pravi velikosti. Kopiraj da sliko na "
                       "odložišče kot SVG, PNG in WMF. Graf sam shraniš kot dokument VEZ."));
  return html;
}

THelpDialog::THelpDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Help"));
  setWindowTitle(tr("Pomoč"));
  resize(560, 640);
  Text = new QTextBrowser(this);
  Text->setObjectName(QStringLiteral("HelpText"));
  // A clicked link must not replace the help page with another document.
  Text->setOpenLinks(false);
  // The page is made once, so a dialog already open keeps its language.
  Text->setHtml(Html());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so it arrives as rejected; without this connection the button would
  // not close the dialog.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Text);
  column->addWidget(buttons);
}
