#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>

#include "formula/Real48.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Colors.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "platform/StreamTags.h"
#include "platform/Text.h"

namespace {
// Records nested deeper than this are refused: a damaged file must not be
// able to exhaust the stack.
constexpr int kMaxNesting = 32;

[[noreturn]] void InvalidValue() { throw EReadError("Invalid property value"); }

std::uint32_t Uint32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

// Reads the document as the format goes, through a window of buffered bytes:
// from memory the window is the whole input, from a stream it is refilled in
// blocks, so that memory follows what the document holds and not what the
// input is (an endless input or a huge claimed length is never taken in
// whole). Running past the end is "Stream read error", never a read outside
// the buffer.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<std::uint8_t>& bytes)
      : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  explicit ByteReader(TStream& stream) : stream_(&stream), buffer_(kBlock) {
    at_ = end_ = buffer_.data();
  }

  // At least n bytes in the window, or the input ends early.
  void Need(std::size_t n) {
    if (n > Available() && !Fill(n)) throw EReadError("Stream read error");
  }
  std::uint8_t Byte() {
    Need(1);
    return *at_++;
  }
  std::uint8_t Peek() {
    Need(1);
    return *at_;
  }
  // Skips n bytes a window at a time: a long skip takes no memory.
  void Skip(std::size_t n) {
    while (n > Available()) {
      n -= Available();
      at_ = end_;
      Need(1);
    }
    at_ += n;
  }
  // n bytes in a row; valid until the next read.
  const std::uint8_t* Take(std::size_t n) {
    Need(n);
    const std::uint8_t* p = at_;
    at_ += n;
    return p;
  }
  // A short string, as the raw Windows-1250 bytes; valid until the next read.
  std::string_view RawString() {
    const std::size_t n = Byte();
    const std::uint8_t* p = Take(n);
    return std::string_view(reinterpret_cast<const char*>(p), n);
  }
  std::string String() { return Cp1250ToUtf8(RawString()); }
  // A short string's raw bytes that stay readable through Held() while
  // reading goes on, until the next HoldString: the window keeps them where
  // they are, and only a refill of the window copies them aside.
  void HoldString() {
    const std::string_view s = RawString();
    held_ = s.data();
    heldSize_ = s.size();
  }
  std::string_view Held() const { return std::string_view(held_, heldSize_); }
  ValueTag Tag() { return static_cast<ValueTag>(Byte()); }
  // True when the next byte ends a list (of properties, children or values).
  bool AtEnd() { return Peek() == TagByte(ValueTag::End); }

  std::int32_t IntegerPayload(ValueTag tag) {
    switch (tag) {
      case ValueTag::Int8:
        return static_cast<std::int8_t>(Byte());
      case ValueTag::Int16: {
        const std::uint8_t* p = Take(2);
        return static_cast<std::int16_t>(p[0] | (p[1] << 8));
      }
      case ValueTag::Int32:
        return static_cast<std::int32_t>(Uint32(Take(4)));
      default:
        InvalidValue();
    }
  }
  std::int32_t Integer() { return IntegerPayload(Tag()); }
  double ExtendedPayload() {
    const auto v = ExtendedToDouble(Take(10));
    if (!v) InvalidValue();
    return *v;
  }
  // The payload of an extended value rounded once to a 6-byte real; a finite
  // value beyond that range overflows, as storing it in the field would.
  double Extended48Payload() {
    const std::uint8_t* p = Take(10);
    double v;
    if (ExtendedToReal48(p, v)) return v;
    if (ExtendedToDouble(p)) throw EOverflow();
    InvalidValue();
  }
  double Extended48OrDoublePayload() {
    const std::uint8_t* p = Take(10);
    double v;
    if (ExtendedToReal48(p, v)) return v;
    if (const auto d = ExtendedToDouble(p)) return *d;
    InvalidValue();
  }
  // A point as the program writes it, two extended values in a row, read in
  // one step; false, with nothing read, for any other form.
  bool ExtendedPair48(double& x, double& y) {
    constexpr std::uint8_t kTag = TagByte(ValueTag::Extended);
    if (Available() < 22 && !Fill(22)) return false;
    const std::uint8_t* p = at_;
    if (p[0] != kTag || p[11] != kTag) return false;
    if (!ExtendedToReal48(p + 1, x) || !ExtendedToReal48(p + 12, y)) return false;
    at_ += 22;
    return true;
  }
  // How many points in the form ExtendedPair48 reads follow in a row in the
  // window; a list's room is taken from it (the whole list when the input
  // is in memory).
  std::size_t PairsAhead() const {
    constexpr std::uint8_t kTag = TagByte(ValueTag::Extended);
    std::size_t n = 0;
    for (const std::uint8_t* p = at_; end_ - p >= 22 && p[0] == kTag && p[11] == kTag; p += 22) ++n;
    return n;
  }
  // A real: an extended value, or an integer written in its place.
  double Float() {
    const ValueTag tag = Tag();
    if (tag == ValueTag::Extended) return ExtendedPayload();
    return IntegerPayload(tag);
  }
  // The same for a 6-byte real.
  double Float48() {
    const ValueTag tag = Tag();
    if (tag == ValueTag::Extended) return Extended48Payload();
    return IntegerPayload(tag);
  }

