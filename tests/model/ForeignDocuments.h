#pragma once
// The documents in tests/fixtures were written by another writer of the same
// file format; each has a text twin listing what it holds. Tests that run
// over all of them name each case for what the document exercises.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct ForeignDocument {
  const char* file;   // the name in tests/fixtures, without ".vez"
  const char* holds;  // what it exercises, the name of the test case
};

inline const ForeignDocument kForeignDocuments[] = {
    {"example675", "NewPictureWithOneCoordinateSystem"},
    {"cp1250", "TextsInTheWindows1250CodePage"},
    {"funkcija", "FunctionWithItsOwnRangeAndOneAcrossTheAxis"},
    {"grid", "SpaceWithItsGridAndSixteenBitValues"},
    {"ks_font_reversed", "FontStylesScalesAndReversedAxes"},
    {"tocke_empty", "PointSetsWithoutPoints"},
    {"tocke_regresija", "PointSetWithItsRegressionLine"},
};

inline void PrintTo(const ForeignDocument& d, std::ostream* os) { *os << d.file << ".vez"; }

inline std::string ForeignDocumentName(const testing::TestParamInfo<ForeignDocument>& info) {
  return info.param.holds;
}
