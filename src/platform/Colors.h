#pragma once
// Colour values: $00BBGGRR for plain colours (red in the lowest byte), -1 to
// -21 for the system colours. 37 of them have names that the document file
// uses in place of the number.
#include <cstdint>
#include <optional>
#include <string>

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// The name of a colour that has one ("clRed"), else nothing.
std::optional<std::string> ColorToIdent(TColor color);
// The colour of a name, letter case ignored; nothing for an unknown name.
std::optional<TColor> IdentToColor(const std::string& name);

struct ColorName {
  const char* name;
  TColor value;
};
// All 37 named colours, plain colours first, then the system colours -1 … -21.
const ColorName* ColorNames(int* count);

// The red, green and blue bytes of a plain colour; system colours are given
// their usual values so that every canvas can draw them.
std::uint32_t ColorToRGB(TColor color);
