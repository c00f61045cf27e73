#include "view/Export.h"

#include "model/Prostor.h"
#include "model/Slika.h"
#include "platform/Settings.h"
#include "platform/Stream.h"
#include "platform/Translate.h"

EExportTooLarge::EExportTooLarge(int width, int height)
    : Exception(FillIn(Translate("Export", "Slika z robom meri %1 x %2 desetink milimetra; metadatoteka "
                                            "sprejme največ %3 na stran."),
                       {std::to_string(width), std::to_string(height), std::to_string(kMaxExportExtent)})),
      width_(width),
      height_(height) {}

std::string ProposeExportName(const std::string& documentPath) {
  const std::size_t separator = documentPath.find_last_of("/\\");
  const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
  const std::size_t dot = documentPath.find('.', nameStart);
  if (dot == std::string::npos) return documentPath;
  // The whole path is kept, however long: a cut name would write the export
  // to some other file than the one proposed.
  return documentPath.substr(0, dot) + ".WMF";
}

namespace {
// The bounds of the export: the page with the border around it. Raises
// EExportTooLarge when the box exceeds what the file's coordinates hold.
TBoundsRect ExportBounds(const TSlika& picture) {
  const TProstor* space = picture.Prostor();
  if (!space) throw Exception(Translate("Export", "Nepravilen format datoteke"));
  const int b = RunSettings().ExportBorder;
  const int w = space->Width(), h = space->Height();
  // The canvas would clamp a larger box to 16 bits, and the file would then
  // show a cut or distorted picture; such a page is refused instead.
  if (w + 2 * b > kMaxExportExtent || h + 2 * b > kMaxExportExtent) throw EExportTooLarge(w + 2 * b, h + 2 * b);
  return {-b, -b, w + b, h + b};
}
}  // namespace

TMetafilePict ExportMetafile(TSlika& picture) {
  TMetafileCanvas canvas;
  canvas.Bounds = ExportBounds(picture);
  picture.PaintAll(canvas, true);
  return canvas.Close();
}

std::vector<std::uint8_t> ExportPictureBytes(TSlika& picture) {
  return PlaceableMetafileBytes(ExportMetafile(picture));
}

// The records go to the file as the drawing pass makes them, so that the
// memory of an export does not grow with its file.
void ExportPicture(TSlika& picture, const std::string& path) {
  const TBoundsRect bounds = ExportBounds(picture);
  {
    // An empty box is refused before a file is made.
    TMetafileCanvas probe;
    probe.Bounds = bounds;
    PlaceableMetafileBytes(probe.Close());
  }
  WriteFileAtomically(path, [&](TStream& out) {
    TMetafileCanvas canvas;
    canvas.Bounds = bounds;
    canvas.StreamTo(out);
    picture.PaintAll(canvas, true);
    canvas.EndStream();
  });
}
