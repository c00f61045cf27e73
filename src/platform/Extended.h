#pragma once
// The 80-bit IEEE extended format of the document file (64-bit mantissa with
// an explicit leading bit, 15-bit exponent biased by 16383, sign), encoded and
// decoded byte by byte so that the file is the same with every compiler.
#include <bit>
#include <cstdint>
#include <optional>

// A double converts exactly. Inline: the writer calls it for every point of
// a document.
inline void DoubleToExtended(double v, std::uint8_t out[10]) {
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

// The value rounded to the nearest double (ties to even); nothing for an
// infinity, a NaN or a value beyond the range of a double.
std::optional<double> ExtendedToDouble(const std::uint8_t in[10]);
// The value rounded once, straight from its 64-bit mantissa, to the 40
// significant bits of a 6-byte real (nearest, halfway away from zero), into
// out; a magnitude that rounds below 2^-128 gives 0. False, with out left
// alone, for an infinity, a NaN or a value beyond the 6-byte range. Rounding
// through a double first would be one unit off where the double lands on a
// halfway point. Inline: the reader calls it for every point of a document.
inline bool ExtendedToReal48(const std::uint8_t in[10], double& out) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= std::uint64_t(in[i]) << (8 * i);
  const unsigned top = in[8] | (unsigned(in[9]) << 8);
  const unsigned field = top & 0x7FFFu;
  if (field == 0x7FFFu) return false;
  if (mantissa == 0) {
    out = 0.0;  // a 6-byte real has no negative zero
    return true;
  }
  // Bring the leading bit to bit 63, keep the top 40 bits and round on the
  // 24 below them: half or more goes away from zero. A zero exponent field
  // means 2^(1 - 16383), as for the smallest normal value.
  const int shift = std::countl_zero(mantissa);
  const std::uint64_t m = mantissa << shift;
  int exponent = static_cast<int>(field == 0 ? 1 : field) - 16383 - shift;  // of the leading bit
  std::uint64_t kept = (m >> 24) + ((m >> 23) & 1);
  if (kept >> 40) {
    kept >>= 1;
    ++exponent;
  }
  if (exponent < -128) {
    out = 0.0;
    return true;
  }
  if (exponent > 126) return false;
  // The double's own fields: the 39 bits below the leading one are the top
  // of its fraction.
  const std::uint64_t bits = (std::uint64_t(top >> 15) << 63) |
                             (std::uint64_t(exponent + 1023) << 52) |
                             ((kept & ((std::uint64_t(1) << 39) - 1)) << 13);
  out = std::bit_cast<double>(bits);
  return true;
}
