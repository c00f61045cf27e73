#pragma once
// Finding and loading the sound module at run time.
#include <QStringList>

#include "qt/sound/SoundPlayer.h"

// Where the program looks for its sound module, in order: its own folder
// (a build tree and a Windows installation keep it beside the program), then
// the installation's library folder for the program, relative to its own.
QStringList SoundModuleFolders();

// The factory of the first sound module in `folders` that loads and has it;
// null when there is none, and the caller plays no sound. A loaded module
// stays loaded for the rest of the run.
TMakeSoundPlayer FindSoundModule(const QStringList& folders);
