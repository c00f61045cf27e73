#pragma once
// The messages of the formula parser, in one place, as written; they are
// translated where they are raised. Preparation raises the
// first three as EMathParser; evaluation raises kBadFormula and kTooDeep as
// EMathParser and kNotPrepared as a plain Exception.
#include "platform/Translate.h"

inline constexpr const char* kMissingClose = VEZLA_NOOP("Formula", "Manjka zaklepaj");
inline constexpr const char* kMissingOpen = VEZLA_NOOP("Formula", "Manjka oklepaj");
inline constexpr const char* kBadFunction = VEZLA_NOOP("Formula", "Napaka v funkciji");
inline constexpr const char* kBadFormula = VEZLA_NOOP("Formula", "Napaka v formuli");
inline constexpr const char* kTooDeep = VEZLA_NOOP("Formula", "Pregloboko gnezdena formula");
inline constexpr const char* kNotPrepared = "Function not prepared!";

// How deeply brackets and function names may nest. Both the text reader and
// the compiler recurse once per level, so the limit keeps a text of any
// length from exhausting the stack. A prepared formula of 255 characters
// nests at most 127 levels, well inside it.
inline constexpr int kMaxNesting = 256;
