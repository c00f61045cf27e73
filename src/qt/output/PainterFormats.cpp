/*
 * Fills three rows of a shared format table, each pairing a file extension with a function that
 * runs the caller's preparation and then hands picture and path to the matching export.
 */
#include "qt/output/PainterFormats.h"

#include <string>

#include "qt/output/Output.h"
#include "view/OutputFormats.h"

namespace {
std::vector<std::uint8_t> Bytes(const QByteArray& bytes) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
}  // namespace

void RegisterPainterFormats(std::function<void()> prepare) {
  // Each row's write function keeps its own copy of this, as it may run after this function has
  // returned. An empty prepare is skipped, because calling it would throw.
  const auto ready = [prepare] {
    if (prepare) prepare();
  };
  TOutputFormat pdf;
  pdf.extension = "PDF";
  pdf.description = "the picture as a PDF page of its true size";
  pdf.write = [ready](TSlika& p, const std::string& path, int) {
    ready();
    ExportPdf(p, path);
  };
  pdf.filter = "PDF";
  RegisterOutputFormat(std::move(pdf));

  TOutputFormat svg;
  svg.extension = "SVG";
  svg.description = "the picture as an SVG drawing of its true size";
  svg.write = [ready](TSlika& p, const std::string& path, int) {
    ready();
    ExportSvg(p, path);
  };
  svg.filter = "SVG";
  svg.clipboardTypes = {"image/svg+xml"};
  svg.bytes = [](TSlika& p) { return Bytes(SvgBytes(p)); };
  RegisterOutputFormat(std::move(svg));

  // The clipboard's image is offered by Qt itself, as PNG, BMP and JPEG,
  // from one image with a white border (see PictureMimeData).
  TOutputFormat png;
  png.extension = "PNG";
  png.description = "the picture as a PNG image at --dpi dots per inch";
  png.takesDpi = true;
  png.write = [ready](TSlika& p, const std::string& path, int dpi) {
    ready();
    ExportPng(p, path, dpi);
  };
  png.filter = "PNG, " + std::to_string(kDefaultPngDpi) + " dpi";
  RegisterOutputFormat(std::move(png));
}

void EnsurePainterFormats() {
  // SVG stands for all three, since they are registered together; rows already there keep their
  // own prepare.
  if (!FindOutputFormat("SVG")) RegisterPainterFormats();
}
