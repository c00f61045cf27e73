#pragma once
// The table of output formats: one row per format, chosen by the output's
// extension. The command line, the window's export and its dialog's
// filters, the clipboard and the tests read it. The metafile and the
// document are built in; the formats drawn by Qt's painter (PDF, SVG, PNG)
// are registered by the layer that draws them.
//
// A new format is one writer and one row.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TSlika;

struct TOutputFormat {
  std::string extension;    // without the dot, in capitals: "PDF"
  std::string description;  // one line of the command line's --help
  bool takesDpi = false;    // --dpi applies to it
  // Writes the picture to path whole or not at all; raises on failure.
  std::function<void(TSlika& picture, const std::string& path, int dpi)> write;
  // The name of its filter in the export dialog ("PDF" gives "PDF (*.PDF)");
  // empty for a format the dialog does not offer.
  std::string filter{};
  // The picture's bytes for the clipboard, offered under each of the MIME
  // types; none when the clipboard does not offer the format this way.
  std::vector<std::string> clipboardTypes{};
  std::function<std::vector<std::uint8_t>(TSlika& picture)> bytes{};
  // The export border and transparency apply to it (not to a document).
  bool picture = true;
};

// Every format: the metafile first (the format of a window export whose
// name has no known extension), the registered ones, the document last.
const std::vector<TOutputFormat>& OutputFormats();
// Adds a format, or replaces the one of the same extension.
void RegisterOutputFormat(TOutputFormat format);
// The format of an extension (without the dot, any letter case); null for
// none.
const TOutputFormat* FindOutputFormat(const std::string& extension);
