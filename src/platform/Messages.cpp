/*
 * Holds one message handler and one question handler for the whole program, each starting as a
 * default that prints to standard error. Showing and asking go through whichever handler is set at
 * that moment, and the setters swap it and hand back the old one. Joining several messages into
 * one text is separate and touches no handler.
 */
#include "platform/Messages.h"

#include <cstdio>
#include <utility>

namespace {
void DefaultMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
bool DefaultQuestion(const std::string& text) {
  DefaultMessage(text);
  // Nobody can answer here, so the answer is No.
  return false;
}
MessageFunction& CurrentMessage() {
  static MessageFunction f = DefaultMessage;
  return f;
}
QuestionFunction& CurrentQuestion() {
  static QuestionFunction f = DefaultQuestion;
  return f;
}
}  // namespace

void ShowMessage(const std::string& text) {
  // No text, nothing to tell: a command that ended silently (its own message
  // has been shown) never leaves an empty box.
  if (text.empty()) return;
  CurrentMessage()(text);
}
bool AskYesNo(const std::string& text) { return CurrentQuestion()(text); }

MessageFunction SetMessageFunction(MessageFunction f) {
  MessageFunction old = std::move(CurrentMessage());
  // An empty function would throw when called, so the default takes its place.
  CurrentMessage() = f ? std::move(f) : MessageFunction(DefaultMessage);
  return old;
}
QuestionFunction SetQuestionFunction(QuestionFunction f) {
  QuestionFunction old = std::move(CurrentQuestion());
  CurrentQuestion() = f ? std::move(f) : QuestionFunction(DefaultQuestion);
  return old;
}

std::string CombineMessages(const std::vector<std::string>& messages) {
  std::vector<std::pair<std::string, int>> distinct;
  for (const std::string& m : messages) {
    // A linear search keeps the order of first appearance: "a", "b", "a" gives "a (2×)", then "b".
    auto it = distinct.begin();
    while (it != distinct.end() && it->first != m) ++it;
    if (it == distinct.end())
      distinct.emplace_back(m, 1);
    else
      ++it->second;
  }
  std::string out;
  for (const auto& [text, count] : distinct) {
    if (!out.empty()) out += '\n';
    out += text;
    if (count > 1) out += " (" + std::to_string(count) + "×)";
  }
  return out;
}
