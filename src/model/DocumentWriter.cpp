/*
 * Serialises a picture into a binary component stream: a four-byte signature, the picture's own
 * header, then each element with its properties, with end tags closing the levels. SaveDocument
 * drives this through a BlockWriter, whose buffer collects the many small writes. WriteElement
 * walks an element's property table, where Skipped decides what is left out and WriteValue picks
 * the encoding. Picture and elements carry the csWriting state while they are being written. The
 * other two entry points run the same routine into memory or a file.
 */
#include <cstring>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Colors.h"
#include "platform/Extended.h"
#include "platform/StreamTags.h"
#include "platform/Text.h"

namespace {
// Gathers output and hands it to the stream in blocks of 4096 bytes.
class BlockWriter {
 public:
  explicit BlockWriter(TStream& stream) : stream_(stream) {}
  void Bytes(const void* data, std::size_t n) {
    // Strictly less, so this path never fills the block and used_ stays below 4096 between calls.
    // With 4090 bytes used, 5 more are copied here, while 6 go to the loop, which fills the block
    // and flushes it.
    if (n < sizeof buffer_ - used_) [[likely]] {
      std::memcpy(buffer_ + used_, data, n);
      used_ += n;
      return;
    }
    const auto* p = static_cast<const std::uint8_t*>(data);
    // Splits data across blocks: with 4090 bytes used, an 11-byte value puts 6 bytes in this block
    // and 5 in the next.
    while (n > 0) {
      const std::size_t take = std::min(n, sizeof buffer_ - used_);
      std::memcpy(buffer_ + used_, p, take);
      used_ += take;
      p += take;
      n -= take;
      if (used_ == sizeof buffer_) Flush();
    }
  }
  void Byte(std::uint8_t b) { Bytes(&b, 1); }
  void Tag(ValueTag tag) { Byte(TagByte(tag)); }
  // A partly filled block reaches the stream only through this call, so a caller must end with it.
  void Flush() {
    if (used_) stream_.Write(buffer_, used_);
    used_ = 0;
  }
  // A short string: length byte and at most 255 Windows-1250 bytes.
  void ShortString(const std::string& utf8) {
    std::string bytes = Utf8ToCp1250Lossy(utf8);
    // Cut after the conversion, because the limit counts Windows-1250 bytes; with one byte per
    // character the cut cannot split one.
    if (bytes.size() > 255) bytes.resize(255);
    Byte(static_cast<std::uint8_t>(bytes.size()));
    Bytes(bytes.data(), bytes.size());
  }
  void Integer(std::int32_t v) {
    // Takes the shortest form that holds the value: with its tag, 127 needs two bytes, 128 three
    // and 40000 five.
    if (v >= -128 && v <= 127) {
      Tag(ValueTag::Int8);
      Byte(static_cast<std::uint8_t>(v));
    } else if (v >= -32768 && v <= 32767) {
      Tag(ValueTag::Int16);
      // Unsigned, so the shift is well defined for negatives; low byte first: -300 becomes 0xFED4
      // and is written as D4 FE.
      const auto u = static_cast<std::uint16_t>(v);
      Byte(u & 0xFF);
      Byte(u >> 8);
    } else {
      Tag(ValueTag::Int32);
      const auto u = static_cast<std::uint32_t>(v);
      for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
    }
  }
  static constexpr std::size_t kPointBytes = 22;

  // The tag and the ten bytes of an extended value, as they go to the file.
  static void ExtendedValue(double v, std::uint8_t out[11]) {
    out[0] = TagByte(ValueTag::Extended);
    DoubleToExtended(v, out + 1);
  }
  void Extended(double v) {
    std::uint8_t value[11];
    ExtendedValue(v, value);
    Bytes(value, sizeof value);
  }
  // A point of a point set: x and y as extended values. Encoded straight
  // into the block where it fits; a point put together elsewhere and copied
  // costs more than the encoding.
  void Point(const TRealPoint& p) {
    // The same strict bound as in Bytes, which keeps a block from being left full: at 4073 bytes
    // used the point is encoded in place, at 4074 it goes through Bytes, which flushes.
    if (kPointBytes < sizeof buffer_ - used_) [[likely]] {
      ExtendedValue(p.x, buffer_ + used_);
      ExtendedValue(p.y, buffer_ + used_ + 11);
      used_ += kPointBytes;
      return;
    }
    std::uint8_t pair[kPointBytes];
    ExtendedValue(p.x, pair);
    ExtendedValue(p.y, pair + 11);
    Bytes(pair, sizeof pair);
  }

