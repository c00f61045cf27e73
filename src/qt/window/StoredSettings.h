#pragma once
// What the program keeps from run to run in the user's settings (organisation
// and application "Vezla"): the settings dialog's settings and the list of
// recently opened or saved documents.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads the dialog's settings into the run's settings. A value that is
// missing or out of its range keeps what the run has (the defaults at start).
void LoadStoredSettings();
// Writes the run's dialog settings.
void StoreSettings();

// The recent documents, newest first, at most kMaxRecentFiles.
inline constexpr int kMaxRecentFiles = 8;
QStringList RecentFiles();
// Puts the document's absolute path first; an entry for the same file moves
// up rather than appearing twice, and the oldest beyond the limit goes.
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);
void ClearRecentFiles();

// The main window's size and place when it was last closed (empty at first).
QByteArray StoredWindowGeometry();
void StoreWindowGeometry(const QByteArray& geometry);
