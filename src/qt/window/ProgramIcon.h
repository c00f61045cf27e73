#pragma once
// The program's own icon and its name for the desktop, set on the application
// at start so that every window carries the icon and a Wayland compositor
// finds the desktop entry (vezla.desktop) and its icon.
#include <QIcon>

// The icon at every size it was drawn for (16 to 256 px), from the resources.
QIcon ProgramIcon();
// Sets the icon of every window and the desktop entry's name.
void InstallProgramIdentity();
