#pragma once
// Published properties: each element class declares its stored properties
// once, in order, as a table of name, kind, getter and setter. The document
// writer and reader both walk these tables.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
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
  Enumeration, // one of a list of named values, held as its ordinal
};

struct FontStylesValue {
  std::uint8_t bits = 0;
};

using PropValue =
    std::variant<std::int32_t, bool, double, std::string, FontStylesValue, TComponent*>;

struct PropInfo {
  const char* name = nullptr;
  PropKind kind = PropKind::Integer;
  PropValue (*get)(const TComponent&) = nullptr;
  void (*set)(TComponent&, const PropValue&) = nullptr;  // nullptr: read-only, not stored
  bool bits16 = false;       // an integer stored in 16 bits
  bool defaultZero = false;  // left out of the file when 0 (only Tag)
  bool written = true;       // false for Name, which the record head carries
  bool real48 = false;       // a real held as a 6-byte value: read straight into that form
  // An integer, colour, Boolean, enumeration or font style set that is left
  // out of the file while it has this value (its ordinal; a set's bits).
  std::optional<std::int32_t> storedDefault;
  // The value names of an enumeration, in ordinal order.
  const char* const* enumNames = nullptr;
  int enumCount = 0;
};

using PropTable = std::vector<PropInfo>;

// A row of the four fields every property has; the rest at their defaults.
inline PropInfo MakeProp(const char* name, PropKind kind, PropValue (*get)(const TComponent&),
                         void (*set)(TComponent&, const PropValue&)) {
  PropInfo info;
  info.name = name;
  info.kind = kind;
  info.get = get;
  info.set = set;
  return info;
}

// The properties every component publishes: Name (carried by the record head,
// never written as a property) and Tag (written only when not 0).
const PropTable& ComponentProperties();

// The member names of the font style set, in ordinal order.
extern const char* const kFontStyleNames[4];

// Table rows made from a getter and a setter of the element class, so that a
// class lists each property in one line. The value kind follows the getter's
// type: bool, double, std::string, TFontStyles (a byte), a component pointer,
// or an integer (colours too).
namespace props {
template <typename>
struct SetterArg;
template <class C, class A>
struct SetterArg<void (C::*)(A)> {
  using type = std::decay_t<A>;
};

template <typename V>
PropValue ToValue(const V& v) {
  if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, double> ||
                std::is_same_v<V, std::string>)
    return v;
  else if constexpr (std::is_pointer_v<V>)
    return static_cast<TComponent*>(v);
  else if constexpr (std::is_same_v<V, std::uint8_t>)
    return FontStylesValue{v};
  else
    return static_cast<std::int32_t>(v);  // integers, colours, enumerations
}

template <typename A>
A FromValue(const PropValue& v) {
  if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, double> ||
                std::is_same_v<A, std::string> || std::is_same_v<A, TComponent*>)
    return std::get<A>(v);
  else if constexpr (std::is_same_v<A, std::uint8_t>)
    return std::get<FontStylesValue>(v).bits;
  else
    return static_cast<A>(std::get<std::int32_t>(v));
}

template <class C, auto Get>
PropValue Read(const TComponent& c) {
  return ToValue((static_cast<const C&>(c).*Get)());
}

template <class C, auto Set>
void Write(TComponent& c, const PropValue& v) {
  using A = typename SetterArg<decltype(Set)>::type;
  (static_cast<C&>(c).*Set)(FromValue<A>(v));
}
}  // namespace props

// A stored property: name, kind, getter, setter; bits16 for a 16-bit integer.
template <class C, auto Get, auto Set>
PropInfo Prop(const char* name, PropKind kind, bool bits16 = false) {
  PropInfo info = MakeProp(name, kind, &props::Read<C, Get>, &props::Write<C, Set>);
  info.bits16 = bits16;
  return info;
}

// A real stored in 6 bytes: the reader rounds the file's 10-byte value to
// that form once, so that the setter gets a value it keeps as it is.
template <class C, auto Get, auto Set>
PropInfo Real48Prop(const char* name) {
  PropInfo info = Prop<C, Get, Set>(name, PropKind::Real);
  info.real48 = true;
  return info;
}

// A read-only property: published, never stored, refused when a file holds it.
template <class C, auto Get>
PropInfo ReadOnlyProp(const char* name, PropKind kind) {
  return MakeProp(name, kind, &props::Read<C, Get>, nullptr);
}

// A stored property that the file leaves out while it has its default.
template <class C, auto Get, auto Set>
PropInfo DefaultProp(const char* name, PropKind kind, std::int32_t storedDefault, bool bits16 = false) {
  PropInfo info = Prop<C, Get, Set>(name, kind, bits16);
  info.storedDefault = storedDefault;
  return info;
}

// An enumeration written by its value's name; left out at its default.
template <class C, auto Get, auto Set, int N>
PropInfo EnumProp(const char* name, const char* const (&names)[N], std::int32_t storedDefault) {
  PropInfo info = DefaultProp<C, Get, Set>(name, PropKind::Enumeration, storedDefault);
  info.enumNames = names;
  info.enumCount = N;
  return info;
}
