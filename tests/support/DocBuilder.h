#pragma once
// Builds component-stream documents by hand, byte by byte, for the tests of
// damaged and unusual files.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "platform/StreamTags.h"

class DocBuilder {
 public:
  std::vector<std::uint8_t> bytes;

  DocBuilder& Raw(const std::string& s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  DocBuilder& Byte(int b) {
    bytes.push_back(static_cast<std::uint8_t>(b));
    return *this;
  }
  DocBuilder& Tag(ValueTag tag) { return Byte(TagByte(tag)); }
  // A short string: the length byte, then the bytes as given.
  DocBuilder& Str(const std::string& s) {
    Byte(static_cast<int>(s.size()));
    return Raw(s);
  }
  DocBuilder& Int8(int v) { return Tag(ValueTag::Int8).Byte(v & 0xFF); }
  DocBuilder& Int16(int v) { return Tag(ValueTag::Int16).Byte(v & 0xFF).Byte((v >> 8) & 0xFF); }
  DocBuilder& Int32(std::int32_t v) {
    Tag(ValueTag::Int32);
    for (int i = 0; i < 4; ++i) Byte(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  // An extended value holding the double exactly.
  DocBuilder& Ext(double v) {
    std::uint8_t ext[10];
    DoubleToExtended(v, ext);
    return ExtBytes(ext);
  }
  // An extended value given by its ten bytes.
  DocBuilder& ExtBytes(const std::uint8_t ext[10]) {
    Tag(ValueTag::Extended);
    bytes.insert(bytes.end(), ext, ext + 10);
    return *this;
  }
  DocBuilder& Ident(const std::string& s) { return Tag(ValueTag::Ident).Str(s); }
  DocBuilder& String(const std::string& s) { return Tag(ValueTag::String).Str(s); }
  DocBuilder& Bool(bool b) { return Tag(b ? ValueTag::True : ValueTag::False); }
  // "TPF0", the root record head and its empty property list.
  DocBuilder& Head() { return Raw("TPF0").Str("TSlika").Str("").End(); }
  // The head of a space record with its size; its properties stay open.
  DocBuilder& Space(const std::string& name = "Prostor") {
    Str("TProstor").Str(name);
    Str("velikost").Int16(1000).Int16(1000);
    return *this;
  }
  DocBuilder& End() { return Tag(ValueTag::End); }
  DocBuilder& Append(const DocBuilder& other) {
    bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
    return *this;
  }
};
