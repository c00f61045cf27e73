#pragma once
// What the program and its sound module share: a player of one sound, made
// by the module's one exported function. The module alone links Qt's media
// library, so the program loads it (and with it the audio stack) only when
// a sound is first played.
#include <QString>

class TSoundPlayer {
 public:
  virtual ~TSoundPlayer() = default;
  // Starts the sound and returns at once; a sound already playing starts
  // over. Silent where the machine has no audio output.
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// The module's factory: a player of the sound at `url` (a "qrc:" address of
// the program's resources, or a file's), owned by the caller.
using TMakeSoundPlayer = TSoundPlayer* (*)(const QString& url);
inline constexpr const char* kMakeSoundPlayerSymbol = "VezlaMakeSoundPlayer";
