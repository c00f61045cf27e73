/*
 * Looks up the sound factory by module file and symbol name; the cast relies on their signatures
 * matching.
 */
#include "qt/sound/SoundModuleLoader.h"

#include "qt/Modules.h"

QStringList SoundModuleFolders() { return ModuleFolders(); }

TMakeSoundPlayer FindSoundModule(const QStringList& folders) {
  return reinterpret_cast<TMakeSoundPlayer>(
      FindModuleFunction(folders, QStringLiteral(VEZLA_SOUND_MODULE_FILE), kMakeSoundPlayerSymbol));
}
