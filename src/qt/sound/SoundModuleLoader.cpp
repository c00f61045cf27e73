#include "qt/sound/SoundModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList SoundModuleFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  QStringList folders{program.absolutePath()};
  const QString installed = QDir::cleanPath(program.absoluteFilePath(QStringLiteral(VEZLA_SOUND_MODULE_DIR)));
  if (!folders.contains(installed)) folders << installed;
  return folders;
}

TMakeSoundPlayer FindSoundModule(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral(VEZLA_SOUND_MODULE_FILE));
    // Only a file that is there is loaded, so no name ever reaches the
    // system's library search.
    if (!QFileInfo(path).isFile()) continue;
    QLibrary module(path);
    if (!module.load()) continue;
    if (auto make = reinterpret_cast<TMakeSoundPlayer>(module.resolve(kMakeSoundPlayerSymbol))) return make;
  }
  return nullptr;
}
