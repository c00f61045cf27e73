// The import of a point file as a new point set in the current coordinate
// system.
#include <QFileInfo>

#include "model/Elementi.h"
#include "platform/Messages.h"
#include "qt/window/MainForm.h"
#include "qt/window/PointImport.h"

void TMainForm::sbUvoziTockeClick() {
  if (!CurrentKS()) {
    ShowMessage(tr("Koordinatni sistem ni izbran!").toStdString());
    return;
  }
  const QString start =
      Pic().FileName.empty() ? QString() : QFileInfo(QString::fromStdString(Pic().FileName)).absolutePath();
  const QString path = ChooseImportPath ? ChooseImportPath(start) : RunPointFileDialog(this, start);
  if (path.isEmpty()) return;
  const TPointColumns read = ReadPointFile(path);
  if (read.points.empty()) {
    // Nothing to make a point set of.
    ShowMessage(read.bad.empty() ? tr("V datoteki ni točk.").toStdString() : BadRowsMessage(read.bad));
    return;
  }
  AddInCurrentKS([&](TKoordinatniS* ks) {
    TTocke* set = TTocke::Create(&Pic(), ks);
    for (TRealPoint p : read.points) set->SetPoint(set->Count(), p);
    set->Changed();
    return set;
  });
  UpdateButtons();
  if (!read.bad.empty()) ShowMessage(BadRowsMessage(read.bad));
}