  // Skips one value of any kind; lists may nest, without recursion.
  void SkipValue() {
    int depth = 0;
    do {
      switch (Tag()) {
        case ValueTag::End:
          if (depth > 0) --depth;
          break;
        case ValueTag::List: ++depth; break;
        case ValueTag::Int8: Skip(1); break;
        case ValueTag::Int16: Skip(2); break;
        case ValueTag::Int32: Skip(4); break;
        case ValueTag::Extended: Skip(10); break;
        case ValueTag::String:
        case ValueTag::Ident: Skip(Byte()); break;
        case ValueTag::False:
        case ValueTag::True: break;
        case ValueTag::Binary: Skip(Uint32(Take(4))); break;
        case ValueTag::Set:
          while (const std::size_t n = Byte()) Skip(n);
          break;
        default:
          InvalidValue();
      }
    } while (depth > 0);
  }

 private:
  // Bytes read from a stream at a time; more than any single value needs.
  static constexpr std::size_t kBlock = 65536;

  std::size_t Available() const { return static_cast<std::size_t>(end_ - at_); }

  // Reads from the stream until the window holds n bytes (n <= kBlock);
  // false when the input ends first.
  bool Fill(std::size_t n) {
    if (!stream_) return false;
    if (held_ && held_ != heldCopy_.data()) {
      heldCopy_.assign(held_, heldSize_);
      held_ = heldCopy_.data();
    }
    const std::size_t kept = Available();
    std::memmove(buffer_.data(), at_, kept);
    at_ = buffer_.data();
    end_ = at_ + kept;
    while (Available() < n) {
      const std::size_t got = stream_->Read(const_cast<std::uint8_t*>(end_), kBlock - Available());
      if (got == 0) return false;
      end_ += got;
    }
    return true;
  }

  const std::uint8_t* at_;
  const std::uint8_t* end_;
  TStream* stream_ = nullptr;
  std::vector<std::uint8_t> buffer_;
  const char* held_ = nullptr;
  std::size_t heldSize_ = 0;
  std::string heldCopy_;
};

struct PendingReference {
  TComponent* instance;
  const PropInfo* info;
  std::string name;
  // The instance's place among the elements in the order they were made.
  std::size_t made;
};

// The root's own properties. The picture keeps no name of its own: the name
// in the root's record head is ignored, and so is a Name property, which
// would otherwise change the picture's name and the next save's head.
const PropTable& RootProperties() {
  static const PropTable table = [] {
    PropTable t = ComponentProperties();
    for (PropInfo& p : t)
      if (SameTextAscii(p.name, "Name")) p.set = [](TComponent&, const PropValue&) {};
    return t;
  }();
  return table;
}

class DocumentReader {
 public:
  template <typename Input>
  DocumentReader(Input& input, TSlika& picture) : in_(input), picture_(picture) {}

  void Read() {
    const std::uint8_t* signature = in_.Take(4);
    if (std::memcmp(signature, "TPF0", 4) != 0) throw EReadError("Invalid stream format");
    in_.RawString();  // the root's class and name: the given picture is used
    in_.RawString();
    picture_.SetState(csLoading | csReading);
    ReadProperties(picture_, RootProperties());
    ReadChildren(1);
    ResolveReferences();
    picture_.ClearState(csReading);
    picture_.Loaded();
    for (Telement* e : read_) e->Loaded();
  }

