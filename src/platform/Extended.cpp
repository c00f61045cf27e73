#include "platform/Extended.h"

#include <bit>
#include <cmath>
#include <cstring>

void DoubleToExtended(double v, std::uint8_t out[10]) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const bool negative = (bits >> 63) != 0;
  int exp = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t frac = bits & ((std::uint64_t(1) << 52) - 1);
  std::uint64_t mantissa = 0;
  int e = 0;
  if (exp == 0 && frac == 0) {
    e = 0;  // zero
  } else if (exp == 0x7FF) {
    e = 0x7FFF;  // infinity or NaN
    mantissa = (std::uint64_t(1) << 63) | (frac << 11);
  } else if (exp == 0) {
    // A subnormal double is a normal extended value.
    const int shift = std::countl_zero(frac) - 11;  // bring the top bit to bit 52
    frac <<= shift;
    mantissa = frac << 11;
    e = 1 - 1023 - shift + 16383;
  } else {
    mantissa = (std::uint64_t(1) << 63) | (frac << 11);
    e = exp - 1023 + 16383;
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  const unsigned top = static_cast<unsigned>(e) | (negative ? 0x8000u : 0u);
  out[8] = static_cast<std::uint8_t>(top & 0xFF);
  out[9] = static_cast<std::uint8_t>(top >> 8);
}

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
  const long double value = std::ldexp(static_cast<long double>(mantissa), scale);
  const double d = static_cast<double>(value);
  if (!std::isfinite(d)) return std::nullopt;
  return negative ? -d : d;
}
