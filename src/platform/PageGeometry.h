#pragma once
// Page geometry: a page coordinate is a signed 16-bit integer in page units
// of 0.1 mm, x to the right and y upwards. A value beyond the 16-bit range is
// limited to its edge rather than wrapped around, so that a point far off the
// page stays off it on the same side. Every conversion to page units and
// every such limit goes through here.
#include <cmath>
#include <limits>

// The 16-bit range of a page coordinate.
inline constexpr int kPageMin = -32768;
inline constexpr int kPageMax = 32767;

inline constexpr int kPageUnitsPerMm = 10;
inline constexpr int kPageUnitsPerCm = 100;
// 25.4 mm to the inch: the unit of a placeable metafile at true size.
inline constexpr int kPageUnitsPerInch = 254;
inline constexpr long double kMmPerInch = 25.4L;

// An integer coordinate limited to the 16-bit range.
constexpr int ClampToPage(long long v) {
  return v > kPageMax ? kPageMax : v < kPageMin ? kPageMin : static_cast<int>(v);
}

namespace page_geometry_detail {
template <typename Real>
constexpr Real PowerOfTwo(int n) {
  Real r = 1;
  for (int i = 0; i < n; ++i) r *= 2;
  return r;
}
}  // namespace page_geometry_detail

// A real coordinate rounded to the nearest integer (ties to even) and limited
// to the 16-bit range; not-a-number gives 0. Real is any binary floating
// type that holds the range exactly (double, long double of any width).
template <typename Real>
inline int RoundToPageIn(Real v) {
  if (std::isnan(v)) return 0;
  if (v >= kPageMax) return kPageMax;
  if (v <= kPageMin) return kPageMin;
  // The library's nearbyint saves and restores the floating-point environment
  // on every call, which made it most of the time of drawing a graph. Adding
  // and taking away 1.5 · 2^(p-1), p the bits of the type's mantissa, rounds
  // to an integer in the current mode (to nearest, ties to even), as the sum
  // has no bits below the units; the integer then converts exactly through a
  // double. The constant follows the type: 1.5 · 2^63 for the 80-bit type,
  // 1.5 · 2^52 for a double, 1.5 · 2^112 for a 128-bit long double.
  constexpr Real kShift = Real(1.5) * page_geometry_detail::PowerOfTwo<Real>(std::numeric_limits<Real>::digits - 1);
  const Real r = (v + kShift) - kShift;
  return static_cast<int>(static_cast<double>(r));
}

inline int RoundToPage(long double v) { return RoundToPageIn(v); }

// A real coordinate truncated toward zero and limited to the 16-bit range;
// not-a-number gives 0.
inline int TruncToPage(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= kPageMax) return kPageMax;
  if (v <= kPageMin) return kPageMin;
  return static_cast<int>(v);
}

// Page units to millimetres and back (not rounded).
constexpr long double PageToMm(long double units) { return units / kPageUnitsPerMm; }
constexpr long double MmToPage(long double mm) { return mm * kPageUnitsPerMm; }