 private:
  // One element record at the given nesting level (the root's children are
  // at level 1); elements nested in it belong to the picture as well.
  void ReadElement(int depth) {
    if (depth > kMaxNesting) throw EReadError("Invalid stream format");
    TClass& kind = ClassOf(in_.RawString());
    Telement* element;
    std::string name;
    if (kind.makesElements) {
      // A class that has made an element already: the name comes first, so
      // that its place in the picture's name index, far in a large picture,
      // is on its way while the element is made.
      name = in_.String();
      picture_.PrefetchName(name);
      element = CreateElement(kind);
    } else {
      element = CreateElement(kind);
      name = in_.String();
    }
    made_.push_back(element);
    element->SetState(csLoading);
    element->SetName(name);
    element->SetState(csReading);
    ReadProperties(*element, element->Properties());
    ReadChildren(depth + 1);
    if (kind.pointSets) ReadPoints(static_cast<TTocke&>(*element));
    element->ClearState(csReading);
    read_.push_back(element);
  }

  // A property list up to and with its end byte.
  void ReadProperties(TComponent& instance, const PropTable& table) {
    while (!in_.AtEnd()) ReadProperty(instance, table);
    in_.Byte();
  }

  // A child list up to and with its end byte.
  void ReadChildren(int depth) {
    while (!in_.AtEnd()) ReadElement(depth);
    in_.Byte();
  }

  // A registered class, by the bytes of its name as they stand in the file.
  // The few classes of a document come again and again: each is looked up
  // in the registry once.
  // A class makes instances of one type: what it makes is known from the
  // first one, and not asked of each.
  struct TClass {
    std::string rawName;
    ComponentFactory factory;
    bool makesElements;  // known once it has made one
    bool pointSets;      // its elements are point sets, with points after their record
  };
  TClass& ClassOf(std::string_view rawName) {
    auto known = std::find_if(classes_.begin(), classes_.end(), [&](const TClass& c) { return c.rawName == rawName; });
    if (known != classes_.end()) return *known;
    const std::string className = Cp1250ToUtf8(rawName);
    ComponentFactory factory = FindComponentClass(className);
    if (!factory) throw EClassNotFound(FormatMessage("Class %s not found", className));
    return classes_.emplace_back(TClass{std::string(rawName), factory, false, false});
  }

  // An instance of the class, owned by the picture.
  Telement* CreateElement(TClass& kind) {
    TComponent* made = kind.factory(&picture_);
    if (kind.makesElements) return static_cast<Telement*>(made);
    auto* element = dynamic_cast<Telement*>(made);
    if (!element) {
      // Only elements may stand in a picture (a nested picture, for one).
      delete made;
      throw EInvalidCast("Invalid class typecast");
    }
    kind.makesElements = true;
    kind.pointSets = dynamic_cast<TTocke*>(element) != nullptr;
    return element;
  }

  // The trailing data of a point set: K and N, then the points in pairs.
  void ReadPoints(TTocke& set) {
    const double k = in_.Float();
    const double n = in_.Float();
    if (in_.Tag() != ValueTag::List) InvalidValue();
    std::vector<TRealPoint> points;
    points.reserve(in_.PairsAhead());
    while (!in_.AtEnd()) {
      // Decoded straight into the list: a point put together on the stack
      // and copied costs more than the decoding.
      TRealPoint& p = points.emplace_back();
      if (!in_.ExtendedPair48(p.x, p.y)) {
        p.x = in_.Float48();
        p.y = in_.Float48();
      }
    }
    in_.Byte();
    set.SetRegressionValues(k, n);
    set.AdoptPoints(std::move(points));  // each coordinate came through Float48
  }

  // A reference is looked for first where references mostly lead: to the
  // component the same property named last (the coordinate system of every
  // graph), then to the elements made just before and just after the
  // referrer (a point set and its line). Only the rest go to the picture's
  // index, whose lookups are spread over memory in a large picture.
  void ResolveReferences() {
    struct Last {
      const PropInfo* info;
      const std::string* name;
      TComponent* target;
    };
    std::vector<Last> last;
    for (const PendingReference& r : references_) {
      auto it = std::find_if(last.begin(), last.end(), [&](const Last& l) { return l.info == r.info; });
      if (it == last.end()) it = last.insert(last.end(), Last{r.info, nullptr, nullptr});
      if (!it->name || *it->name != r.name) {
        it->target = FindReferenced(r);
        it->name = &r.name;
      }
      r.info->set(*r.instance, PropValue(it->target));
    }
  }

