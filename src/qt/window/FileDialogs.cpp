#include "qt/window/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString kDocumentFilter = QStringLiteral("Vezla (*.VEZ);;Vse datoteke (*)");
}

QString RunOpenDialog(QWidget* parent, const QString& start) {
  QFileDialog dialog(parent, QStringLiteral("Naloži graf"), start, kDocumentFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString RunSaveDialog(QWidget* parent, const QString& start, const QString& caption,
                      const QString& suffix, const QString& filter) {
  QFileDialog dialog(parent, caption, start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (!start.isEmpty()) dialog.selectFile(start);
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    if (QFileInfo(path).absoluteDir().exists()) return path;
    QMessageBox::warning(parent, caption,
                         QStringLiteral("Mapa %1 ne obstaja.").arg(QFileInfo(path).absolutePath()));
  }
}

int RunSaveChangesQuestion(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Vezla"),
                  QStringLiteral("Graf je spremenjen. Ali želiš shraniti spremembe?"), QMessageBox::NoButton,
                  parent);
  QPushButton* save = box.addButton(QStringLiteral("Shrani"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Zavrzi"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Prekliči"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return 0;
  if (box.clickedButton() == discard) return 1;
  return 2;
}
