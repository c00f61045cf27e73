// The exact page box written over a PDF painter's whole-point box, in the
// same number of bytes.
#include <gtest/gtest.h>

#include <string>

#include "support/CommaLocale.h"
#include "view/PdfPageBox.h"

namespace {

constexpr double kPt = 72.0 / 25.4;  // points per millimetre

// 78 mm is 221.10236 points, so with the top kept at 221 the bottom goes to -0.10236. A space
// fills the bytes left over, because the cross-reference table of a PDF finds objects by byte
// offset and any shift would break it.
TEST(PdfPageBox, ExactSizeTopEdgeKeptSameLength) {
  const std::string head = "1 0 obj\n<<\n/Type /Page\n/MediaBox [0 0 295.000000 221.000000]\n";
  const std::string tail = ">>\nendobj\nxref\n0 2\n";
  std::string pdf = head + tail;
  const std::size_t size = pdf.size();
  ASSERT_TRUE(SetPdfPageBox(pdf, 104 * kPt, 78 * kPt));
  EXPECT_EQ(pdf.size(), size);
  EXPECT_EQ(pdf.substr(0, head.size()),
            "1 0 obj\n<<\n/Type /Page\n/MediaBox [0 -0.10236 294.80315 221 ]\n");
  EXPECT_EQ(pdf.substr(head.size()), tail);
}

TEST(PdfPageBox, EveryBoxIsSetAndABoxAlreadyExactStaysTheSameSize) {
  std::string pdf = "/MediaBox [0 0 595.000000 842.000000] x /MediaBox[0 0 595.000000 842.000000]";
  // 297 mm is 841.88976 points, a little less than 842, so here the bottom edge rises to 0.11024.
  ASSERT_TRUE(SetPdfPageBox(pdf, 210 * kPt, 297 * kPt));
  EXPECT_EQ(pdf, "/MediaBox [0 0.11024 595.27559 842  ] x /MediaBox[0 0.11024 595.27559 842  ]");
  std::string exact = "/MediaBox [0 0 100 200]";
  ASSERT_TRUE(SetPdfPageBox(exact, 100, 200));
  EXPECT_EQ(exact, "/MediaBox [0 0 100 200]");
  // The second box has no room for the fractions: nothing is changed at all.
  std::string tight = "/MediaBox [0 0 295.000000 221.000000] /MediaBox [0 0 1 1]";
  const std::string before = tight;
  // The first box alone would have had room, so every box has to be checked before any is written.
  EXPECT_FALSE(SetPdfPageBox(tight, 104 * kPt, 78 * kPt));
  EXPECT_EQ(tight, before);
}

TEST(PdfPageBox, NumbersKeepTheFullStopInACommaLocale) {
  const CommaLocale comma;
  // A missing locale fails the test here; otherwise it would pass without having tried a decimal
  // comma.
  ASSERT_TRUE(comma.Active()) << "no locale with a decimal comma: generate sl_SI.UTF-8";
  std::string pdf = "/MediaBox [0 0 295.000000 221.000000]";
  ASSERT_TRUE(SetPdfPageBox(pdf, 104 * kPt, 78 * kPt));
  EXPECT_EQ(pdf, "/MediaBox [0 -0.10236 294.80315 221 ]");
}

// The inputs have no box, a box with its right edge left of its left edge, a value that is no
// array, and an array that is never closed.
TEST(PdfPageBox, RefusesFilesWithoutAPlainBox) {
  for (std::string pdf : {std::string("%PDF-1.4\n"), std::string("/MediaBox [10 0 5 5]"),
                          std::string("/MediaBox 5"), std::string("/MediaBox [0 0 5")}) {
    const std::string before = pdf;
    EXPECT_FALSE(SetPdfPageBox(pdf, 100, 100)) << before;
    EXPECT_EQ(pdf, before);
  }
}

}  // namespace
