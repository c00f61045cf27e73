#pragma once
// The metafile export: the picture's drawing pass recorded at true size on a
// metafile canvas whose bounds are the page plus the export border, and the
// file name an export proposes for a document.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/PageGeometry.h"
#include "view/Meta3.h"

class TSlika;

// A picture whose bordered page is wider or taller than a metafile's 16-bit
// coordinates can hold. Width and Height are the bordered box, page units.
class EExportTooLarge : public Exception {
 public:
  EExportTooLarge(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
};

// The largest bordered page an export writes, in page units per side.
constexpr int kMaxExportExtent = kPageMax;

// The document path with the extension of its file-name part replaced by
// "WMF": everything from the first "." of the part after the last "/" or "\"
// is dropped and ".WMF" appended; a file name without "." is left unchanged.
std::string ProposeExportName(const std::string& documentPath);

// Records the picture: Bounds (-b, -b, w + b, h + b) with b the run setting
// ExportBorder and w, h the space's size, then PaintAll with exporting on.
// Raises EExportTooLarge before drawing anything when w + 2b or h + 2b is
// above kMaxExportExtent.
TMetafilePict ExportMetafile(TSlika& picture);

// The placeable metafile bytes of ExportMetafile. Raises EInvalidGraphic for
// a bordered page smaller than one unit.
std::vector<std::uint8_t> ExportPictureBytes(TSlika& picture);

// Writes the export to path. The file appears only when complete: on any
// failure nothing is written and an older file at path stays as it was.
void ExportPicture(TSlika& picture, const std::string& path);
