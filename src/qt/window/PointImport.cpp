/*
 * Turns a chosen CSV or text file into point columns: ReadPointFile takes the bytes, PointFileText
 * settles their encoding, and the parser gets UTF-8 either way.
 */
#include "qt/window/PointImport.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "platform/Stream.h"
#include "platform/Text.h"

namespace {
const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = Utf8CharLength(bytes, i);
    // A length of 1 on a byte of 0x80 or more means that it begins no valid sequence, so the whole
    // file is taken as not UTF-8.
    if (n == 1 && static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
    i += n;
  }
  return true;
}
}  // namespace

std::string PointFileText(const std::string& bytes) {
  // The rest is still tested, so a mark alone does not prove UTF-8.
  if (bytes.rfind(kByteOrderMark, 0) == 0) return PointFileText(bytes.substr(3));
  return IsUtf8(bytes) ? bytes : Cp1250ToUtf8(bytes);
}

TPointColumns ReadPointFile(const QString& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path.toStdString());
  return ParsePointColumns(PointFileText(std::string(bytes.begin(), bytes.end())));
}

QString RunPointFileDialog(QWidget* parent, const QString& start) {
  QFileDialog dialog(parent, QCoreApplication::translate("PointImport", "Uvozi točke"), start,
                     QCoreApplication::translate("PointImport", "Datoteke CSV (*.csv);;Besedila (*.txt);;Vse datoteke (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}
