// Damaged documents: every fault is refused with the reader's message, and
// nothing crashes, hangs or runs out of memory.
#include <gtest/gtest.h>

#include <random>

#include "ForeignDocuments.h"
#include "TestSupport.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"
#include "support/DocBuilder.h"
#include "support/PieceStream.h"

namespace {
// Gives the outcome of a load as text: the message of the exception, or "(loaded)". Catching
// std::exception lets a library error such as std::bad_alloc show up as a message that matches no
// expected one.
std::string LoadError(const std::vector<std::uint8_t>& bytes) {
  try {
    LoadDocumentBytes(bytes);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(loaded)";
}

// The same from a stream that gives that many bytes per read, so that the
// reader's window is refilled everywhere, inside names and values too.
std::string StreamLoadError(const std::vector<std::uint8_t>& bytes, std::size_t piece) {
  try {
    PieceStream stream(bytes, piece);
    std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
    LoadDocument(stream, *picture);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(loaded)";
}

// A space and a coordinate system whose X axis record is left open for the
// test to fill.
DocBuilder WithAxisRecord() {
  // A record is a class name, an element name, properties closed by a zero byte, then child
  // records closed by another; hence End() twice after the space. The last record here has only
  // its two names, so a test adds its properties and then End() three times: for the property
  // list, the child list and the root's child list.
  DocBuilder b;
  b.Head().Space().End().End();
  b.Str("TKoordinatniS").Str("KoordinatniS").Str("X").Ident("KoordinatnaOs").End().End();
  b.Str("TKoordinatnaOs").Str("KoordinatnaOs");
  return b;
}
}  // namespace

TEST(DocumentFailures, EachFaultIsRefusedWithItsMessage) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string message;
  };
  std::vector<Row> rows;

