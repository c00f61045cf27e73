#pragma once
// The document dialogs and the question before unsaved changes are lost.
#include <QString>
#include <QStringList>

class QWidget;

// Where the document dialogs start: at the current document, or else in the
// folder of the last document opened or saved (the first of the recent
// ones); empty when there is none.
QString DocumentDialogStart(const QString& document, const QStringList& recent);

// The open dialog for documents, started at a file or in a folder: an
// existing file; empty when cancelled.
QString RunOpenDialog(QWidget* parent, const QString& start);
// A save dialog with a default extension; it asks before replacing a file and
// refuses a folder that does not exist. Empty when cancelled.
QString RunSaveDialog(QWidget* parent, const QString& start, const QString& caption,
                      const QString& suffix, const QString& filter);

// The export's save dialog: one filter for each format (metafile, PDF, SVG,
// PNG) and one for every file. Choosing a format gives the proposed name that
// format's extension. Empty when cancelled.
QString RunExportDialog(QWidget* parent, const QString& start);
// The export dialog's filters, from the table of output formats.
QStringList ExportFilters();

// Save, discard or cancel: 0, 1 or 2.
int RunSaveChangesQuestion(QWidget* parent);
