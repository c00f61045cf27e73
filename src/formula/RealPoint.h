#pragma once
// A point of two 6-byte reals (held in doubles): a page point with fractions
// or a world point.
struct TRealPoint {
  double x = 0;
  double y = 0;
};
