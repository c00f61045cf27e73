#pragma once
// Finding and loading the sound module at run time.
#include <QStringList>

#include "qt/sound/SoundPlayer.h"

// Where the program looks for its sound module: where it looks for each of
// its modules (ModuleFolders).
QStringList SoundModuleFolders();

// The factory of the first sound module in `folders` that loads and has it;
// null when there is none, and the caller plays no sound. A loaded module
// stays loaded for the rest of the run.
TMakeSoundPlayer FindSoundModule(const QStringList& folders);
