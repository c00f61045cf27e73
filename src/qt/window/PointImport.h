#pragma once
// Points read from a file of two columns, as a spreadsheet saves them as CSV
// or a text editor writes them, for a new point set.
#include <QString>
#include <string>

#include "model/PointData.h"

class QWidget;

// The file's text as UTF-8: the bytes as they are when they are UTF-8 (a
// leading byte-order mark dropped), else read as Windows-1250.
std::string PointFileText(const std::string& bytes);
// The points and the bad rows of the file; raises the platform's open error
// when the file cannot be read.
TPointColumns ReadPointFile(const QString& path);

// The open dialog for point files: an existing file; empty when cancelled.
QString RunPointFileDialog(QWidget* parent, const QString& start);