  // What the picture's FindComponent gives for the reference's name. Names
  // are unique in the picture, letter case ignored, so an element of it that
  // bears the name is the one the index holds.
  TComponent* FindReferenced(const PendingReference& r) const {
    if (r.name.empty()) return nullptr;
    for (const std::size_t i : {r.made - 1, r.made + 1})
      if (i < made_.size() && SameTextAscii(made_[i]->Name(), r.name)) return made_[i];
    return picture_.FindComponent(r.name);
  }

  // One property: its name, then its value through the property's setter.
  // The program's own errors inside are reported with the component and the
  // property; anything else is a fault of the program and passes unchanged.
  void ReadProperty(TComponent& instance, const PropTable& table) {
    // The name's bytes as they stand: a property's name is ASCII, so only
    // the same bytes in some letter case can name it, and the name is
    // converted only for a message.
    in_.HoldString();
    try {
      const PropInfo* info = FindProperty(table, in_.Held());
      if (!info) {
        if (auto* space = dynamic_cast<TProstor*>(&instance); space && ReadSpaceProperty(*space, in_.Held()))
          return;
        in_.SkipValue();
        throw EReadError("Property does not exist");
      }
      if (!info->set) throw EReadError("Property is read-only");
      // A reference is only remembered here: it is assigned once every
      // element exists.
      if (info->kind == PropKind::Reference)
        references_.push_back({&instance, info, ReadReferenceName(in_.Tag()), made_.size() - 1});
      else
        info->set(instance, ReadValue(*info));
    } catch (const Exception& e) {
      const std::string owner = instance.Name().empty() ? instance.ClassName() : instance.Name();
      throw EReadError(FormatMessage("Error reading %s.%s: %s", owner, Cp1250ToUtf8(in_.Held()), e.what()));
    }
  }

  // The properties of a record mostly come in the order of their table: the
  // search starts after the one found last in the same table, and passes
  // over names of another length without looking at their letters.
  const PropInfo* FindProperty(const PropTable& table, std::string_view name) {
    if (!lastTable_ || lastTable_->table != &table) {
      lastTable_ = nullptr;
      for (TTableNames& t : tables_)
        if (t.table == &table) lastTable_ = &t;
      if (!lastTable_) {
        TTableNames& t = tables_.emplace_back();
        t.table = &table;
        for (const PropInfo& p : table) t.names.emplace_back(p.name);
        lastTable_ = &t;
      }
    }
    TTableNames& t = *lastTable_;
    const std::size_t n = t.names.size();
    for (std::size_t k = 0, i = t.next; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
      if (t.names[i].size() == name.size() && (SameBytes(t.names[i], name) || SameTextAscii(t.names[i], name))) {
        t.next = i + 1 == n ? 0 : i + 1;
        return &table[i];
      }
    }
    return nullptr;
  }

