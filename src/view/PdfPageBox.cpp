/*
 * Finds the page boxes in the bytes of a PDF and overwrites their numbers in place. The work runs
 * in three passes: locate and parse the boxes, build a padded text for each, then write them all.
 * The file's bytes are touched only in the last pass, so a failure in the first two leaves them
 * unchanged.
 */
#include "view/PdfPageBox.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

struct Box {
  std::size_t begin = 0, end = 0;  // the bytes between the brackets
  double width = 0, height = 0;
};

// On success pos stands just after the number, ready for the next call; on failure it may already
// have moved past spaces.
bool ReadNumber(std::string_view s, std::size_t& pos, double& v) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
  const auto r = std::from_chars(s.data() + pos, s.data() + s.size(), v);
  if (r.ec != std::errc()) return false;
  pos = static_cast<std::size_t>(r.ptr - s.data());
  return true;
}

// The boxes "[0 0 W H]" after each "/MediaBox".
bool FindBoxes(std::string_view pdf, std::vector<Box>& boxes) {
  static constexpr std::string_view kKey = "/MediaBox";
  for (std::size_t at = pdf.find(kKey); at != std::string_view::npos; at = pdf.find(kKey, at + 1)) {
    std::size_t pos = at + kKey.size();
    while (pos < pdf.size() && pdf[pos] == ' ') ++pos;
    if (pos >= pdf.size() || pdf[pos] != '[') return false;
    Box b;
    b.begin = ++pos;
    double x0 = 0, y0 = 0;
    // A box that does not start at 0 0 ends the whole search with false, as does one that cannot
    // be parsed.
    if (!ReadNumber(pdf, pos, x0) || !ReadNumber(pdf, pos, y0) || !ReadNumber(pdf, pos, b.width) ||
        !ReadNumber(pdf, pos, b.height) || x0 != 0 || y0 != 0)
      return false;
    while (pos < pdf.size() && pdf[pos] == ' ') ++pos;
    if (pos >= pdf.size() || pdf[pos] != ']') return false;
    b.end = pos;
    boxes.push_back(b);
  }
  return !boxes.empty();
}

}  // namespace

bool SetPdfPageBox(std::string& pdf, double widthPt, double heightPt) {
  std::vector<Box> boxes;
  if (!FindBoxes(pdf, boxes)) return false;
  std::vector<std::string> texts;
  for (const Box& b : boxes) {
    // The top edge stays at the painter's H; the bottom goes to H − height.
    // Written with "." whatever the locale: a PDF reader takes no other.
    std::string t = "0";
    // For H = 842, a height of 841.89 and a width of 595.276 this gives "0 0.11000 595.27600
    // 842.00000", trimmed to "0 0.11 595.276 842".
    for (const double v : {b.height - heightPt, widthPt, b.height}) {
      char buf[48];
      const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 5);
      if (r.ec != std::errc()) return false;
      t += ' ';
      t.append(buf, r.ptr);
    }
    // Trailing zeros carry nothing; drop them so that the box fits.
    auto trim = [](std::string s) {
      std::string out;
      std::size_t i = 0;
      while (i < s.size()) {
        std::size_t j = s.find(' ', i);
        if (j == std::string::npos) j = s.size();
        std::string num = s.substr(i, j - i);
        // The leading "0" has no point and must skip this, or stripping zeros would empty it.
        if (num.find('.') != std::string::npos) {
          while (num.back() == '0') num.pop_back();
          if (num.back() == '.') num.pop_back();
        }
        // A tiny negative difference rounds to "-0.00000" and is stripped to "-0".
        if (num == "-0") num = "0";
        out += (out.empty() ? "" : " ") + num;
        i = j + 1;
      }
      return out;
    };
    t = trim(t);
    const std::size_t room = b.end - b.begin;
    if (t.size() > room) return false;
    // Spaces fill the rest: 18 characters in a room of 25 get 7.
    t.append(room - t.size(), ' ');
    texts.push_back(std::move(t));
  }
  // Old and new text have equal length, so the positions found earlier hold for the later boxes
  // too.
  for (std::size_t i = 0; i < boxes.size(); ++i) pdf.replace(boxes[i].begin, texts[i].size(), texts[i]);
  return true;
}
