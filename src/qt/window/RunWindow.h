#pragma once
// Starts the program's window: the application, the fonts, the message
// boxes, the user's decimal separator, the settings kept from the last run,
// the main window with a new picture or the given document, and the event
// loop until the window closes.
#include <string>

int RunMainWindow(int& argc, char** argv, const std::string& document);
