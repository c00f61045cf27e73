// The print module: Qt's printer and its print and preview dialogs. Loaded by
// the program on the first print or preview.
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QtGlobal>

#include "qt/print/PrintSupport.h"

namespace {
// Holds no data of its own: the printer, parent and paint function arrive with each call, so one
// shared instance is enough.
class TQtPrintSupport final : public TPrintSupport {
 public:
  std::unique_ptr<QPrinter> MakePrinter() override {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
  }

  bool RunPrintDialog(QPrinter& printer, QWidget* parent, const QString& title) override {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
  }

  void RunPreview(QPrinter& printer, QWidget* parent, const QString& title,
                  const std::function<void(QPrinter&)>& paint) override {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The lambda keeps only a reference to paint. That holds because exec blocks until the preview
    // closes, and the dialog and its connection are gone before this method returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(*p); });
    dialog.exec();
  }

  TPaper FullPaper(QPrinter& printer) override {
    // Full page moves the painter's origin from the margins to the paper's corner, so drawing
    // coordinates agree with the paper rectangle returned here.
    printer.setFullPage(true);
    return {printer.paperRect(QPrinter::DevicePixel), printer.paperRect(QPrinter::Millimeter).size(),
            printer.resolution()};
  }
};
}  // namespace

extern "C" Q_DECL_EXPORT TPrintSupport* VezlaPrintSupport() {
  // Built on the first call and owned by the module; callers must not delete it.
  static TQtPrintSupport support;
  return &support;
}
