#pragma once
// The prompt of the main window's hint panel: shown in bold italic while a
// point selection or a drag runs, and keeping the tool hints out of that
// panel while it is shown.
#include <QString>
#include <functional>
#include <string>

// Where ShowPrompt writes: the main window installs a function that puts the
// text into its hint panel. A non-empty text is to be shown in bold italic;
// an empty text clears the panel and sets it back to the plain style. The
// styling is the sink's job. Without a sink the prompt only sets the flag.
using TPromptSink = std::function<void(const QString& text)>;
// Returns the previous sink.
TPromptSink SetPromptSink(TPromptSink sink);

// True while a non-empty prompt is shown.
bool PromptShown();
// A UTF-8 text; empty clears the prompt.
void ShowPrompt(const std::string& text);
