#pragma once
// What the window needs of Qt's printing library: a printer, the print and
// preview dialogs and the paper a printer prints on. The print module alone
// links that library; the window loads it on the first print or preview, so
// that a start does not load it.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "qt/Modules.h"

class QPrinter;
class QWidget;

// The whole paper of a printer that prints on all of it.
struct TPaper {
  QRectF pixels;       // in the printer's device pixels
  QSizeF millimetres;  // its width and height
  int resolution = 0;  // the printer's device pixels an inch
};

class TPrintSupport {
 public:
  // A printer at high resolution, the caller's.
  virtual std::unique_ptr<QPrinter> MakePrinter() = 0;
  // The print dialog for `printer` over `parent`; whether the user chose to
  // print.
  virtual bool RunPrintDialog(QPrinter& printer, QWidget* parent, const QString& title) = 0;
  // The preview of `printer`'s pages over `parent`, drawn by `paint`
  // whenever the preview asks for them, until the user closes it.
  virtual void RunPreview(QPrinter& printer, QWidget* parent, const QString& title,
                          const std::function<void(QPrinter&)>& paint) = 0;
  // Sets `printer` to print on the whole of its paper and answers the paper.
  virtual TPaper FullPaper(QPrinter& printer) = 0;

 protected:
  ~TPrintSupport() = default;
};

// The module's one exported function: its printing, which lives as long as
// the module.
using TPrintSupportOfModule = TPrintSupport* (*)();
inline constexpr const char* kPrintSupportSymbol = "VezlaPrintSupport";

// The printing of the first print module in `folders` that loads and has it,
// found on the first call and answered to every later one; null when there
// is none, and nothing can be printed.
TPrintSupport* PrintSupport(const QStringList& folders = ModuleFolders());
