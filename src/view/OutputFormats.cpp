/*
 * Keeps the output formats in one table that is built with its two built-in rows on first use and
 * handed out by reference. Registration changes that same table, and lookups return pointers into
 * it, so register formats before keeping a pointer or iterator: an insertion invalidates them.
 */
#include "view/OutputFormats.h"

#include "model/Document.h"
#include "view/Export.h"

namespace {
std::vector<TOutputFormat>& Table() {
  static std::vector<TOutputFormat> table = [] {
    std::vector<TOutputFormat> rows;
    TOutputFormat wmf;
    wmf.extension = "WMF";
    wmf.description = "the picture as a placeable Windows metafile at true size\n        (one unit is 0.1 mm)";
    // The resolution argument is ignored here, since the metafile is written in page units.
    wmf.write = [](TSlika& p, const std::string& path, int) { ExportPicture(p, path); };
    wmf.filter = "Windows Meta File";
    wmf.clipboardTypes = {"image/x-wmf", "image/wmf"};
    wmf.bytes = [](TSlika& p) { return ExportPictureBytes(p); };
    rows.push_back(std::move(wmf));
    TOutputFormat vez;
    vez.extension = "VEZ";
    vez.description = "the document, saved again by this version of the program";
    vez.write = [](TSlika& p, const std::string& path, int) { SaveDocumentFile(p, path); };
    vez.picture = false;
    rows.push_back(std::move(vez));
    return rows;
  }();
  return table;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
}  // namespace

const std::vector<TOutputFormat>& OutputFormats() { return Table(); }

void RegisterOutputFormat(TOutputFormat format) {
  std::vector<TOutputFormat>& table = Table();
  for (TOutputFormat& f : table) {
    // An exact comparison, while lookup raises only the wanted extension to capitals: a row
    // registered as "pdf" would never be found. A replaced row keeps its place in the order.
    if (f.extension == format.extension) {
      f = std::move(format);
      return;
    }
  }
  // Before the document, which stays last.
  table.insert(table.end() - 1, std::move(format));
}

const TOutputFormat* FindOutputFormat(const std::string& extension) {
  const std::string wanted = Upper(extension);
  for (const TOutputFormat& f : Table())
    if (f.extension == wanted) return &f;
  return nullptr;
}
