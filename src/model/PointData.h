#pragma once
// Measured points from elsewhere and what the least-squares line says of
// them: two columns of numbers as a spreadsheet or a text file gives them,
// and the quality of the line through a point set.
#include <string>
#include <vector>

#include "formula/RealPoint.h"

struct TBadPointRow {
  int line = 0;      // 1-based line number in the text
  std::string text;  // the line as it was, without its line end
};

struct TPointColumns {
  std::vector<TRealPoint> points;  // each coordinate rounded to the 6-byte form
  std::vector<TBadPointRow> bad;   // rows that are not two numbers
  bool headerSkipped = false;
};

// Reads two columns of numbers, one point a line. Columns are separated by
// a tab, a semicolon or blanks; with none of these, a comma separates them
// (as in a comma-separated file with full stops: "1,5" is the point (1, 5)).
// Numbers take a decimal comma or a full stop. Empty lines are passed over;
// a first row with a word among its fields is a header and is skipped.
// Every other row that is not exactly two finite numbers within the 6-byte
// range is listed in `bad`; the good rows are kept all the same.
TPointColumns ParsePointColumns(const std::string& text);

// The message that lists the rows a paste or an import could not take.
std::string BadRowsMessage(const std::vector<TBadPointRow>& bad);

struct TLineQuality {
  bool ok = false;  // a line through the points exists
  double k = 0, n = 0;  // y = k·x + n
  int count = 0;    // the points the line is computed from
  bool hasR2 = false;  // R² exists: the y values are not all equal
  double r2 = 0;    // coefficient of determination, 1 − SSres / SStot
};

// The quality of the line y = k·x + n through the points. The line itself
// is the one the point set computed; this adds only what is shown to the
// user and stores nothing.
TLineQuality LineQuality(const std::vector<TRealPoint>& points, bool ok, double k, double n);
