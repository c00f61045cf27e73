/*
 * Keeps one prompt flag and one sink for the whole program; ShowPrompt sets the flag first, so a
 * sink that asks PromptShown gets the new state.
 */
#include "qt/zoom/Prompt.h"

#include <utility>

namespace {
struct PromptState {
  TPromptSink sink;
  bool shown = false;
};
PromptState& State() {
  static PromptState state;
  return state;
}
}  // namespace

TPromptSink SetPromptSink(TPromptSink sink) {
  TPromptSink old = std::move(State().sink);
  State().sink = std::move(sink);
  return old;
}

bool PromptShown() { return State().shown; }

void ShowPrompt(const std::string& text) {
  State().shown = !text.empty();
  if (State().sink) State().sink(QString::fromStdString(text));
}
