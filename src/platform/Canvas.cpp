/*
 * Scales the point size to a height: 8 at 96 gives 11.
 */
#include "platform/Canvas.h"

#include <cmath>
#include <cstdlib>

int TFont::HeightUnits() const {
  const long double h = static_cast<long double>(Size) * PixelsPerInch / 72.0L;
  return std::abs(static_cast<int>(std::nearbyint(h)));
}