  rows.push_back({"wrong signature", DocBuilder().Raw("TPF1").Str("TSlika").Str("").End().End().bytes,
                  "Invalid stream format"});
  rows.push_back({"ends inside the signature", DocBuilder().Raw("TP").bytes, "Stream read error"});
  rows.push_back({"ends inside a class name", DocBuilder().Head().Byte(8).Raw("TPro").bytes,
                  "Stream read error"});
  rows.push_back({"class not registered", DocBuilder().Head().Str("TKrog").Str("Krog").bytes,
                  "Class TKrog not found"});
  // Byte E8 is č in Windows-1250, and the message gives it in UTF-8 as C4 8D. A hex escape takes
  // in all the hex digits after it, so the letter that follows one here must not be a to f.
  rows.push_back({"class name in Windows-1250", DocBuilder().Head().Str("TKr\xE8g").Str("Krog").bytes,
                  "Class TKr\xC4\x8Dg not found"});
  // The expected message names the later class, which shows that TFUNKCIJA was taken as TFunkcija,
  // and that a longer name starting with a known one is no match.
  rows.push_back({"a known class in other letter case, then an unknown one",
                  DocBuilder().Head().Space().End().End().Str("TFUNKCIJA").Str("F").End().End()
                      .Str("TFunkcijaX").Str("G").bytes,
                  "Class TFunkcijaX not found"});
  // Space() names its element Prostor, so PROSTOR differs in letter case alone. The message keeps
  // the spelling of the later record.
  rows.push_back({"duplicate element name",
                  DocBuilder().Head().Space().End().End().Str("TFunkcija").Str("PROSTOR").bytes,
                  "A component named PROSTOR already exists"});
  rows.push_back({"an element's name cut off after one of its class",
                  DocBuilder().Head().Space().End().End().Str("TFunkcija").Str("F").End().End()
                      .Str("TFunkcija").Byte(5).Raw("G").bytes,
                  "Stream read error"});
  rows.push_back({"duplicate name of an element of a class met before",
                  DocBuilder().Head().Space().End().End().Str("TFunkcija").Str("F").End().End()
                      .Str("TFunkcija").Str("f").bytes,
                  "A component named f already exists"});
  rows.push_back({"invalid element name", DocBuilder().Head().Str("TProstor").Str("1x").bytes,
                  "''1x'' is not a valid component name"});
  rows.push_back({"property the class lacks",
                  DocBuilder().Head().Space().Str("polmer").Int8(5).End().End().End().bytes,
                  "Error reading Prostor.polmer: Property does not exist"});
  rows.push_back({"property name in Windows-1250",
                  DocBuilder().Head().Space().Str("polm\xE8r").Int8(5).End().End().End().bytes,
                  "Error reading Prostor.polm\xC4\x8Dr: Property does not exist"});
  for (const char* name : {"longNam", "longNameX", "l"})
    rows.push_back({"property named by a part of a name or more than it",
                    DocBuilder().Head().Space().Str(name).String("x").End().End().End().bytes,
                    std::string("Error reading Prostor.") + name + ": Property does not exist"});
  rows.push_back({"read-only property", WithAxisRecord().Str("velikost").Ext(1000).End().End().End().bytes,
                  "Error reading KoordinatnaOs.velikost: Property is read-only"});
  rows.push_back({"wrong tag for a real", WithAxisRecord().Str("Merilo").Int8(1).End().End().End().bytes,
                  "Error reading KoordinatnaOs.Merilo: Invalid property value"});
  rows.push_back({"identifier that names no colour",
                  DocBuilder().Head().Space().End().End().Str("TKoordinatniS").Str("K").Str("barva")
                      .Ident("clPink").End().End().End().bytes,
                  "Error reading K.barva: Invalid property value"});
  rows.push_back({"set member the type lacks",
                  DocBuilder().Head().Space().End().End().Str("TKoordinatniS").Str("K")
                      .Str("FontStyle").Tag(ValueTag::Set).Str("fsBold").Str("fsShadow").Str("").End().End().End().bytes,
                  "Error reading K.FontStyle: Invalid property value"});
  rows.push_back({"Boolean given as a number", WithAxisRecord().Str("obrnjena").Int8(1).End().End().End().bytes,
                  "Error reading KoordinatnaOs.obrnjena: Invalid property value"});
  rows.push_back({"value cut off by the end of the file",
                  DocBuilder().Head().Space().Str("vezlaVidna").bytes,
                  "Error reading Prostor.vezlaVidna: Stream read error"});
  rows.push_back({"stream property cut off", DocBuilder().Head().Str("TProstor").Str("Prostor")
                                                 .Str("velikost").Int16(1000).bytes,
                  "Error reading Prostor.velikost: Stream read error"});
  // The name Prostor belongs to an element, but one of a class the property can't hold. The
  // expected message names no element or property, unlike that of a bad value.
  rows.push_back({"reference of the wrong class",
                  WithAxisRecord().Str("StreamKS").Ident("Prostor").End().End().End().bytes,
                  "Invalid class typecast"});
  rows.push_back({"no space element",
                  DocBuilder().Head().Str("TFunkcija").Str("Funkcija").End().End().End().bytes,
                  "Nepravilen format datoteke"});
  rows.push_back({"a picture inside the picture", DocBuilder().Head().Str("TSlika").Str("S").bytes,
                  "Invalid class typecast"});
  // The two reals after the element's closing zeros are the point set's trailing values, and the
  // list after them holds its points. It has a pair and a half and no closing zero, so the reader
  // runs into the end of the data.
  rows.push_back({"point list that never ends",
                  DocBuilder().Head().Space().End().End().Str("TTocke").Str("T").End().End()
                      .Ext(0).Ext(0).Tag(ValueTag::List).Ext(1).Ext(2).Ext(3).bytes,
                  "Stream read error"});
  rows.push_back({"infinite real", [] {
                    // auto makes a copy here. The chain returns a reference to the temporary
                    // builder, which is gone after this statement, so auto& would dangle.
                    auto b = WithAxisRecord().Str("Merilo").Tag(ValueTag::Extended);
                    // Eight zero mantissa bytes, then FF 7F, which is 7FFF with the low byte
                    // first: sign clear and all exponent bits set, the pattern extended reals keep
                    // for infinities and NaNs.
                    for (int i = 0; i < 8; ++i) b.Byte(0);
                    return b.Byte(0xFF).Byte(0x7F).bytes;
                  }(),
                  "Error reading KoordinatnaOs.Merilo: Invalid property value"});

  for (const Row& r : rows) {
    EXPECT_EQ(LoadError(r.bytes), r.message) << r.name;
    for (std::size_t piece : {1, 3})
      EXPECT_EQ(StreamLoadError(r.bytes, piece), r.message) << r.name << ", " << piece << " bytes per read";
  }
}

