/*
 * Lists the folders that may hold a module and takes a function from the first one that can supply
 * it.
 */
#include "qt/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList ModuleFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  QStringList folders{program.absolutePath()};
  // cleanPath resolves ".." parts, so that contains, which compares text, recognises the program's
  // own folder.
  const QString installed = QDir::cleanPath(program.absoluteFilePath(QStringLiteral(VEZLA_MODULE_DIR)));
  if (!folders.contains(installed)) folders << installed;
  return folders;
}

QFunctionPointer FindModuleFunction(const QStringList& folders, const QString& fileName, const char* symbol) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).absoluteFilePath(fileName);
    // Only a file that is there is loaded, so no name ever reaches the
    // system's library search.
    if (!QFileInfo(path).isFile()) continue;
    // QLibrary's destructor does not unload the library, so the returned function outlives this
    // local object.
    QLibrary module(path);
    if (!module.load()) continue;
    if (const QFunctionPointer function = module.resolve(symbol)) return function;
  }
  return nullptr;
}
