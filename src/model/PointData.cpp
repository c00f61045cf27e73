/*
 * Turns pasted or imported text into points and rates a line already fitted to a point set.
 * ParsePointColumns walks the text line by line, lets Fields choose the separator for that line
 * alone and has ParseNumber judge both fields; a row that is not blank ends up as a point, a
 * skipped header or a bad row for BadRowsMessage. The fields are views into the caller's text, so
 * they must not outlive it. LineQuality works independently of the parsing.
 */
#include "model/PointData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "formula/Real48.h"
#include "platform/Translate.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The loop runs one step past the last character to close the final field. Without mergeRuns empty
// fields are kept, so "1;;2" has three fields and is no point.
std::vector<std::string_view> SplitOn(std::string_view s, bool (*isSeparator)(char), bool mergeRuns) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || isSeparator(s[i])) {
      std::string_view f = Trim(s.substr(start, i - start));
      if (!(mergeRuns && f.empty())) fields.push_back(f);
      start = i + 1;
    }
  }
  return fields;
}

// The comma comes last because it may be a decimal sign: "1,5;2,5" and "1,5 2,5" both give 1.5 and
// 2.5, while "1,5" alone gives 1 and 5.
std::vector<std::string_view> Fields(std::string_view line) {
  if (line.find_first_of("\t;") != std::string_view::npos)
    return SplitOn(line, [](char c) { return c == '\t' || c == ';'; }, false);
  if (line.find_first_of(" \v\f") != std::string_view::npos)
    return SplitOn(line, [](char c) { return c == ' ' || c == '\v' || c == '\f'; }, true);
  return SplitOn(line, [](char c) { return c == ','; }, false);
}

enum class TNumber { Ok, NotANumber, OutOfRange };

// A number with a decimal comma or a full stop, nothing else around it.
TNumber ParseNumber(std::string_view field, double& out) {
  std::string s(field);
  for (char& c : s)
    if (c == ',') c = '.';
  // std::from_chars accepts no leading plus sign.
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  if (s.empty()) return TNumber::NotANumber;
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // Tested before the range, so text left over after a number, as in "5 cm" or "1.2.3", makes the
  // field no number at all.
  if (r.ptr != s.data() + s.size()) return TNumber::NotANumber;
  if (r.ec != std::errc() || !std::isfinite(v)) return TNumber::OutOfRange;
  if (std::fabs(v) > 1.7e38) return TNumber::OutOfRange;  // beyond what a document can hold
  out = Round48(v);
  return TNumber::Ok;
}

// A header names its columns: some field is a word, not a number.
bool IsHeader(const std::vector<std::string_view>& fields) {
  // Numbers out of range are passed over first, or the letter in "1e999" would make the row a
  // header. Bytes from 0x80 up count as letters, so words in UTF-8 are recognised.
  for (std::string_view f : fields) {
    double ignored = 0;
    if (ParseNumber(f, ignored) != TNumber::NotANumber) continue;
    for (char c : f)
      if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

TPointColumns ParsePointColumns(const std::string& text) {
  TPointColumns out;
  bool firstRow = true;
  std::size_t start = 0;
  int lineNo = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Counted before blank lines are skipped, so reported numbers match the lines of the text.
    ++lineNo;
    start = end + 1;
    if (Trim(line).empty()) continue;
    const std::vector<std::string_view> f = Fields(line);
    TRealPoint p;
    const bool good = f.size() == 2 && ParseNumber(f[0], p.x) == TNumber::Ok &&
                      ParseNumber(f[1], p.y) == TNumber::Ok;
    if (good) {
      out.points.push_back(p);
    } else if (firstRow && IsHeader(f)) {
      out.headerSkipped = true;
    } else {
      out.bad.push_back({lineNo, std::string(line)});
    }
    firstRow = false;
  }
  return out;
}

std::string BadRowsMessage(const std::vector<TBadPointRow>& bad) {
  std::string m = bad.size() == 1 ? Translate("PointData", "Ta vrstica ni par števil in je izpuščena:")
                                  : Translate("PointData", "Te vrstice niso pari števil in so izpuščene:");
  // Thirteen bad rows give ten listed lines and a last one that counts the other 3.
  const std::size_t shown = bad.size() < 10 ? bad.size() : 10;
  for (std::size_t i = 0; i < shown; ++i) {
    std::string t = bad[i].text.size() > 60 ? bad[i].text.substr(0, 60) + "…" : bad[i].text;
    m += "\n" + std::to_string(bad[i].line) + ": " + t;
  }
  if (bad.size() > shown) m += "\n" + FillIn(Translate("PointData", "… in še %1"), {std::to_string(bad.size() - shown)});
  return m;
}

TLineQuality LineQuality(const std::vector<TRealPoint>& points, bool ok, double k, double n) {
  TLineQuality q;
  q.count = static_cast<int>(points.size());
  q.ok = ok && !points.empty();
  if (!q.ok) return q;
  q.k = k;
  q.n = n;
  long double my = 0;
  for (const TRealPoint& p : points) my += p.y;
  my /= points.size();
  long double ssTot = 0, ssRes = 0;
  for (const TRealPoint& p : points) {
    const long double dy = p.y - my;
    const long double r = p.y - (static_cast<long double>(k) * p.x + n);
    ssTot += dy * dy;
    ssRes += r * r;
  }
  // Equal y values make ssTot zero and huge ones may overflow a double; in both cases hasR2 stays
  // false and nothing is divided.
  if (ssTot > 0 && std::isfinite(static_cast<double>(ssTot)) && std::isfinite(static_cast<double>(ssRes))) {
    q.hasR2 = true;
    q.r2 = static_cast<double>(1 - ssRes / ssTot);
  }
  return q;
}
