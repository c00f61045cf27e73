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

namespace {
struct Decoded {
  bool negative;
  bool special;  // infinity or NaN
  std::uint64_t mantissa;
  int scale;  // the value is mantissa × 2^scale
};

Decoded Decode(const std::uint8_t in[10]) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= std::uint64_t(in[i]) << (8 * i);
  const unsigned top = in[8] | (unsigned(in[9]) << 8);
  const int e = static_cast<int>(top & 0x7FFF);
  // A zero exponent field means 2^(1 - 16383), as for the smallest normal.
  return {(top & 0x8000u) != 0, e == 0x7FFF, mantissa, (e == 0 ? 1 : e) - 16383 - 63};
}
}  // namespace

std::optional<double> ExtendedToDouble(const std::uint8_t in[10]) {
  const Decoded v = Decode(in);
  if (v.special) return std::nullopt;
  if (v.mantissa == 0) return v.negative ? -0.0 : 0.0;
  const long double value = std::ldexp(static_cast<long double>(v.mantissa), v.scale);
  const double d = static_cast<double>(value);
  if (!std::isfinite(d)) return std::nullopt;
  return v.negative ? -d : d;
}

std::optional<double> ExtendedToReal48(const std::uint8_t in[10]) {
  const Decoded v = Decode(in);
  if (v.special) return std::nullopt;
  if (v.mantissa == 0) return 0.0;  // a 6-byte real has no negative zero
  // Bring the leading bit to bit 63, keep the top 40 bits and round on the
  // 24 below them: half or more goes away from zero.
  const int shift = std::countl_zero(v.mantissa);
  const std::uint64_t m = v.mantissa << shift;
  int exponent = v.scale - shift + 63;  // of the leading bit
  std::uint64_t kept = m >> 24;
  if ((m & 0xFFFFFFu) >= 0x800000u) ++kept;
  if (kept >> 40) {
    kept >>= 1;
    ++exponent;
  }
  if (exponent < -128) return 0.0;
  if (exponent > 126) return std::nullopt;
  const double d = std::ldexp(static_cast<double>(kept), exponent - 39);
  return v.negative ? -d : d;
}
