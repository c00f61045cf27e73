#include <cstring>

#include "formula/Real48.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Colors.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "platform/Text.h"

namespace {
// Records nested deeper than this are refused: a damaged file must not be
// able to exhaust the stack.
constexpr int kMaxNesting = 32;

[[noreturn]] void InvalidValue() { throw EReadError("Invalid property value"); }

// Reads the stream's bytes with a bounds check at every step: running past
// the end is "Stream read error", never a read outside the buffer.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<std::uint8_t>& bytes) : data_(bytes) {}

  void Need(std::size_t n) const {
    if (n > data_.size() - pos_) throw EReadError("Stream read error");
  }
  std::uint8_t Byte() {
    Need(1);
    return data_[pos_++];
  }
  std::uint8_t Peek() const {
    Need(1);
    return data_[pos_];
  }
  void Skip(std::size_t n) {
    Need(n);
    pos_ += n;
  }
  const std::uint8_t* Take(std::size_t n) {
    Need(n);
    const std::uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
  }
  // A short string, as the raw Windows-1250 bytes.
  std::string RawString() {
    const std::size_t n = Byte();
    const std::uint8_t* p = Take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
  }
  std::string String() { return Cp1250ToUtf8(RawString()); }
  std::int32_t IntegerPayload(std::uint8_t tag) {
    switch (tag) {
      case 2:
        return static_cast<std::int8_t>(Byte());
      case 3: {
        const std::uint8_t* p = Take(2);
        return static_cast<std::int16_t>(p[0] | (p[1] << 8));
      }
      case 4: {
        const std::uint8_t* p = Take(4);
        return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                         (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
      }
      default:
        InvalidValue();
    }
  }
  std::int32_t Integer() { return IntegerPayload(Byte()); }
  double ExtendedPayload() {
    const auto v = ExtendedToDouble(Take(10));
    if (!v) InvalidValue();
    return *v;
  }
  // A real: an extended value, or an integer written in its place.
  double Float() {
    const std::uint8_t tag = Byte();
    if (tag == 5) return ExtendedPayload();
    return IntegerPayload(tag);
  }

  // Skips one value of any kind; lists may nest, without recursion.
  void SkipValue() {
    int depth = 0;
    do {
      const std::uint8_t tag = Byte();
      switch (tag) {
        case 0:
          if (depth > 0) --depth;
          break;
        case 1:
          ++depth;
          break;
        case 2: Skip(1); break;
        case 3: Skip(2); break;
        case 4: Skip(4); break;
        case 5: Skip(10); break;
        case 6:
        case 7: Skip(Byte()); break;
        case 8:
        case 9: break;
        case 10: {
          const std::uint8_t* p = Take(4);
          const std::uint32_t n = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                  (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
          Skip(n);
          break;
        }
        case 11:
          while (true) {
            const std::size_t n = Byte();
            if (n == 0) break;
            Skip(n);
          }
          break;
        default:
          InvalidValue();
      }
    } while (depth > 0);
  }

 private:
  const std::vector<std::uint8_t>& data_;
  std::size_t pos_ = 0;
};

struct PendingReference {
  TComponent* instance;
  const PropInfo* info;
  std::string name;
};


class DocumentReader {
 public:
  DocumentReader(const std::vector<std::uint8_t>& bytes, TSlika& picture)
      : in_(bytes), picture_(picture) {}

  void Read() {
    const std::uint8_t* signature = in_.Take(4);
    if (std::memcmp(signature, "TPF0", 4) != 0) throw EReadError("Invalid stream format");
    in_.RawString();  // the root's class and name: the given picture is used
    in_.RawString();
    picture_.SetState(csLoading | csReading);
    while (in_.Peek() != 0) ReadProperty(picture_, ComponentProperties());
    in_.Byte();
    while (in_.Peek() != 0) ReadElement(1);
    in_.Byte();
    for (const PendingReference& r : references_)
      r.info->set(*r.instance, PropValue(picture_.FindComponent(r.name)));
    picture_.ClearState(csReading);
    picture_.Loaded();
    for (Telement* e : read_) e->Loaded();
  }

 private:
  void ReadElement(int depth) {
    if (depth > kMaxNesting) throw EReadError("Invalid stream format");
    const std::string className = in_.String();
    ComponentFactory factory = FindComponentClass(className);
    if (!factory) throw EClassNotFound(FormatMessage("Class %s not found", className));
    TComponent* made = factory(&picture_);
    auto* element = dynamic_cast<Telement*>(made);
    if (!element) {
      // Only elements may stand in a picture (a nested picture, for one).
      delete made;
      throw EInvalidCast("Invalid class typecast");
    }
    element->SetState(csLoading);
    element->SetName(in_.String());
    element->SetState(csReading);
    while (in_.Peek() != 0) ReadProperty(*element, element->Properties());
    in_.Byte();
    while (in_.Peek() != 0) ReadElement(depth + 1);
    in_.Byte();
    if (auto* set = dynamic_cast<TTocke*>(element)) ReadPoints(*set);
    element->ClearState(csReading);
    read_.push_back(element);
  }

  void ReadPoints(TTocke& set) {
    const double k = in_.Float();
    const double n = in_.Float();
    if (in_.Byte() != 1) InvalidValue();
    std::vector<TRealPoint> points;
    while (in_.Peek() != 0) {
      const double x = in_.Float();
      const double y = in_.Float();
      points.push_back({x, y});
    }
    in_.Byte();
    set.SetRegressionValues(k, n);
    set.ReplacePoints(std::move(points));
  }

  void ReadProperty(TComponent& instance, const PropTable& table) {
    const std::string name = in_.String();
    try {
      const PropInfo* info = nullptr;
      for (const PropInfo& p : table)
        if (SameTextAscii(p.name, name)) {
          info = &p;
          break;
        }
      if (!info) {
        if (auto* space = dynamic_cast<TProstor*>(&instance); space && ReadSpaceProperty(*space, name))
          return;
        in_.SkipValue();
        throw EReadError("Property does not exist");
      }
      if (!info->set) throw EReadError("Property is read-only");
      ReadValue(instance, *info);
    } catch (const std::exception& e) {
      const std::string owner = instance.Name().empty() ? instance.ClassName() : instance.Name();
      throw EReadError(FormatMessage("Error reading %s.%s: %s", owner, name, e.what()));
    }
  }

  bool ReadSpaceProperty(TProstor& space, const std::string& name) {
    if (SameTextAscii(name, "velikost")) {
      const int w = in_.Integer();
      const int h = in_.Integer();
      space.StoreSize(w, h);
    } else if (SameTextAscii(name, "debelina")) {
      for (int i = 0; i < 3; ++i) space.StoreLineWidth(i, in_.Integer());
    } else if (SameTextAscii(name, "barva")) {
      for (int i = 0; i < 3; ++i) space.StoreLineColor(i, in_.Integer());
    } else {
      return false;
    }
    return true;
  }

  void ReadValue(TComponent& instance, const PropInfo& info) {
    const std::uint8_t tag = in_.Byte();
    switch (info.kind) {
      case PropKind::Integer: {
        std::int32_t v = in_.IntegerPayload(tag);
        if (info.bits16) v = static_cast<std::int16_t>(v);
        info.set(instance, PropValue(v));
        return;
      }
      case PropKind::Color: {
        if (tag == 7) {
          const auto c = IdentToColor(in_.String());
          if (!c) InvalidValue();
          info.set(instance, PropValue(std::int32_t(*c)));
        } else {
          info.set(instance, PropValue(in_.IntegerPayload(tag)));
        }
        return;
      }
      case PropKind::Boolean: {
        bool v;
        if (tag == 8 || tag == 9) {
          v = tag == 9;
        } else if (tag == 7) {
          const std::string id = in_.String();
          if (SameTextAscii(id, "False"))
            v = false;
          else if (SameTextAscii(id, "True"))
            v = true;
          else
            InvalidValue();
        } else {
          InvalidValue();
        }
        info.set(instance, PropValue(v));
        return;
      }
      case PropKind::Real:
        if (tag != 5) InvalidValue();
        info.set(instance, PropValue(in_.ExtendedPayload()));
        return;
      case PropKind::String:
        if (tag != 6) InvalidValue();
        info.set(instance, PropValue(in_.String()));
        return;
      case PropKind::FontStyles: {
        if (tag != 11) InvalidValue();
        std::uint8_t bits = 0;
        while (true) {
          const std::string member = in_.String();
          if (member.empty()) break;
          int found = -1;
          for (int i = 0; i < 4; ++i)
            if (SameTextAscii(member, kFontStyleNames[i])) found = i;
          if (found < 0) InvalidValue();
          bits |= static_cast<std::uint8_t>(1u << found);
        }
        info.set(instance, PropValue(FontStylesValue{bits}));
        return;
      }
      case PropKind::Reference: {
        std::string target;
        if (tag == 7)
          target = in_.String();
        else if (tag == 8)
          target = "False";
        else if (tag == 9)
          target = "True";
        else
          InvalidValue();
        references_.push_back({&instance, &info, target});
        return;
      }
    }
  }

  ByteReader in_;
  TSlika& picture_;
  std::vector<PendingReference> references_;
  std::vector<Telement*> read_;
};

std::vector<std::uint8_t> ReadAll(TStream& stream) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[65536];
  std::size_t n;
  while ((n = stream.Read(block, sizeof block)) > 0) bytes.insert(bytes.end(), block, block + n);
  return bytes;
}
}  // namespace

void LoadDocument(TStream& stream, TSlika& picture) {
  const std::vector<std::uint8_t> bytes = ReadAll(stream);
  RegisterElementClasses();
  DocumentReader(bytes, picture).Read();
}

std::unique_ptr<TSlika> LoadDocumentBytes(const std::vector<std::uint8_t>& bytes) {
  RegisterElementClasses();
  std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
  DocumentReader(bytes, *picture).Read();
  return picture;
}

std::unique_ptr<TSlika> LoadDocumentFile(const std::string& path) {
  return LoadDocumentBytes(ReadWholeFile(path));
}
