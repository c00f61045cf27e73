#pragma once
// The program's modules: parts that alone link a large Qt library (the sound
// links the media library and its audio stack, printing links the printing
// library), loaded on their first use, so that a start loads none of those
// libraries.
#include <QStringList>
#include <QtGlobal>

// Where the program looks for its modules, in order: its own folder (a build
// tree and a Windows installation keep them beside the program), then the
// installation's library folder for the program, relative to its own.
QStringList ModuleFolders();

// The function `symbol` of the module `fileName` in the first of `folders`
// whose file is there, loads and has it; null when there is none. A loaded
// module stays loaded for the rest of the run.
QFunctionPointer FindModuleFunction(const QStringList& folders, const QString& fileName, const char* symbol);
