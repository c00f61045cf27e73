/*
 * Decodes a ten-byte little-endian extended-precision number: eight bytes of mantissa, then a
 * 15-bit exponent topped by the sign bit. Input that has no finite double value gives no result.
 */
#include "platform/Extended.h"

#include <bit>
#include <cmath>
#include <cstring>

std::optional<double> ExtendedToDouble(const std::uint8_t in[10]) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= std::uint64_t(in[i]) << (8 * i);
  const unsigned top = in[8] | (unsigned(in[9]) << 8);
  const bool negative = (top & 0x8000u) != 0;
  const int e = static_cast<int>(top & 0x7FFF);
  if (e == 0x7FFF) return std::nullopt;
  if (mantissa == 0) return negative ? -0.0 : 0.0;
  // mantissa × 2^(e - 16383 - 63); a zero exponent field means 2^(1 - 16383 - 63).
  const int scale = (e == 0 ? 1 : e) - 16383 - 63;
  // For 1.0 the mantissa is 2^63 and e is 16383, so scale is -63.
  const long double value = std::ldexp(static_cast<long double>(mantissa), scale);
  const double d = static_cast<double>(value);
  if (!std::isfinite(d)) return std::nullopt;
  return negative ? -d : d;
}
