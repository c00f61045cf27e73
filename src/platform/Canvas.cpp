/*
 * Sizes a UTF-8 text in page units: a canvas without fonts of its own asks one process-wide
 * callback and, while none is installed, adds up per-character guesses scaled by the font's
 * height.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/Text.h"

int TFont::HeightUnits() const {
  if (Height != 0) return std::abs(Height);
  // Size 8 at 96 pixels per inch gives 10.67, hence 11.
  const long double h = static_cast<long double>(Size) * PixelsPerInch / 72.0L;
  return std::abs(static_cast<int>(std::nearbyint(h)));
}

namespace {
TTextMeasure& InstalledMeasure() {
  static TTextMeasure measure;
  return measure;
}

// Advances in em of a common proportional face, by the kind of character.
double EstimatedAdvance(char32_t c) {
  static const std::u32string narrow = U"iljtfI.,:;'|!()[]{}/\\` ";
  static const std::u32string wide = U"mwMW@%";
  if (narrow.find(c) != std::u32string::npos) return 0.3;
  if (wide.find(c) != std::u32string::npos) return 0.85;
  if (c >= U'A' && c <= U'Z') return 0.68;
  return 0.52;
}
}  // namespace

// Passing an empty function brings the estimate back.
TTextMeasure SetTextMeasure(TTextMeasure measure) { return std::exchange(InstalledMeasure(), std::move(measure)); }

TTextExtent EstimateTextExtent(const TFont& font, const std::string& text) {
  const double em = font.HeightUnits();
  double advance = 0;
  for (std::size_t i = 0; i < text.size();) {
    // At least one byte is consumed, so the loop ends even if the length comes back as 0.
    const std::size_t n = std::max<std::size_t>(1, Utf8CharLength(text, i));
    const auto lead = static_cast<unsigned char>(text[i]);
    // A multi-byte character counts as an x, 0.52 em, whatever its real width.
    advance += EstimatedAdvance(n == 1 ? lead : U'x');
    i += n;
  }
  return {advance * em, 0.9 * em, 0.22 * em};
}

TTextExtent TCanvas::MeasureText(const std::string& text) const {
  if (const TTextMeasure& measure = InstalledMeasure()) return measure(Font, text);
  return EstimateTextExtent(Font, text);
}
