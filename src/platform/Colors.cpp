/*
 * Looks up colours in two constant tables. The name table is scanned from the front in both
 * directions, so a name and its value convert back and forth without loss, while the system colour
 * table is reached directly by index. Unknown names and unnamed colours give an empty result, but
 * ColorToRGB returns a value for any input.
 */
#include "platform/Colors.h"

#include "platform/Text.h"

namespace {
const ColorName kNames[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", -1},
    {"clBackground", -2},
    {"clActiveCaption", -3},
    {"clInactiveCaption", -4},
    {"clMenu", -5},
    {"clWindow", -6},
    {"clWindowFrame", -7},
    {"clMenuText", -8},
    {"clWindowText", -9},
    {"clCaptionText", -10},
    {"clActiveBorder", -11},
    {"clInactiveBorder", -12},
    {"clAppWorkSpace", -13},
    {"clHighlight", -14},
    {"clHighlightText", -15},
    {"clBtnFace", -16},
    {"clBtnShadow", -17},
    {"clGrayText", -18},
    {"clBtnText", -19},
    {"clInactiveCaptionText", -20},
    {"clBtnHighlight", -21},
};
constexpr int kCount = sizeof(kNames) / sizeof(kNames[0]);

// Classic system colour values, indexed by -colour - 1.
const std::uint32_t kSystemRGB[21] = {
    0xC0C0C0, 0x808000, 0x800000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000,
    0x000000, 0x000000, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000,
    0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080, 0x000000, 0x000000, 0xFFFFFF,
};
}  // namespace

static_assert(kCount == 37);

const ColorName* ColorNames(int* count) {
  // A caller that needs no count may pass null; the array lasts for the whole program.
  if (count) *count = kCount;
  return kNames;
}

std::optional<std::string> ColorToIdent(TColor color) {
  for (const ColorName& c : kNames)
    if (c.value == color) return std::string(c.name);
  return std::nullopt;
}

std::optional<TColor> IdentToColor(const std::string& name) {
  for (const ColorName& c : kNames)
    if (SameTextAscii(name, c.name)) return c.value;
  return std::nullopt;
}

std::uint32_t ColorToRGB(TColor color) {
  // clBtnFace, -16, reads entry 15, which is 0xC0C0C0. The range test keeps the index within 0 to
  // 20.
  if (color < 0 && color >= -21) return kSystemRGB[-color - 1];
  // Drops the top byte; red stays in the lowest byte, so clRed gives 0x0000FF.
  return static_cast<std::uint32_t>(color) & 0xFFFFFFu;
}
