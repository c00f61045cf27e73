#pragma once
// The one place through which the program talks to the user with a message
// box or a Yes/No question. The window installs real dialogs; tests install
// recorders, and a program without a window prints to standard error.
#include <functional>
#include <string>
#include <utility>
#include <vector>

using MessageFunction = std::function<void(const std::string& text)>;
using QuestionFunction = std::function<bool(const std::string& text)>;

// Shows a plain message box with an OK button; an empty text shows none.
void ShowMessage(const std::string& text);
// Asks a Yes/No question; true for Yes.
bool AskYesNo(const std::string& text);

// Replace the handlers; an empty function restores the default. Each returns
// the previous handler so that a caller can put it back.
MessageFunction SetMessageFunction(MessageFunction f);
QuestionFunction SetQuestionFunction(QuestionFunction f);

// The messages of one command as the text of one box: each different text
// once, in the order first raised, with "(N×)" after one raised N times.
std::string CombineMessages(const std::vector<std::string>& messages);

// Installs a message function for as long as it lives, then puts the
// previous one back.
class TMessageScope {
 public:
  explicit TMessageScope(MessageFunction f) : previous_(SetMessageFunction(std::move(f))) {}
  ~TMessageScope() { SetMessageFunction(std::move(previous_)); }
  TMessageScope(const TMessageScope&) = delete;
  TMessageScope& operator=(const TMessageScope&) = delete;

 private:
  MessageFunction previous_;
};
