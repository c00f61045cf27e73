#pragma once
// Aliased solid lines more than one pixel wide with flat ends, filled straight
// into a 32-bit image. The raster engine spends about a microsecond on each
// such line in its general stroking path, and a page of graphs at fit-page
// draws thousands of them; this fills the same pixels in a small fraction of
// that. It covers exactly the pixels the raster engine covers for the same
// line and pen (the tests compare them pixel for pixel), so the view looks the
// same whichever path drew a line.
#include <cstdint>

struct TPixels {
  std::uint32_t* bits = nullptr;
  int stride = 0;  // pixels from one row to the next
  int width = 0;
  int height = 0;
};

// Fills the line from (ax, ay) to (bx, by), in pixel coordinates, with a pen
// `width` pixels wide and flat ends, cut to the image as the engine cuts it.
// A line of no length draws nothing, as in the engine.
void FillFlatLine(const TPixels& image, double ax, double ay, double bx, double by, double width,
                  std::uint32_t color);

// Draws in `color` (opaque) a solid line one pixel wide or thinner from a
// to b, in pixel coordinates, as the raster engine draws one such line on
// its own: cut to the image grown by a pixel, its ends taken in 1/64 pixel.
// Aliased, one pixel in each row (each column for a line nearer level) from
// the lower end up to, not including, the higher one; antialiased, two
// pixels sharing the colour by where the line passes between them. Returns
// false, with nothing drawn, for a line of no length, which the engine draws
// as a point.
bool FillThinLine(const TPixels& image, double ax, double ay, double bx, double by, std::uint32_t color,
                  bool antialiased);

// Inverts, by exclusive-or with `color` (its alpha byte left alone, as the
// raster engine's exclusive-or mode does), the pixels of an aliased level or
// upright line one pixel wide or thinner from a to b: from its lower end up
// to, not including, its higher one, cut to the image. Returns false, with
// nothing drawn, for a sloped line or one of no length.
bool XorStraightLine(const TPixels& image, long long ax, long long ay, long long bx, long long by,
                     std::uint32_t color);
