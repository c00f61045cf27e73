/*
 * Checks that a picture built with neither view nor list already holds the space.
 */
#include <gtest/gtest.h>

#include "model/Elementi.h"

TEST(Picture, NewPictureHoldsTheSpace) {
  TSlika picture(nullptr, nullptr);
  ASSERT_EQ(picture.Count(), 1);
  EXPECT_EQ(picture.Element(0)->Name(), "Prostor");
}