TEST(DocumentFailures, UnknownPropertiesAreSkippedWhateverTheirValue) {
  // The value is skipped first (lists, binary data and sets included), so the
  // message is the one about the name, never a read past the value.
  struct Row {
    const char* name;
    DocBuilder value;
  } rows[] = {
      {"list", DocBuilder().Tag(ValueTag::List).Int8(1).Tag(ValueTag::List).Str("").End().Ext(2).End()},
      {"binary", DocBuilder().Tag(ValueTag::Binary).Byte(3).Byte(0).Byte(0).Byte(0).Raw("abc")},
      {"set", DocBuilder().Tag(ValueTag::Set).Str("fsBold").Str("x").Str("")},
      {"32-bit", DocBuilder().Tag(ValueTag::Int32).Raw("abcd")},
  };
  for (auto& r : rows) {
    DocBuilder b;
    b.Head().Space().Str("neznano");
    b.bytes.insert(b.bytes.end(), r.value.bytes.begin(), r.value.bytes.end());
    b.End().End().End();
    EXPECT_EQ(LoadError(b.bytes), "Error reading Prostor.neznano: Property does not exist") << r.name;
  }
}

TEST(DocumentFailures, HugeLengthsAndDeepListsEndWithAMessage) {
  DocBuilder huge;
  // A length of FFFFFFFF, 4294967295 bytes, with none after it. A reader that reserved the whole
  // length first could fail for lack of memory, and that message wouldn't match.
  huge.Head().Space().Str("x").Tag(ValueTag::Binary).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF);
  EXPECT_EQ(LoadError(huge.bytes), "Error reading Prostor.x: Stream read error");

  DocBuilder deep;
  deep.Head().Space().Str("x");
  // 200000 lists open and none closes. The expected message is the end of the data, so depth alone
  // must neither exhaust the stack nor be what stops the reader.
  for (int i = 0; i < 200000; ++i) deep.Tag(ValueTag::List);
  EXPECT_EQ(LoadError(deep.bytes), "Error reading Prostor.x: Stream read error");

  DocBuilder nested;
  nested.Head();
  // One End() closes just the property list, so each record lies inside the one before. The names
  // differ, which keeps the duplicate-name message out, and the refusal comes for the depth.
  for (int i = 0; i < 100000; ++i) nested.Str("TFunkcija").Str("F" + std::to_string(i)).End();
  EXPECT_EQ(LoadError(nested.bytes), "Invalid stream format");
}

TEST(DocumentFailures, ADocumentCutShortAnywhereIsAReadError) {
  MessageRecorder messages;
  for (const ForeignDocument& doc : kForeignDocuments) {
    const std::string name = std::string(doc.file) + ".vez";
    const auto full = ReadFixture(name);
    // n runs from an empty file up to one byte short of the whole. The last byte must thus be
    // needed: a fixture with bytes after its end would load at some cut and fail here.
    for (std::size_t n = 0; n < full.size(); ++n) {
      const std::vector<std::uint8_t> cut(full.begin(), full.begin() + n);
      const std::string error = LoadError(cut);
      // A search, since a cut inside a property's value puts the element and property before this
      // text.
      EXPECT_NE(error.find("Stream read error"), std::string::npos) << name << " cut at " << n << ": " << error;
    }
  }
}

