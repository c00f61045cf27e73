// The picture out of the main window: printing with its preview, the
// picture on the clipboard, and the export in the format its file name asks
// for. Everything is at true size.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

#include "model/Elementi.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Translate.h"
#include "qt/editing/FunkcijaEditor.h"
#include "qt/output/Output.h"
#include "qt/print/PrintSupport.h"
#include "qt/window/MainForm.h"
#include "view/Export.h"
#include "view/OutputFormats.h"

namespace {
// The format of an export by its file's extension, among those the export
// dialog offers; any other name gets the metafile (the table's first), as
// every export did before there were others.
const TOutputFormat& ExportFormatOf(const QString& path) {
  const TOutputFormat* format = FindOutputFormat(QFileInfo(path).suffix().toStdString());
  return format && !format->filter.empty() ? *format : OutputFormats().front();
}

void ExportByExtension(TSlika& picture, const QString& path) {
  ExportFormatOf(path).write(picture, QFile::encodeName(path).toStdString(), kDefaultPngDpi);
}
}  // namespace

void TMainForm::sbShraniClick() {
  // A document proposes its own name with the extension of the last export's
  // format (the metafile's at first); a new picture the name of the last
  // export.
  if (!Pic().FileName.empty()) {
    QString proposal = QString::fromStdString(ProposeExportName(Pic().FileName));
    const TOutputFormat& last = ExportFormatOf(lastExportPath_);
    if (proposal.endsWith(QLatin1String(".WMF")) && &last != &OutputFormats().front())
      proposal = proposal.chopped(3) + QString::fromStdString(last.extension);
    lastExportPath_ = proposal;
  }
  const QString path = ChooseExportPath(lastExportPath_);
  if (path.isEmpty()) return;
  lastExportPath_ = path;
  try {
    const TGraphFaultNames named(Pic());
    ExportByExtension(Pic(), path);
  } catch (const std::exception& e) {
    ShowMessage(FileFailureText(path.toStdString(), e));
  }
}

void TMainForm::PaintPrint(QPrinter& printer, bool deferMessage) {
  // The preview asks for its pages while it lays itself out; its messages
  // wait until that is over.
  const auto show = [this, deferMessage](const std::string& text) {
    if (deferMessage)
      QTimer::singleShot(0, this, [text] { ShowMessage(text); });
    else
      ShowMessage(text);
  };
  std::string refusal;
  {
    std::vector<std::string> faults;
    {
      const TMessageScope collect([&faults](const std::string& text) { faults.push_back(text); });
      const TGraphFaultNames named(Pic());
      refusal = PrintPicture(Pic(), printer);
    }
    for (const std::string& fault : faults) show(fault);
  }
  if (refusal.empty()) return;
  // The preview keeps the pages it was last given and shows them again when
  // nothing is drawn; a refused page leaves it one empty sheet instead, so
  // that it never shows a picture that was not printed. Only the preview's
  // own recording surface gets it, never a real printer.
  if (printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture) {
    QPainter blank(&printer);
  }
  show(refusal);
}

bool TMainForm::HavePrinter() {
  // The printer, its paper and its settings stay chosen for the run. It
  // comes from the print module, loaded here the first time.
  if (printer_) return true;
  if (TPrintSupport* const printing = FindPrinting()) printer_ = printing->MakePrinter();
  if (!printer_) ShowMessage(Translate("Output", "Tiskanje ni uspelo."));
  return printer_ != nullptr;
}

void TMainForm::sbPrintClick() {
  if (!HavePrinter() || !ChoosePrinter(*printer_)) return;
  PaintPrint(*printer_, false);
}

void TMainForm::sbPreviewClick() {
  if (!HavePrinter()) return;
  ShowPrintPreview(*printer_, [this](QPrinter& printer) { PaintPrint(printer, true); });
}

void TMainForm::sbCopyClick() {
  {
    const TGraphFaultNames named(Pic());
    QApplication::clipboard()->setMimeData(PictureMimeData(Pic()));
  }
  ShowStatusMessage(tr("Slika je kopirana na odložišče."));
}
