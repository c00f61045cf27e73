#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/Elementi.h"
#include "TestSupport.h"

TEST(Document, WorkedExampleIsProducedByteForByte) {
  TSlika picture(nullptr, nullptr);
  TKoordinatniS::Create(&picture, {300, 400});
  const auto bytes = SaveDocumentBytes(picture);
  EXPECT_EQ(bytes.size(), 675u);
  EXPECT_EQ(bytes, ReadFixture("example675.vez"));
}

class FixtureRoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(FixtureRoundTrip, LoadsAndSavesBackToTheSameBytes) {
  MessageRecorder messages;
  const auto original = ReadFixture(GetParam());
  ASSERT_FALSE(original.empty());
  auto picture = LoadDocumentBytes(original);
  EXPECT_EQ(SaveDocumentBytes(*picture), original);
  EXPECT_TRUE(messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRoundTrip,
                         testing::Values("example675.vez", "cp1250.vez", "funkcija.vez",
                                         "grid.vez", "ks_font_reversed.vez", "tocke_empty.vez",
                                         "tocke_regresija.vez"));
