#pragma once
// Builds small component-stream files by hand, for damaged-file tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Extended.h"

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
  DocBuilder& Str(const std::string& s) {
    Byte(static_cast<int>(s.size()));
    return Raw(s);
  }
  DocBuilder& Int8(int v) { return Byte(2).Byte(v & 0xFF); }
  DocBuilder& Int16(int v) { return Byte(3).Byte(v & 0xFF).Byte((v >> 8) & 0xFF); }
  DocBuilder& Ext(double v) {
    std::uint8_t ext[10];
    DoubleToExtended(v, ext);
    Byte(5);
    bytes.insert(bytes.end(), ext, ext + 10);
    return *this;
  }
  DocBuilder& Ident(const std::string& s) { return Byte(7).Str(s); }
  DocBuilder& String(const std::string& s) { return Byte(6).Str(s); }
  DocBuilder& Bool(bool b) { return Byte(b ? 9 : 8); }
  // "TPF0", the root record head and its empty property list.
  DocBuilder& Head() { return Raw("TPF0").Str("TSlika").Str("").Byte(0); }
  // A space record with the given extra property bytes before its end.
  DocBuilder& Space(const std::string& name = "Prostor") {
    Str("TProstor").Str(name);
    Str("velikost").Int16(1000).Int16(1000);
    return *this;
  }
  DocBuilder& End() { return Byte(0); }
};
