#pragma once
// The user's language for the texts the core makes: messages, exception
// texts shown by the window and hints. A text is written in Slovenian, the
// program's own language, and looked up under a context named after its
// unit; the window installs a lookup for the chosen language, and without one
// every text stays as written.
//
// Texts kept in tables or constants are marked with VEZLA_NOOP where they are
// written and given to Translate where they reach the user; the translation
// tools find both forms.
#include <functional>
#include <initializer_list>
#include <string>

#define VEZLA_NOOP(context, text) text

using TranslateFunction = std::function<std::string(const char* context, const char* text)>;

// The text in the user's language; a text with values in it is translated as
// its pattern, before the values are put in.
std::string Translate(const char* context, const char* text);

// Replaces the lookup; an empty function restores the identity. Returns the
// previous lookup so that a caller can put it back.
TranslateFunction SetTranslateFunction(TranslateFunction f);

// Puts the values into a translated pattern: %1 the first, %2 the second, up
// to %9; any other % stays as it is. The values are never read as patterns.
std::string FillIn(const std::string& pattern, std::initializer_list<std::string> values);
