#pragma once
// Starts the program's window: the application, the fonts, the message
// boxes, the user's decimal separator, the settings kept from the last run,
// the main window with a new picture or the given document, and the event
// loop until the window closes.
#include <functional>
#include <string>

int RunMainWindow(int& argc, char** argv, const std::string& document);

// Runs `run` once, queued behind the first paint of any of the program's
// widgets: what the first page on the screen does not need waits until it
// is there. Needs the application object.
void RunAfterFirstPaint(std::function<void()> run);

// Qt's painter splits a large fill among the workers of the global thread
// pool, starting one thread for each processor on first use. The first page
// is small work, not worth a dozen new threads: until the first paint one
// worker serves, then the painter has as many as before.
void OnePainterWorkerUntilFirstPaint();
