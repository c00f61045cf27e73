#pragma once
// The fixed item lists of the line-width, colour and font combos and the
// rules that turn a value into an item and an item or a typed text back into
// a value. Free of widgets, so that the rules are tested on their own.
#include <optional>
#include <span>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Colors.h"

// One item of the line-width list: its text (millimetres with a decimal
// point) and the width it stands for in page units (tenths of a millimetre).
struct LineWidthItem {
  const char* text;
  int width;
};

// "0.0", "0.1", … "1.0", "1.5", "2.0" in this order.
std::span<const LineWidthItem> LineWidthItems();

// The index of the item whose width is nearest to width; of equally near
// items the first. -1 for width -1 (nothing selected) and for an empty list.
int NearestLineWidthIndex(std::span<const LineWidthItem> items, int width);

// The pen width in screen pixels of the sample line of a width in page units,
// so that the sample is as thick as the line on paper (nearest pixel, ties to
// even). 0 stands for the thinnest line the screen draws.
int LineSamplePenPixels(int width, int pixelsPerInch);

// One item of the colour list: its name (at most 10 characters) and colour.
struct ColorItem {
  const char* name;
  TColor value;
};

// Black, the nine greys from 90 % to 10 %, white, green, red and blue.
std::span<const ColorItem> ColorItems();

// The index of the item that shows colour; a colour outside the list shows
// as the first item (black).
int ColorItemIndex(TColor color);

// The colour of the item named name (exact comparison); black when no item
// has that name.
TColor ColorOfItemName(std::string_view name);

// The largest font size the size combo lets the user type.
constexpr int kMaxFontSize = 100;

// The size a size text stands for: the text read as a 32-bit integer, 0 for
// an empty text or one that is not an integer (also one with too many digits).
int FontSizeOfText(std::string_view text);

// The text an edit of the size field leaves: nothing for an empty text (it
// stays empty), otherwise the size it stands for, at most kMaxFontSize.
std::optional<int> FontSizeAfterEdit(std::string_view text);

// "navadno", "krepko", "nagnjeno", "krepko, nagnjeno".
std::span<const char* const> FontStyleItems();

// The style an item stands for; the empty set for -1 (nothing selected).
TFontStyles FontStylesOfItem(int index);

// The item of a style: bold, italic and bold italic have their own items,
// every other set (also with underline or strike-out) shows as "navadno".
int FontStyleItemIndex(TFontStyles styles);