 private:
  TStream& stream_;
  std::uint8_t buffer_[4096];
  std::size_t used_ = 0;
};

// The ordinal of an ordinal value, as a declared default compares it.
std::int32_t Ordinal(const PropValue& v) {
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (const auto* set = std::get_if<FontStylesValue>(&v)) return set->bits;
  // Throws std::bad_variant_access for a real, string or reference, so only ordinal properties may
  // declare a stored default.
  return std::get<std::int32_t>(v);
}

bool Skipped(const PropInfo& info, const PropValue& v) {
  // Name is one property with written off: WriteElement puts it in the element's header instead.
  if (!info.set || !info.written) return true;
  if (info.storedDefault && Ordinal(v) == *info.storedDefault) return true;
  switch (info.kind) {
    case PropKind::Integer:
    case PropKind::Color:
      // A zero is dropped only where the table asks for it; any other integer property writes its
      // zero.
      return info.defaultZero && std::get<std::int32_t>(v) == 0;
    case PropKind::Real:
      return std::get<double>(v) == 0;
    case PropKind::String:
      return std::get<std::string>(v).empty();
    case PropKind::Reference:
      return std::get<TComponent*>(v) == nullptr;
    // Booleans, font styles and enumerations are left out only by a stored default, checked above.
    default:
      return false;
  }
}

void WriteValue(BlockWriter& w, const PropInfo& info, const PropValue& v) {
  switch (info.kind) {
    case PropKind::Integer:
      w.Integer(std::get<std::int32_t>(v));
      break;
    case PropKind::Color: {
      const TColor c = std::get<std::int32_t>(v);
      if (auto name = ColorToIdent(c)) {
        w.Tag(ValueTag::Ident);
        w.ShortString(*name);
      } else {
        w.Integer(c);
      }
      break;
    }
    case PropKind::Boolean:
      w.Tag(std::get<bool>(v) ? ValueTag::True : ValueTag::False);
      break;
    case PropKind::Real:
      w.Extended(std::get<double>(v));
      break;
    case PropKind::String:
      w.Tag(ValueTag::String);
      w.ShortString(std::get<std::string>(v));
      break;
    case PropKind::FontStyles: {
      w.Tag(ValueTag::Set);
      const std::uint8_t bits = std::get<FontStylesValue>(v).bits;
      // Bit i stands for kFontStyleNames[i]: bits 5 write fsBold and fsUnderline.
      for (int i = 0; i < 4; ++i)
        if (bits & (1u << i)) w.ShortString(kFontStyleNames[i]);
      w.Byte(0);  // the empty name that ends the set
      break;
    }
    case PropKind::Reference:
      w.Tag(ValueTag::Ident);
      // A reference is stored as the component's name. Null does not get this far, since Skipped
      // drops it.
      w.ShortString(std::get<TComponent*>(v)->Name());
      break;
    case PropKind::Enumeration: {
      const std::int32_t i = std::get<std::int32_t>(v);
      w.Tag(ValueTag::Ident);
      // An ordinal outside the enumeration is written as the first name, so the index stays within
      // enumNames.
      w.ShortString(i >= 0 && i < info.enumCount ? info.enumNames[i] : info.enumNames[0]);
      break;
    }
  }
}

void WriteProperties(BlockWriter& w, const TComponent& c, const PropTable& table) {
  for (const PropInfo& info : table) {
    const PropValue v = info.get(c);
    if (Skipped(info, v)) continue;
    w.ShortString(info.name);
    WriteValue(w, info, v);
  }
}

void WriteElement(BlockWriter& w, Telement& e) {
  e.SetState(csWriting);
  w.ShortString(e.ClassName());
  w.ShortString(e.Name());
  WriteProperties(w, e, e.Properties());
  if (auto* space = dynamic_cast<TProstor*>(&e)) {
    // The space's own properties: always written, always plain integers.
    w.ShortString("velikost");
    // One name is followed by several integers with no list tag around them, so their number and
    // order are part of the format: two here, three each for debelina and barva.
    w.Integer(space->Width());
    w.Integer(space->Height());
    w.ShortString("debelina");
    for (int i = 0; i < 3; ++i) w.Integer(space->LineWidth(i));
    w.ShortString("barva");
    for (int i = 0; i < 3; ++i) w.Integer(space->LineColor(i));
  }
  w.Tag(ValueTag::End);  // of the properties
  w.Tag(ValueTag::End);  // of the children: an element has none
  // The regression values and points come after both end tags, outside the property list, so a
  // reader has to know from the class name that they follow.
  if (auto* set = dynamic_cast<TTocke*>(&e)) {
    w.Extended(set->regresijaK());
    w.Extended(set->regresijaN());
    w.Tag(ValueTag::List);
    for (const TRealPoint& p : set->Points()) w.Point(p);
    w.Tag(ValueTag::End);
  }
  e.ClearState(csWriting);
}
}  // namespace

void SaveDocument(TSlika& picture, TStream& stream) {
  BlockWriter w(stream);
  w.Bytes("TPF0", 4);
  picture.SetState(csWriting);
  try {
    w.ShortString(picture.ClassName());
    w.ShortString(picture.Name());
    if (picture.Tag != 0) {
      w.ShortString("Tag");
      w.Integer(picture.Tag);
    }
    // Ends the picture's properties; the elements that follow are its children, closed by the
    // second end tag.
    w.Tag(ValueTag::End);
    for (int i = 0; i < picture.Count(); ++i) WriteElement(w, *picture.Element(i));
    w.Tag(ValueTag::End);
    // Inside the try, so that a failing last write also clears the states.
    w.Flush();
  } catch (...) {
    picture.ClearState(csWriting);
    // Which element failed is not recorded, so the state is cleared on all of them.
    for (int i = 0; i < picture.Count(); ++i) picture.Element(i)->ClearState(csWriting);
    throw;
  }
  picture.ClearState(csWriting);
}

std::vector<std::uint8_t> SaveDocumentBytes(TSlika& picture) {
  TMemoryStream stream;
  // Points make up almost all of a large document: with room for them the
  // buffer is allocated once instead of growing and copying as it fills.
  std::size_t points = 0;
  for (int i = 0; i < picture.Count(); ++i)
    if (const auto* set = dynamic_cast<const TTocke*>(picture.Element(i))) points += set->Points().size();
  // An estimate plus the exact 22 bytes per point: two elements with 100 points in all reserve
  // 1024 + 1024 + 2200 = 4248 bytes.
  stream.Reserve(1024 + 512 * static_cast<std::size_t>(picture.Count()) + 22 * points);
  SaveDocument(picture, stream);
  return stream.Release();
}

void SaveDocumentFile(TSlika& picture, const std::string& path) {
  WriteFileAtomically(path, [&](TStream& s) { SaveDocument(picture, s); });
}
