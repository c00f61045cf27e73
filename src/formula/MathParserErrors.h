#pragma once
// The messages of the formula parser, in one place. Preparation raises the
// first three as EMathParser; evaluation raises kBadFormula as EMathParser
// and kNotPrepared as a plain Exception.
inline constexpr const char* kMissingClose = "Manjka zaklepaj";
inline constexpr const char* kMissingOpen = "Manjka oklepaj";
inline constexpr const char* kBadFunction = "Napaka v funkciji";
inline constexpr const char* kBadFormula = "Napaka v formuli";
inline constexpr const char* kNotPrepared = "Function not prepared!";
