#pragma once
// Small shared routines on texts, numbers and points. They hold no state.
#include <string>

#include "formula/RealPoint.h"
#include "platform/Canvas.h"

// True when the whole text is a number: leading blanks, optional sign, digits
// with at most one ".", optional exponent ("E"/"e", optional sign, digits).
bool IsNumber(const std::string& text);
// Removes every c at the start and at the end.
std::string TrimChar(const std::string& text, char c);
std::string TrimBlanks(const std::string& text);
// head := rest before the first separator, rest := what follows it; without
// a separator head := rest and rest := "".
void SplitAt(std::string& head, char separator, std::string& rest);
// True when every character of text occurs in set (true for "").
bool AllCharsIn(const std::string& text, const std::string& set);
void SwapReals(double& a, double& b);
// a if a > b, else b (the second argument on a tie).
double RMax(double a, double b);
// a if a < b, else b (the second argument on a tie).
double RMin(double a, double b);
int IMax(int a, int b);
TRealPoint PointToRealPoint(TPoint p);
// Each coordinate truncated toward zero and limited to the 16-bit range.
TPoint RealPointToPoint(TRealPoint p);
bool RealPointsEqual(TRealPoint a, TRealPoint b);
TPoint PointDiff(TPoint a, TPoint b);
// The Euclidean distance as a 6-byte real.
double PointDistance(TPoint a, TPoint b);
// The pair (x, y), each rounded to a 6-byte real (EOverflow beyond that range).
TRealPoint RealPoint(double x, double y);
// v := lo if v < lo; then v := hi if v > hi (hi wins when lo > hi).
void Clamp(double& v, double lo, double hi);
