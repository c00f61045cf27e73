#pragma once
// The outside programs that widget tests read their results back with
// (pdfinfo, pdftoppm, Inkscape): whether one is installed, and its output.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool Have(const char* tool) {
  return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

// Runs the program to its end (two minutes at most) and returns what it wrote
// to its standard output.
inline QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(120000);
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}
