/*
 * Tests and cuts texts, picks and limits numbers, and converts between integer page points and
 * real points. The text routines scan by byte position, except the character set test, which steps
 * by whole UTF-8 characters. Rounding to 6-byte reals happens only in PointDistance and RealPoint;
 * the comparisons, swaps and limits take doubles as they come.
 */
#include "formula/Utils.h"

#include <cmath>
#include <utility>

#include "formula/Real48.h"
#include "platform/PageGeometry.h"
#include "platform/Text.h"

bool IsNumber(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  while (i < n && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) {
    if (text[i] == '.') {
      if (point) return false;
      point = true;
    } else {
      digits = true;
    }
    ++i;
  }
  // Refuses "", "+" and "E5", while a lone "." passes as a mantissa.
  if (!digits && !point) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    bool expDigits = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      expDigits = true;
      ++i;
    }
    if (!expDigits) return false;
  }
  // Anything left over fails, even a trailing blank: "12 " is not a number.
  return i == n;
}

std::string TrimChar(const std::string& text, char c) {
  const std::size_t b = text.find_first_not_of(c);
  // Empty text, or text made only of c, must leave here, before a length is computed from npos.
  if (b == std::string::npos) return {};
  const std::size_t e = text.find_last_not_of(c);
  return text.substr(b, e - b + 1);
}

std::string TrimBlanks(const std::string& text) { return TrimChar(text, ' '); }

// Repeated calls walk a list: "a;b;c" gives "a" and leaves "b;c". An empty rest follows both "a"
// and "a;". head and rest must be different strings, as head is written first.
void SplitAt(std::string& head, char separator, std::string& rest) {
  const std::size_t p = rest.find(separator);
  if (p == std::string::npos) {
    head = rest;
    rest.clear();
  } else {
    head = rest.substr(0, p);
    rest = rest.substr(p + 1);
  }
}

bool AllCharsIn(const std::string& text, const std::string& set) {
  // Whole characters are compared: "č" (bytes C4 8D) is not in a set of "Č"
  // (C4 8C) and "Í" (C3 8D), though each of its bytes is.
  auto inSet = [&](std::string_view c) {
    for (std::size_t i = 0; i < set.size();) {
      const std::size_t len = Utf8CharLength(set, i);
      if (std::string_view(set).substr(i, len) == c) return true;
      i += len;
    }
    return false;
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = Utf8CharLength(text, i);
    if (!inSet(std::string_view(text).substr(i, len))) return false;
    i += len;
  }
  return true;
}

void SwapReals(double& a, double& b) { std::swap(a, b); }
// If either argument is NaN the comparison is false and b is returned.
double RMax(double a, double b) { return a > b ? a : b; }
double RMin(double a, double b) { return a < b ? a : b; }
int IMax(int a, int b) { return a > b ? a : b; }

TRealPoint PointToRealPoint(TPoint p) { return {double(p.x), double(p.y)}; }

TPoint RealPointToPoint(TRealPoint p) { return {TruncToPage(p.x), TruncToPage(p.y)}; }
bool RealPointsEqual(TRealPoint a, TRealPoint b) { return a.x == b.x && a.y == b.y; }
TPoint PointDiff(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }

double PointDistance(TPoint a, TPoint b) {
  // Squaring in long double keeps large differences from overflowing an integer.
  const long double dx = a.x - b.x, dy = a.y - b.y;
  return Round48(std::sqrt(dx * dx + dy * dy));
}

TRealPoint RealPoint(double x, double y) { return {Round48(x), Round48(y)}; }

// NaN fails both comparisons and stays in v.
void Clamp(double& v, double lo, double hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
}
