/*
 * Converts between stored values and positions in constant tables, so an index has meaning only
 * against its table's order. Values without an exact item fall back rather than fail: widths go to
 * the nearest entry, colours and styles to entry 0. Typed sizes use no table; FontSizeAfterEdit
 * caps what FontSizeOfText parses.
 */
#include "platform/ComboItems.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/PageGeometry.h"
#include "platform/Translate.h"

namespace {

// Ascending order matters: NearestLineWidthIndex takes the first and last entries as the extremes.
constexpr LineWidthItem kLineWidths[] = {
    {"0.0", 0}, {"0.1", 1}, {"0.2", 2}, {"0.3", 3}, {"0.4", 4},  {"0.5", 5},  {"0.6", 6},
    {"0.7", 7}, {"0.8", 8}, {"0.9", 9}, {"1.0", 10}, {"1.5", 15}, {"2.0", 20},
};

// Grey n % is 255 × (100 − n) ÷ 100, truncated, in all three bytes.
constexpr TColor Grey(int percent) {
  // Grey(90) gives 25, so 0x191919. Grey(50) gives 127, one less than the 128 in each byte of
  // clGray, so clGray matches no item.
  const int level = 255 * (100 - percent) / 100;
  return level | level << 8 | level << 16;
}

constexpr ColorItem kColors[] = {
    {VEZLA_NOOP("ComboItems", "črna"), clBlack},
    {VEZLA_NOOP("ComboItems", "90% siva"), Grey(90)},
    {VEZLA_NOOP("ComboItems", "80% siva"), Grey(80)},
    {VEZLA_NOOP("ComboItems", "70% siva"), Grey(70)},
    {VEZLA_NOOP("ComboItems", "60% siva"), Grey(60)},
    {VEZLA_NOOP("ComboItems", "50% siva"), Grey(50)},
    {VEZLA_NOOP("ComboItems", "40% siva"), Grey(40)},
    {VEZLA_NOOP("ComboItems", "30% siva"), Grey(30)},
    {VEZLA_NOOP("ComboItems", "20% siva"), Grey(20)},
    {VEZLA_NOOP("ComboItems", "10% siva"), Grey(10)},
    {VEZLA_NOOP("ComboItems", "bela"), clWhite},
    {VEZLA_NOOP("ComboItems", "zelena"), clGreen},
    {VEZLA_NOOP("ComboItems", "rdeča"), clRed},
    {VEZLA_NOOP("ComboItems", "modra"), clBlue},
};

constexpr const char* kFontStyles[] = {VEZLA_NOOP("ComboItems", "navadno"), VEZLA_NOOP("ComboItems", "krepko"),
                                       VEZLA_NOOP("ComboItems", "nagnjeno"),
                                       VEZLA_NOOP("ComboItems", "krepko, nagnjeno")};
// Parallel to kFontStyles: both must keep the same order and length.
constexpr TFontStyles kFontStyleSets[] = {0, fsBold, fsItalic, fsBold | fsItalic};

}  // namespace

std::span<const LineWidthItem> LineWidthItems() { return kLineWidths; }

int NearestLineWidthIndex(std::span<const LineWidthItem> items, int width) {
  // -1 has to leave here, since its distance of 1 from width 0 would otherwise select the first
  // item.
  if (width == -1 || items.empty()) return -1;
  int best = -1;
  long bestDistance = 10000;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const long distance = std::labs(static_cast<long>(items[i].width) - width);
    // Strictly less keeps the earlier of two equal distances. Width 12 is 2 from 10 and 3 from 15,
    // so index 10 wins.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  // A width 10000 or more away from every item (a stored width of 10020 or
  // more, or below -9999) still selects the nearest end of the list, so that
  // loading and storing it never turns it into -1.
  if (best < 0) best = width < items.front().width ? 0 : static_cast<int>(items.size()) - 1;
  return best;
}

int LineSamplePenPixels(int width, int pixelsPerInch) {
  return static_cast<int>(std::nearbyint(width * static_cast<double>(pixelsPerInch) / kPageUnitsPerInch));
}

std::span<const ColorItem> ColorItems() { return kColors; }

int ColorItemIndex(TColor color) {
  for (std::size_t i = 0; i < std::size(kColors); ++i) {
    if (kColors[i].value == color) return static_cast<int>(i);
  }
  return 0;
}

TColor ColorOfItemName(std::string_view name) {
  for (const auto& item : kColors) {
    if (name == item.name) return item.value;
  }
  return clBlack;
}

int FontSizeOfText(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  std::string_view digits = text.substr(start);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing must use up the whole text: "12a" and "12 " stop early and give 0, as does a number
  // beyond 32 bits.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return 0;
  return value;
}

std::optional<int> FontSizeAfterEdit(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const int value = FontSizeOfText(text);
  // Only the upper end is limited: 150 becomes 100, 0 stays 0.
  return value > kMaxFontSize ? kMaxFontSize : value;
}

std::span<const char* const> FontStyleItems() { return kFontStyles; }

TFontStyles FontStylesOfItem(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kFontStyleSets))) return 0;
  return kFontStyleSets[index];
}

int FontStyleItemIndex(TFontStyles styles) {
  // Entry 0 is skipped because it is the fallback anyway; bold with underline is 5, matches
  // nothing and gives 0.
  for (int i = 1; i < static_cast<int>(std::size(kFontStyleSets)); ++i) {
    if (styles == kFontStyleSets[i]) return i;
  }
  return 0;
}