TEST(DocumentFailures, RandomBytesAndRandomDamageNeverCrash) {
  MessageRecorder messages;
  // The seed is fixed and the standard lays down what mt19937 yields, so a failing round comes
  // back on a rerun.
  std::mt19937 random(12345);
  const auto base = ReadFixture("tocke_regresija.vez");
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> bytes = base;
    const int damage = 1 + static_cast<int>(random() % 4);
    for (int d = 0; d < damage; ++d) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    if (round % 3 == 0) {  // pure noise after the signature
      bytes.resize(4 + random() % 200);
      for (std::size_t i = 4; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(random());
    }
    // Only the program's own Exception counts as a refusal. Another type, such as std::bad_alloc,
    // leaves the loop and fails the test.
    try {
      auto picture = LoadDocumentBytes(bytes);
      // What loads must also draw and save, and what it saves must reopen
      // to the same bytes.
      TRecordingCanvas canvas;
      picture->PaintAll(canvas, true);
      const auto saved = SaveDocumentBytes(*picture);
      std::unique_ptr<TSlika> reopened;
      // Without its own handler, a failed reopening would reach the outer catch and be counted as
      // a refusal. The continue skips the comparison, for which reopened is still null.
      try {
        reopened = LoadDocumentBytes(saved);
      } catch (const Exception& e) {
        ADD_FAILURE() << "round " << round << ": the saved document does not reopen: " << e.what();
        continue;
      }
      EXPECT_EQ(SaveDocumentBytes(*reopened), saved) << "round " << round;
    } catch (const Exception&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(DocumentFailures, MillionsOfPointsLoad) {
  DocBuilder b;
  b.Head().Space().End().End();
  b.Str("TKoordinatniS").Str("K").Str("X").Ident("A").Str("Y").Ident("B").End().End();
  b.Str("TTocke").Str("T").Str("StreamKS").Ident("K").End().End().Ext(0).Ext(0).Tag(ValueTag::List);
  const int n = 2000000;
  // A point is two reals of 11 bytes each, a tag and ten bytes, so 22 bytes a point and 44 million
  // for all of them. Reserving at once avoids repeated copying as the vector grows.
  b.bytes.reserve(b.bytes.size() + 22u * n + 4);
  for (int i = 0; i < n; ++i) b.Ext(i).Ext(-i);
  b.End().End();
  auto picture = LoadDocumentBytes(b.bytes);
  auto* set = dynamic_cast<TTocke*>(picture->FindComponent("T"));
  ASSERT_TRUE(set);
  EXPECT_EQ(set->Count(), n);
  EXPECT_EQ(set->GetPoint(n - 1).y, -(n - 1.0));
}

namespace {
// An element whose one property fails the way a fault of the program would:
// with an exception that is none of the program's own.
class TFaulty : public Telement {
 public:
  using Telement::Telement;
  const char* ClassName() const override { return "TFaulty"; }
  const PropTable& Properties() const override {
    // Built once, on the first call, and kept for the run of the program, as the function returns
    // a reference to it. It is the common element properties plus okvara, whose getter gives 0 and
    // whose setter throws.
    static const PropTable table = [] {
      PropTable t = ElementProperties();
      t.push_back(MakeProp("okvara", PropKind::Integer, [](const TComponent&) -> PropValue { return 0; },
                   [](TComponent&, const PropValue&) { throw std::logic_error("a fault of the program"); }));
      return t;
    }();
    return table;
  }
};
}  // namespace

TEST(DocumentFailures, AFaultOfTheProgramIsNotReportedAsADamagedFile) {
  RegisterComponentClass("TFaulty", [](TComponent* owner) -> TComponent* { return new TFaulty(owner); });
  const auto doc = DocBuilder().Head().Space().End().End().Str("TFaulty").Str("F").Str("okvara").Int8(1)
                       .End().End().End();
  // LoadError would flatten both kinds of exception to text, so the load is called directly.
  // Handlers are tried in order: a fault wrapped in the reader's own type lands in the first.
  try {
    LoadDocumentBytes(doc.bytes);
    ADD_FAILURE() << "loaded";
  } catch (const Exception& e) {
    ADD_FAILURE() << "reported as the reader's own error: " << e.what();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "a fault of the program");
  }
}

TEST(DocumentFailures, RecordsNestThirtyTwoDeepAndNoDeeper) {
  // The space, then elements each inside the record before it: the space is
  // the first level.
  auto nested = [](int levels) {
    DocBuilder b;
    b.Head().Space().End();
    // Just the property list is closed here; the child list stays open for the next record. For 3
    // levels that gives the space, F2 and F3, then three zeros for their child lists and one for
    // the root's.
    for (int i = 2; i <= levels; ++i) b.Str("TFunkcija").Str("F" + std::to_string(i)).End();
    for (int i = 1; i <= levels; ++i) b.End();
    return b.End().bytes;
  };
  struct Row {
    int levels;
    const char* result;
  } rows[] = {{1, "(loaded)"}, {31, "(loaded)"}, {32, "(loaded)"}, {33, "Invalid stream format"}};
  for (const Row& r : rows) EXPECT_EQ(LoadError(nested(r.levels)), r.result) << r.levels;

  // Every element of the deepest document that loads is an element of the picture.
  auto picture = LoadDocumentBytes(nested(32));
  // The space and F2 to F32: nested records count as elements of the picture itself.
  EXPECT_EQ(picture->Count(), 32);
  EXPECT_EQ(SaveDocumentBytes(*LoadDocumentBytes(SaveDocumentBytes(*picture))), SaveDocumentBytes(*picture));
}
