#pragma once
// The type tags of the component stream: one byte before every value of a
// document. The reader, the writer and the tests use these names, never the
// bare numbers.
#include <cstdint>

enum class ValueTag : std::uint8_t {
  End = 0,        // end of a list
  List = 1,       // values until an End
  Int8 = 2,       // 1 byte, signed
  Int16 = 3,      // 2 bytes, signed, little-endian
  Int32 = 4,      // 4 bytes, signed, little-endian
  Extended = 5,   // the 10-byte extended real
  String = 6,     // a short string
  Ident = 7,      // a short string naming a value, a colour or an element
  False = 8,      // no payload
  True = 9,       // no payload
  Binary = 10,    // a 4-byte length, then that many bytes; only ever skipped
  Set = 11,       // short strings ended by an empty one
};

constexpr std::uint8_t TagByte(ValueTag tag) { return static_cast<std::uint8_t>(tag); }
