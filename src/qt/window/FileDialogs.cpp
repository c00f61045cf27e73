#include "qt/window/FileDialogs.h"

#include "qt/output/PainterFormats.h"
#include "view/OutputFormats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
QString DocumentFilter() { return QCoreApplication::translate("FileDialogs", "Vezla (*.VEZ);;Vse datoteke (*)"); }

// The dialog's own texts are translated with Qt's, but the translation of
// its Cancel button comes from a catalogue that is often not installed; the
// window's language gives it here. Set after the modes, which reset it.
void SetCancelText(QFileDialog& dialog) {
  dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("FileDialogs", "Prekliči"));
}

// A file as the start proposes it in its folder; a folder is only opened.
// A start relative to the working folder (a document named on the command
// line) is made whole first: the dialog would read it relative to its own
// folder, which is already the file's.
void Propose(QFileDialog& dialog, const QString& start) {
  if (!start.isEmpty() && !QFileInfo(start).isDir()) dialog.selectFile(QFileInfo(start).absoluteFilePath());
}
}  // namespace

QString DocumentDialogStart(const QString& document, const QStringList& recent) {
  if (!document.isEmpty()) return document;
  if (recent.isEmpty()) return {};
  return QFileInfo(recent.first()).absolutePath();
}

QString RunOpenDialog(QWidget* parent, const QString& start) {
  QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Naloži graf"), start, DocumentFilter());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  SetCancelText(dialog);
  Propose(dialog, start);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

namespace {
// Runs a save dialog until it is cancelled or gives a path in a folder that
// exists.
QString RunUntilFolderExists(QFileDialog& dialog, QWidget* parent) {
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    if (QFileInfo(path).absoluteDir().exists()) return path;
    QMessageBox::warning(parent, dialog.windowTitle(),
                         QCoreApplication::translate("FileDialogs", "Mapa %1 ne obstaja.").arg(QFileInfo(path).absolutePath()));
  }
}

// The export dialog's filter of a format: "PDF (*.PDF)".
QString FilterOf(const TOutputFormat& format) {
  return QStringLiteral("%1 (*.%2)").arg(QString::fromStdString(format.filter), QString::fromStdString(format.extension));
}
// The formats the export dialog offers; the first is the format of a name
// without a known extension.
std::vector<const TOutputFormat*> ExportFormats() {
  EnsurePainterFormats();
  std::vector<const TOutputFormat*> formats;
  for (const TOutputFormat& f : OutputFormats())
    if (!f.filter.empty()) formats.push_back(&f);
  return formats;
}
}  // namespace

QString RunSaveDialog(QWidget* parent, const QString& start, const QString& caption,
                      const QString& suffix, const QString& filter) {
  QFileDialog dialog(parent, caption, start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  SetCancelText(dialog);
  Propose(dialog, start);
  return RunUntilFolderExists(dialog, parent);
}

QStringList ExportFilters() {
  QStringList filters;
  for (const TOutputFormat* f : ExportFormats()) filters << FilterOf(*f);
  filters << QCoreApplication::translate("FileDialogs", "Vse datoteke (*)");
  return filters;
}

QString RunExportDialog(QWidget* parent, const QString& start) {
  const std::vector<const TOutputFormat*> formats = ExportFormats();
  const QStringList filters = ExportFilters();
  QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Shrani sliko"), start);
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The proposal's extension chooses the filter it starts with.
  const QString startSuffix = QFileInfo(start).suffix().toUpper();
  const TOutputFormat* chosen = formats.front();
  for (const TOutputFormat* f : formats)
    if (startSuffix == QString::fromStdString(f->extension)) chosen = f;
  dialog.selectNameFilter(FilterOf(*chosen));
  dialog.setDefaultSuffix(QString::fromStdString(chosen->extension));
  SetCancelText(dialog);
  Propose(dialog, start);
  // Another format proposes the same name with that format's extension.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, start, formats](const QString& filter) {
    for (const TOutputFormat* f : formats) {
      if (filter != FilterOf(*f)) continue;
      const QString extension = QString::fromStdString(f->extension);
      dialog.setDefaultSuffix(extension);
      if (!start.isEmpty()) {
        const QFileInfo info(start);
        dialog.selectFile(info.completeBaseName() + u'.' + extension);
      }
    }
  });
  return RunUntilFolderExists(dialog, parent);
}

int RunSaveChangesQuestion(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Vezla"),
                  QCoreApplication::translate("FileDialogs", "Graf je spremenjen. Ali želiš shraniti spremembe?"), QMessageBox::NoButton,
                  parent);
  QPushButton* save = box.addButton(QCoreApplication::translate("FileDialogs", "Shrani"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QCoreApplication::translate("FileDialogs", "Zavrzi"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("FileDialogs", "Prekliči"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return 0;
  if (box.clickedButton() == discard) return 1;
  return 2;
}