  // Equal bytes, compared in place: names are short, and a call to compare
  // them costs more than the comparison.
  static bool SameBytes(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  // The space's own properties: plain integers after the name, no list tags.
  // The name is looked at before anything is read.
  bool ReadSpaceProperty(TProstor& space, std::string_view name) {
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

  // The value of a property other than a reference, read by its kind.
  PropValue ReadValue(const PropInfo& info) {
    const ValueTag tag = in_.Tag();
    switch (info.kind) {
      case PropKind::Integer: return ReadInteger(tag, info);
      case PropKind::Color: return ReadColor(tag);
      case PropKind::Boolean: return ReadBoolean(tag);
      case PropKind::Real: return ReadReal(tag, info);
      case PropKind::String: return ReadString(tag);
      case PropKind::FontStyles: return ReadFontStyles(tag);
      case PropKind::Enumeration: return ReadEnumeration(tag, info);
      case PropKind::Reference: break;
    }
    InvalidValue();
  }

  PropValue ReadInteger(ValueTag tag, const PropInfo& info) {
    std::int32_t v = in_.IntegerPayload(tag);
    if (info.bits16) v = static_cast<std::int16_t>(v);
    return v;
  }

  // An integer, or the name of one of the named colours.
  PropValue ReadColor(ValueTag tag) {
    if (tag != ValueTag::Ident) return in_.IntegerPayload(tag);
    const auto c = IdentToColor(in_.String());
    if (!c) InvalidValue();
    return std::int32_t(*c);
  }

  // The tags False and True, or an identifier naming either.
  PropValue ReadBoolean(ValueTag tag) {
    if (tag == ValueTag::False || tag == ValueTag::True) return tag == ValueTag::True;
    if (tag != ValueTag::Ident) InvalidValue();
    const std::string id = in_.String();
    if (SameTextAscii(id, "False")) return false;
    if (SameTextAscii(id, "True")) return true;
    InvalidValue();
  }

  // Only an extended value, rounded once to the field's width.
  // A value beyond the 6-byte range goes to the setter as the nearest
  // double: the setter decides whether it refuses it.
  PropValue ReadReal(ValueTag tag, const PropInfo& info) {
    if (tag != ValueTag::Extended) InvalidValue();
    return info.real48 ? in_.Extended48OrDoublePayload() : in_.ExtendedPayload();
  }

  PropValue ReadString(ValueTag tag) {
    if (tag != ValueTag::String) InvalidValue();
    return in_.String();
  }

  // The name of one of the enumeration's values, in any letter case.
  PropValue ReadEnumeration(ValueTag tag, const PropInfo& info) {
    if (tag != ValueTag::Ident) InvalidValue();
    const std::string id = in_.String();
    for (int i = 0; i < info.enumCount; ++i)
      if (SameTextAscii(id, info.enumNames[i])) return std::int32_t(i);
    InvalidValue();
  }

  // The member names of the font style set, in any order and letter case.
  PropValue ReadFontStyles(ValueTag tag) {
    if (tag != ValueTag::Set) InvalidValue();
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
    return FontStylesValue{bits};
  }

  // The name of an element; the tags False and True stand for those names.
  std::string ReadReferenceName(ValueTag tag) {
    if (tag == ValueTag::Ident) return in_.String();
    if (tag == ValueTag::False) return "False";
    if (tag == ValueTag::True) return "True";
    InvalidValue();
  }

  ByteReader in_;
  TSlika& picture_;
  std::vector<PendingReference> references_;
  // The elements in the order they were made (a record's elements after it)
  // and in the order their records ended (a record's elements before it).
  std::vector<Telement*> made_;
  std::vector<Telement*> read_;
  // The classes met so far; a deque, so that each stays where it is.
  std::deque<TClass> classes_;
  // The names of each table met so far, and where the search of a name
  // starts in it. A deque: an entry stays where it is as others come.
  struct TTableNames {
    const PropTable* table = nullptr;
    std::vector<std::string_view> names;
    std::size_t next = 0;
  };
  std::deque<TTableNames> tables_;
  TTableNames* lastTable_ = nullptr;
};

}  // namespace

void LoadDocument(TStream& stream, TSlika& picture) {
  RegisterElementClasses();
  DocumentReader(stream, picture).Read();
}

namespace {
// Room in a new picture for as many elements as a document of that size can
// hold at the size a function's record has at least: a large document then
// fills its list and name index without growing them (growing the index
// visits every name again, all over memory). Bounded, so that a document of
// points alone does not take room for elements it does not have.
void ReserveForDocument(TSlika& picture, std::uintmax_t bytes) {
  constexpr std::uintmax_t kBytesPerElement = 128, kMostElements = 1 << 20;
  picture.ReserveComponents(static_cast<std::size_t>(std::min(bytes / kBytesPerElement, kMostElements)));
}
}  // namespace

std::unique_ptr<TSlika> LoadDocumentBytes(const std::vector<std::uint8_t>& bytes) {
  RegisterElementClasses();
  std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
  ReserveForDocument(*picture, bytes.size());
  DocumentReader(bytes, *picture).Read();
  return picture;
}

std::unique_ptr<TSlika> LoadDocumentFile(const std::string& path) {
  TFileReadStream file(path);
  std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error) ReserveForDocument(*picture, size);
  LoadDocument(file, *picture);
  return picture;
}
