#pragma once
// The 80-bit IEEE extended format of the document file (64-bit mantissa with
// an explicit leading bit, 15-bit exponent biased by 16383, sign), encoded and
// decoded byte by byte so that the file is the same with every compiler.
#include <cstdint>
#include <optional>

// A double converts exactly.
void DoubleToExtended(double v, std::uint8_t out[10]);
// The value rounded to the nearest double (ties to even); nothing for an
// infinity, a NaN or a value beyond the range of a double.
std::optional<double> ExtendedToDouble(const std::uint8_t in[10]);
// The value rounded once, straight from its 64-bit mantissa, to the 40
// significant bits of a 6-byte real (nearest, halfway away from zero); a
// magnitude that rounds below 2^-128 gives 0. Nothing for an infinity, a NaN
// or a value beyond the 6-byte range. Rounding through a double first would
// be one unit off where the double lands on a halfway point.
std::optional<double> ExtendedToReal48(const std::uint8_t in[10]);
