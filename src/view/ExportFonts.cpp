/*
 * Matches a face name, lowered byte by byte, against three word lists in turn; the first list with
 * a hit decides the kind.
 */
#include "view/ExportFonts.h"

#include <cctype>

namespace {
bool Has(const std::string& lower, const char* word) { return lower.find(word) != std::string::npos; }
}  // namespace

TFaceKind FaceKindOf(const std::string& face) {
  std::string lower;
  for (const char ch : face) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Tried before the sans words, so that "DejaVu Sans Mono" comes out as monospace.
  for (const char* word : {"mono", "courier", "console", "typewriter", "fixedsys"})
    if (Has(lower, word)) return TFaceKind::Monospace;
  // Must stay ahead of the serif list: "MS Sans Serif" contains both words.
  for (const char* word : {"sans", "arial", "helvetica", "verdana", "tahoma", "calibri", "segoe", "trebuchet"})
    if (Has(lower, word)) return TFaceKind::SansSerif;
  for (const char* word : {"serif", "times", "roman", "georgia", "garamond", "bookman", "palatino", "century",
                           "cambria", "baskerville", "schoolbook"})
    if (Has(lower, word)) return TFaceKind::Serif;
  return TFaceKind::Unknown;
}
