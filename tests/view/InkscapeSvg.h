#pragma once
// Reading an exported metafile with Inkscape for the tests: find the
// program, convert a file to SVG in a private directory and take the SVG's
// paths and texts apart, with every length in millimetres from the top-left
// corner of the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace inkscape_svg {

// The inkscape program on PATH; empty when there is none.
std::string FindInkscape();
// The text quoted for the shell.
std::string Quote(const std::string& s);
// The value of an attribute of an element's opening tag; empty when absent.
std::string Attribute(const std::string& element, const std::string& name);
// A style property ("fill", "stroke-width") of an element's style attribute.
std::string StyleValue(const std::string& element, const std::string& property);
// Every number in the text, in order.
std::vector<double> Numbers(const std::string& s);

struct Point {
  double x, y;
};
using Subpath = std::vector<Point>;

// The subpaths of a path made of move, line and close commands, absolute or
// relative, which is all a line drawing turns into.
std::vector<Subpath> ParsePath(const std::string& d);

struct SvgPath {
  std::string element;
  std::vector<Subpath> subpaths;  // in mm from the top-left corner of the picture
};
struct SvgText {
  std::string element;  // the opening text tag
  std::string span;     // the opening tag of the innermost span
  std::string content;
  Point start;  // in mm
};

// A converted drawing.
struct SvgDrawing {
  std::string svg;
  std::string log;  // what Inkscape printed
  double widthMm = 0, heightMm = 0, mmPerUnit = 0;
  std::vector<SvgPath> paths;
  std::vector<SvgText> texts;

  double LengthMm(const std::string& cssLength) const;
  // The first path whose style has the property at the value.
  const SvgPath* PathWith(const std::string& property, const std::string& value) const;
  // The first text with this content.
  const SvgText* TextWith(const std::string& content) const;
};

// A test with a private directory and Inkscape; skipped where Inkscape is
// not installed.
class InkscapeTest : public testing::Test {
 protected:
  void SetUp() override;

  // Converts the metafile at wmf to SVG and reads it into drawing_; fails
  // the test when Inkscape fails, complains, leaves no SVG or runs longer
  // than the timeout.
  void ConvertFile(const std::filesystem::path& wmf, int timeoutSeconds = 180);

  std::string inkscape_;
  TempDir temp_{"vezla-inkscape"};
  std::filesystem::path dir_ = temp_.Path();
  SvgDrawing drawing_;
};

}  // namespace inkscape_svg
