#include "qt/window/StoredSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/Settings.h"

namespace {
const QString kTransparent = QStringLiteral("export/transparent");
const QString kBorder = QStringLiteral("export/border");
const QString kGridMinPixels = QStringLiteral("view/gridMinPixels");
const QString kScreenPixelsPerMm = QStringLiteral("view/screenPixelsPerMm");
const QString kRecent = QStringLiteral("recentFiles");

// A calibration outside this range cannot come from the dialog (it accepts a
// line between a quarter and four times its length on any sane screen).
constexpr double kMinPixelsPerMm = 0.1;
constexpr double kMaxPixelsPerMm = 100;

QSettings Store() { return QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")); }

// The stored whole number when it is one within [low, high], else fallback.
int WholeNumber(const QSettings& s, const QString& key, int low, int high, int fallback) {
  bool ok = false;
  const int v = s.value(key).toInt(&ok);
  return ok && v >= low && v <= high ? v : fallback;
}

QString Normalised(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The list as it is to be kept. A list the store already holds is not
// written again: every write of the store replaces its file on the disk and
// waits for the disk, and reopening the newest document changes nothing.
void WriteRecent(QSettings& s, const QStringList& files) {
  if (files.isEmpty()) {
    if (s.contains(kRecent)) s.remove(kRecent);
  } else if (s.value(kRecent).toStringList() != files) {
    s.setValue(kRecent, files);
  }
}
}  // namespace

void LoadStoredSettings() {
  const QSettings s = Store();
  TRunSettings& r = RunSettings();
  if (s.contains(kTransparent)) r.ExportTransparent = s.value(kTransparent).toBool();
  // The border is whole millimetres in page units, as the dialog writes it.
  const int border = WholeNumber(s, kBorder, 0, 32760, r.ExportBorder);
  if (border % 10 == 0) r.ExportBorder = static_cast<std::int16_t>(border);
  r.GridMinPixels = static_cast<std::int16_t>(WholeNumber(s, kGridMinPixels, 0, 32767, r.GridMinPixels));
  if (s.contains(kScreenPixelsPerMm)) {
    bool ok = false;
    const double v = s.value(kScreenPixelsPerMm).toDouble(&ok);
    if (ok && (v == 0 || (v >= kMinPixelsPerMm && v <= kMaxPixelsPerMm))) r.ScreenPixelsPerMm = v;
  }
}

void StoreSettings() {
  QSettings s = Store();
  const TRunSettings& r = RunSettings();
  s.setValue(kTransparent, r.ExportTransparent);
  s.setValue(kBorder, static_cast<int>(r.ExportBorder));
  s.setValue(kGridMinPixels, static_cast<int>(r.GridMinPixels));
  s.setValue(kScreenPixelsPerMm, r.ScreenPixelsPerMm);
}

QStringList RecentFiles() {
  QStringList files = Store().value(kRecent).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  while (files.size() > kMaxRecentFiles) files.removeLast();
  return files;
}

void AddRecentFile(const QString& path) {
  if (path.isEmpty()) return;
  // Read afresh each time, so that another window's entries are kept.
  QSettings s = Store();
  QStringList files = RecentFiles();
  const QString entry = Normalised(path);
  files.removeAll(entry);
  files.prepend(entry);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  WriteRecent(s, files);
}

void RemoveRecentFile(const QString& path) {
  QSettings s = Store();
  QStringList files = RecentFiles();
  files.removeAll(path);
  files.removeAll(Normalised(path));
  WriteRecent(s, files);
}

void ClearRecentFiles() {
  QSettings s = Store();
  WriteRecent(s, {});
}

QByteArray StoredWindowGeometry() { return Store().value(QStringLiteral("window/geometry")).toByteArray(); }

void StoreWindowGeometry(const QByteArray& geometry) {
  // Written only when it changed, as the recent documents are.
  QSettings s = Store();
  const QString key = QStringLiteral("window/geometry");
  if (s.value(key).toByteArray() != geometry) s.setValue(key, geometry);
}
