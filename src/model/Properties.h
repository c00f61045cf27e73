#pragma once
// Published properties: each element class declares its stored properties
// once, in order, as a table of name, kind, getter and setter. The document
// writer and reader both walk these tables.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class TComponent;
class Telement;

enum class PropKind : std::uint8_t {
  Integer,    // 16- or 32-bit signed integer
  Color,      // an integer that the file may name ("clRed")
  Boolean,
  Real,       // held as a double; always extended in the file
  String,     // UTF-8 in memory, at most 255 Windows-1250 bytes in the file
  FontStyles, // a set of fsBold, fsItalic, fsUnderline, fsStrikeOut
  Reference,  // another element of the picture, by name
};

struct FontStylesValue {
  std::uint8_t bits = 0;
};

using PropValue =
    std::variant<std::int32_t, bool, double, std::string, FontStylesValue, TComponent*>;

struct PropInfo {
  const char* name;
  PropKind kind;
  PropValue (*get)(const TComponent&);
  void (*set)(TComponent&, const PropValue&);  // nullptr: read-only, not stored
  bool bits16 = false;       // an integer stored in 16 bits
  bool defaultZero = false;  // left out of the file when 0 (only Tag)
  bool written = true;       // false for Name, which the record head carries
};

using PropTable = std::vector<PropInfo>;

// The member names of the font style set, in ordinal order.
extern const char* const kFontStyleNames[4];
