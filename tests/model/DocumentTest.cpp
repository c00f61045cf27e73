// Writing and reading documents: the known bytes of a new picture, what
// re-saves byte for byte, the writer's rules, streams, blocks and files.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "model/Document.h"
#include "model/Elementi.h"
#include "ForeignDocuments.h"
#include "TestSupport.h"
#include "platform/Exceptions.h"
#include "platform/StreamTags.h"
#include "support/DocBuilder.h"
#include "support/PieceStream.h"
#include "support/TempDir.h"

// Checks the document format from both sides: pictures are built in memory, saved to bytes, loaded
// again and compared, mainly by whether a second save gives the same bytes. Fixtures pin down the
// exact bytes, so a change that reader and writer share still shows up. RichPicture supplies one
// picture with many kinds of value, and the writer tests search its saved bytes for particular
// encodings. The stream tests replace the file with small TStream classes that limit reads, record
// writes or fail, to show that the result does not depend on how the bytes travel.
TEST(Document, ANewPictureWithOneCoordinateSystemSavesItsKnownBytes) {
  TSlika picture(nullptr, nullptr);
  TKoordinatniS::Create(&picture, {300, 400});
  const auto bytes = SaveDocumentBytes(picture);
  EXPECT_EQ(bytes.size(), 675u);
  EXPECT_EQ(bytes, ReadFixture("example675.vez"));
}

class ForeignDocumentBytes : public testing::TestWithParam<ForeignDocument> {};

TEST_P(ForeignDocumentBytes, LoadAndSaveBackToTheSameBytes) {
  MessageRecorder messages;
  const auto original = ReadFixture(std::string(GetParam().file) + ".vez");
  // An empty original stops the case here, so a fixture that yields no bytes is reported as such
  // and not as a load error.
  ASSERT_FALSE(original.empty());
  auto picture = LoadDocumentBytes(original);
  EXPECT_EQ(SaveDocumentBytes(*picture), original);
  EXPECT_TRUE(messages.messages.empty());
}

// The holds text becomes the case name, and gtest accepts only letters, digits and underscores
// there, without duplicates. A new entry in kForeignDocuments has to keep to that.
INSTANTIATE_TEST_SUITE_P(Documents, ForeignDocumentBytes, testing::ValuesIn(kForeignDocuments),
                         ForeignDocumentName);

namespace {
// A picture that uses every element class and every kind of value.
std::unique_ptr<TSlika> RichPicture() {
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  picture->Tag = 7;
  TProstor* space = picture->Prostor();
  space->SetSize(1500, 2100);
  space->SetVezlaVidna(true);
  space->SetLineWidth(2, 200);
  space->SetLineColor(0, 0xC0C0C0);
  space->SetLineColor(1, 0x123456);

  auto* ks = TKoordinatniS::Create(picture.get(), {0, 400});  // X axis Odmik 0: left out
  ks->SetBarva(0x123456);                                       // an unnamed colour
  ks->SetFontStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
  ks->SetFontName("Šumnik Čž");
  ks->SetFontSize(200);
  ks->SetProzorne(false);
  ks->Y()->SetObrnjena(true);
  ks->Y()->SetMerilo(0.02);
  ks->X()->SetOznake(false);

  auto* ks2 = TKoordinatniS::Create(picture.get(), {600, 300});
  ks2->SetBarva(clRed);
  ks2->X()->SetObrnjena(true);
  ks2->SetLongName("Drugi sistem č");

  auto* f = TFunkcija::Create(picture.get(), ks);
  f->SetFunkcija("sin(x)/x");
  f->SetDoRoba(false);
  f->SetXMax(6);
  f->SetXMin(-2.25);
  f->SetTockNaCm(25);
  f->SetBarva(clBlue);
  TFunkcija::Create(picture.get(), ks2);  // empty formula: no "funkcija" property

  auto* set = TTocke::Create(picture.get(), ks);
  set->SetDrawRegresija(true);
  set->SetPoint(0, {0, 1});
  set->SetPoint(1, {1, 3});
  set->SetPoint(2, {2, 5.5});
  set->SetBarva(clGreen);
  set->SetDebelina(2);
  TTocke::Create(picture.get(), ks2);  // no points, line off

  auto* title = TNapis::Create(picture.get(), {750, 2000});  // on the page, defaults
  title->SetNapis("Prosti pad");
  auto* name = TNapis::Create(picture.get(), {2, 5.5}, ks);  // in a system, nothing default
  name->SetNapis("s [m/s^2]\r\nv_{0} = 0 \\^ č");
  name->SetVodoravno(TVodoravno::Desno);
  name->SetNavpicno(TNavpicno::Zgoraj);
  name->SetZasukan(true);
  name->SetFontSize(35);
  name->SetFontName("Arial CE");
  name->SetFontStyle(fsItalic);
  name->SetProzorne(false);
  name->SetBarva(0x123456);
  return picture;
}
}  // namespace

TEST(Document, WriteReadWriteGivesIdenticalBytes) {
  MessageRecorder messages;
  auto picture = RichPicture();
  const auto first = SaveDocumentBytes(*picture);
  auto loaded = LoadDocumentBytes(first);
  EXPECT_EQ(SaveDocumentBytes(*loaded), first);
  EXPECT_TRUE(messages.messages.empty());

  // The same elements, names, long names and order.
  ASSERT_EQ(loaded->Count(), picture->Count());
  // Equal bytes alone would not reveal a value the writer drops, since it would be missing from
  // both saves. The loaded elements are therefore compared with the picture that was built.
  for (int i = 0; i < picture->Count(); ++i) {
    EXPECT_STREQ(loaded->Element(i)->ClassName(), picture->Element(i)->ClassName());
    EXPECT_EQ(loaded->Element(i)->Name(), picture->Element(i)->Name());
    EXPECT_EQ(loaded->Element(i)->longName(), picture->Element(i)->longName());
  }
  auto* ks2 = dynamic_cast<TKoordinatniS*>(loaded->FindComponent("KoordinatniS2"));
  ASSERT_TRUE(ks2);
  EXPECT_EQ(ks2->X()->Odmik(), 900);  // reversed on a 1500-wide page: 850 - 550 + 600
  EXPECT_TRUE(ks2->X()->obrnjena());
  auto* set = dynamic_cast<TTocke*>(loaded->FindComponent("Tocke"));
  ASSERT_TRUE(set);
  EXPECT_EQ(set->Count(), 3);
  // The formula of the regression line has to match the one worked out before saving, text for
  // text.
  EXPECT_EQ(set->regresijaF()->funkcija(), dynamic_cast<TTocke*>(picture->FindComponent("Tocke"))
                                               ->regresijaF()->funkcija());
}

TEST(Document, WriterRulesForSkippedAndNamedValues) {
  auto picture = RichPicture();
  const auto bytes = SaveDocumentBytes(*picture);
  const std::string text(bytes.begin(), bytes.end());
  // Counts matches in the raw bytes. The patterns start with the length byte of the name, so a
  // longer name that merely ends in the same letters is not counted.
  auto count = [&](const std::string& s) {
    int n = 0;
    for (auto p = text.find(s); p != std::string::npos; p = text.find(s, p + 1)) ++n;
    return n;
  };
  // Two systems with two axes each make four offsets, less the one at 0.
  EXPECT_EQ(count("\x05Odmik"), 3);  // the first X axis sits at 0 and is left out
  // The literal is split after \x08 because f is a hex digit and would otherwise be read as part
  // of the escape; the same holds for the other split literals here.
  EXPECT_EQ(count("\x08" "funkcija"), 2);  // the empty formula is left out; the line has one
  // The colour 0x123456 is stored as a four-byte integer, low byte first: 56 34 12 00. The
  // explicit length of 11 is needed because the pattern contains a zero byte, where a plain C
  // string would end.
  EXPECT_NE(text.find(std::string("\x05" "barva\x04\x56\x34\x12\x00", 11)), std::string::npos);
  // A colour with a name is written as an identifier: the marker 07, the length 5 and the letters.
  EXPECT_NE(text.find("\x05" "barva\x07\x05" "clRed"), std::string::npos);
  EXPECT_NE(text.find("\x03Tag\x02\x07"), std::string::npos);
  // The text is stored in Windows-1250, one byte per character: Š is 8A, Č is C8 and ž is 9E, so
  // the length byte is 9.
  EXPECT_NE(text.find("\x08" "FontName\x06\x09\x8Aumnik \xC8\x9E"), std::string::npos);
  // The first 0B marks a set, and the later ones are lengths: fsUnderline and fsStrikeOut have
  // eleven letters each. The members follow one another, each behind its own length.
  EXPECT_NE(text.find("\x0B\x06" "fsBold\x08" "fsItalic\x0B" "fsUnderline\x0B" "fsStrikeOut\x00", 0),
            std::string::npos);
  // The space's colours stay integers even where a name exists.
  EXPECT_NE(text.find(std::string("\x05" "barva\x04\xC0\xC0\xC0\x00\x04\x56\x34\x12\x00\x02\x00", 17)),
            std::string::npos);
}

TEST(Document, ReaderIgnoresLetterCaseOfNamesAndIdentifiers) {
  auto bytes = ReadFixture("example675.vez");
  std::string text(bytes.begin(), bytes.end());
  // Changes the first match only. ASSERT_NE needs a function returning void, and when it fails it
  // leaves just this lambda, not the test.
  auto replace = [&](const std::string& from, const std::string& to) {
    const auto p = text.find(from);
    ASSERT_NE(p, std::string::npos) << from;
    text.replace(p, from.size(), to);
  };
  // Each replacement is as long as what it replaces, so the length bytes in front stay valid.
  replace("clBlack", "CLBLACK");
  replace("\x08longName", "\x08LONGNAME");
  replace("\x0DTKoordinatniS", "\x0DTKOORDINATNIS");
  replace("\x08velikost", "\x08VELIKOST");
  auto picture = LoadDocumentBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
  // The result is compared with the untouched bytes: saving brings back the usual spelling,
  // whatever the case that was read.
  EXPECT_EQ(SaveDocumentBytes(*picture), bytes);
}

TEST(Document, ReferenceToAMissingElementLeavesItNone) {
  auto bytes = ReadFixture("example675.vez");
  std::string text(bytes.begin(), bytes.end());
  // The marker 07 picks out a reference to the axis and not the place where the axis itself is
  // named. The pattern is 16 bytes: marker, length 0E and 14 letters. The new name has the same
  // length, so nothing after it moves.
  const auto p = text.find("\x07\x0EKoordinatnaOs2");
  text.replace(p, 16, std::string("\x07\x0EKoordinatnaOsX"));
  MessageRecorder messages;
  auto picture = LoadDocumentBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
  auto* ks = dynamic_cast<TKoordinatniS*>(picture->FindComponent("KoordinatniS"));
  ASSERT_TRUE(ks);
  EXPECT_EQ(ks->Y(), nullptr);
  TRecordingCanvas canvas;
  picture->PaintAll(canvas, false);  // a system without its Y axis draws, without a crash
}

// A record's properties in any order, one of them twice (the last value
// holds), read as they do in the order the program writes them.
TEST(Document, PropertiesInAnyOrderReadAsInTheirOwn) {
  const std::vector<std::vector<std::pair<std::string, DocBuilder>>> orders = [] {
    std::vector<std::pair<std::string, DocBuilder>> props;
    props.push_back({"longName", DocBuilder().String("Graf")});
    props.push_back({"funkcija", DocBuilder().String("x*x")});
    props.push_back({"doRoba", DocBuilder().Bool(true)});
    props.push_back({"barva", DocBuilder().Int32(0xFF)});
    props.push_back({"debelina", DocBuilder().Int8(7)});
    std::vector<std::vector<std::pair<std::string, DocBuilder>>> result{props};
    result.push_back({props.rbegin(), props.rend()});
    auto twice = props;
    twice.insert(twice.begin(), {"funkcija", DocBuilder().String("sin(x)")});
    twice.insert(twice.begin() + 3, {"DEBELINA", DocBuilder().Int8(3)});
    result.push_back(twice);
    return result;
  }();
  std::vector<std::uint8_t> first;
  for (const auto& order : orders) {
    DocBuilder b;
    b.Head().Space().End().End().Str("TFunkcija").Str("F");
    for (const auto& [name, value] : order) b.Str(name).Append(value);
    b.End().End().End();
    const auto picture = LoadDocumentBytes(b.bytes);
    const auto saved = SaveDocumentBytes(*picture);
    if (first.empty()) {
      first = saved;
      auto* f = dynamic_cast<TFunkcija*>(picture->FindComponent("F"));
      ASSERT_TRUE(f);
      EXPECT_EQ(f->funkcija(), "x*x");
      EXPECT_EQ(f->longName(), "Graf");
    }
    EXPECT_EQ(saved, first);
  }
}

// References in every arrangement a file can give them: to the element
// before or after the referrer, nested in its record or around it, far away,
// in other letter case, changing from one target to another and back through
// the same property, to a name nobody bears and to none. Each ends at the
// component the picture's name lookup gives, as if looked up one by one.
TEST(Document, EveryReferenceEndsAtTheComponentOfItsName) {
  DocBuilder b;
  b.Head().Space("P").End().End();
  auto system = [&b](const std::string& ks, const std::string& x, const std::string& y) {
    b.Str("TKoordinatniS").Str(ks).Str("X").Ident(x).Str("Y").Ident(y).End().End();
    b.Str("TKoordinatnaOs").Str(x).Str("StreamKS").Ident(ks).Str("abcisa").Bool(true).End().End();
    b.Str("TKoordinatnaOs").Str(y).Str("StreamKS").Ident(ks).Str("abcisa").Bool(false).End().End();
  };
  auto function = [&b](const std::string& name, const std::string& ks) {
    b.Str("TFunkcija").Str(name).Str("StreamKS").Ident(ks).End().End();
  };
  auto noPoints = [&b] { b.Ext(0).Ext(0).Tag(ValueTag::List).End(); };
  system("K1", "X1", "Y1");
  system("K2", "X2", "Y2");
  // T1's line follows it; T2's line stands in its record; T3's is far ahead.
  b.Str("TTocke").Str("T1").Str("StreamKS").Ident("k1").Str("regresijaF").Ident("r1").End().End();
  noPoints();
  b.Str("TRegresija").Str("R1").Str("StreamKS").Ident("K1").Str("tocke").Ident("t1").End().End();
  b.Str("TTocke").Str("T2").Str("StreamKS").Ident("K2").Str("regresijaF").Ident("R2").End();
  b.Str("TRegresija").Str("R2").Str("StreamKS").Ident("K2").Str("tocke").Ident("T2").End().End();
  b.End();
  noPoints();
  b.Str("TTocke").Str("T3").Str("StreamKS").Ident("K1").Str("regresijaF").Ident("R3").End().End();
  noPoints();
  function("F1", "K2");
  function("F2", "K1");
  function("F3", "K2");
  function("F4", "Nobody");
  function("F5", "K2");
  function("F6", "");
  b.Str("TRegresija").Str("R3").Str("StreamKS").Ident("k2").Str("tocke").Ident("T3").End().End();
  b.End();
  auto picture = LoadDocumentBytes(b.bytes);
  auto find = [&picture](const char* name) { return picture->FindComponent(name); };
  auto element = [&](const char* name) { return dynamic_cast<Telement*>(find(name)); };
  const struct {
    const char* element;
    const char* ks;  // nullptr: none
  } systems[] = {{"X1", "K1"}, {"Y1", "K1"}, {"X2", "K2"}, {"Y2", "K2"}, {"T1", "K1"}, {"R1", "K1"},
                 {"T2", "K2"}, {"R2", "K2"}, {"T3", "K1"}, {"F1", "K2"}, {"F2", "K1"}, {"F3", "K2"},
                 {"F4", nullptr}, {"F5", "K2"}, {"F6", nullptr}, {"R3", "K2"}};
  for (const auto& row : systems) {
    ASSERT_TRUE(element(row.element)) << row.element;
    EXPECT_EQ(element(row.element)->KS(), row.ks ? find(row.ks) : nullptr) << row.element;
  }
  for (const char* ks : {"K1", "K2"}) {
    auto* system = dynamic_cast<TKoordinatniS*>(find(ks));
    ASSERT_TRUE(system);
    EXPECT_EQ(system->X(), find(ks == std::string("K1") ? "X1" : "X2"));
    EXPECT_EQ(system->Y(), find(ks == std::string("K1") ? "Y1" : "Y2"));
  }
  const struct {
    const char* set;
    const char* line;
  } lines[] = {{"T1", "R1"}, {"T2", "R2"}, {"T3", "R3"}};
  for (const auto& row : lines) {
    auto* set = dynamic_cast<TTocke*>(find(row.set));
    auto* line = dynamic_cast<TRegresija*>(find(row.line));
    ASSERT_TRUE(set && line) << row.set;
    EXPECT_EQ(set->regresijaF(), line) << row.set;
    EXPECT_EQ(line->tocke(), set) << row.line;
  }
}

TEST(DocumentFiles, FailedSaveKeepsThePreviousDocument) {
  const TempDir temp("vezla-doc");
  const std::string dir = temp.Path().string();
  const std::string path = dir + "/vezla_doc_test.vez";
  TSlika first(nullptr, nullptr);
  SaveDocumentFile(first, path);
  const auto before = ReadWholeFile(path);

  // Refuses every write, so the error has to come out of SaveDocument unchanged.
  struct Failing : TStream {
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void*, std::size_t) override { throw EWriteError("Stream write error"); }
  } failing;
  TSlika second(nullptr, nullptr);
  TKoordinatniS::Create(&second, {300, 400});
  EXPECT_THROW(SaveDocument(second, failing), EWriteError);
  // Fails after four bytes are already written, the case in which writing straight into the target
  // would have destroyed the old document.
  EXPECT_THROW(WriteFileAtomically(path, [](TStream& s) {
                 s.Write("TPF0", 4);
                 throw EWriteError("Stream write error");
               }),
               EWriteError);
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_THROW(SaveDocumentFile(second, dir + "/no/such/dir/x.vez"), Exception);

  SaveDocumentFile(second, path);
  EXPECT_EQ(ReadWholeFile(path), SaveDocumentBytes(second));
  auto loaded = LoadDocumentFile(path);
  // The space, the system and its two axes.
  EXPECT_EQ(loaded->Count(), 4);
  std::remove(path.c_str());
  EXPECT_THROW(LoadDocumentFile(path), EFOpenError);
}

namespace {
// Keeps the size of every block the writer hands over.
class BlockStream : public TStream {
 public:
  std::vector<std::size_t> blocks;
  std::vector<std::uint8_t> bytes;
  std::size_t Read(void*, std::size_t) override { return 0; }
  void Write(const void* buffer, std::size_t count) override {
    // One entry per call, so the test sees how the output was divided and not just its total.
    blocks.push_back(count);
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    bytes.insert(bytes.end(), p, p + count);
  }
};
}  // namespace

TEST(DocumentStreams, ADocumentLoadsFromAnyStream) {
  const auto original = ReadFixture("tocke_regresija.vez");
  // Also guarantees that the cut at 700 bytes further down falls inside the document.
  ASSERT_GT(original.size(), 1000u);
  const TempDir temp("vezla-stream");
  const std::string path = (temp / "doc.vez").string();
  { std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(original.data()),
                                                static_cast<std::streamsize>(original.size())); }

  struct Row {
    const char* name;
    // Builds a new stream for its row, so each load starts at the first byte.
    std::function<std::unique_ptr<TStream>()> make;
  } rows[] = {
      {"memory", [&] { return std::make_unique<TMemoryStream>(original); }},
      {"one byte per read", [&] { return std::make_unique<PieceStream>(original, 1); }},
      {"seven bytes per read", [&] { return std::make_unique<PieceStream>(original, 7); }},
      {"open file", [&]() -> std::unique_ptr<TStream> {
         struct FileStream : TFileHandleStream {
           std::FILE* file;
           explicit FileStream(std::FILE* f) : TFileHandleStream(f), file(f) {}
           // The stream owns the file it was given and closes it when the unique_ptr destroys it
           // through TStream.
           ~FileStream() override { std::fclose(file); }
         };
         return std::make_unique<FileStream>(std::fopen(path.c_str(), "rb"));
       }},
  };
  for (const Row& r : rows) {
    auto stream = r.make();
    std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
    LoadDocument(*stream, *picture);
    EXPECT_EQ(SaveDocumentBytes(*picture), original) << r.name;
    EXPECT_EQ(picture->Selected(), picture->Prostor()) << r.name;
  }

  // A stream that ends early is a short file, whatever its pieces.
  const std::vector<std::uint8_t> cut(original.begin(), original.begin() + 700);
  PieceStream shortStream(cut, 3);
  std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
  try {
    LoadDocument(shortStream, *picture);
    // Reached only if the short document loads without an error. A try block is used instead of
    // EXPECT_THROW because the message is checked too.
    ADD_FAILURE() << "loaded";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("Stream read error"), std::string::npos) << e.Message();
  }
}

TEST(DocumentStreams, TheWriterHandsOverWholeBlocksAndThenTheRest) {
  // A point set with a long name to tune the size: each point takes 22 bytes,
  // each character of the long name one.
  auto sized = [](std::size_t target) {
    auto picture = std::make_unique<TSlika>(nullptr, nullptr);
    auto* set = TTocke::Create(picture.get(), nullptr);
    // Adds points while another 22 bytes still fit, which leaves a gap of 0 to 21 bytes. Writing
    // 1.0 * i avoids narrowing an int to double inside the braces.
    for (int i = 0; SaveDocumentBytes(*picture).size() + 22 <= target; ++i) set->SetPoint(i, {1.0 * i, 2});
    const std::size_t missing = target - SaveDocumentBytes(*picture).size();
    // Appends to the existing long name instead of replacing it, so the size grows by exactly the
    // missing bytes.
    set->SetLongName(set->longName() + std::string(missing, 'x'));
    return picture;
  };
  // Sizes just below, at and just above multiples of 4096. An exact 4096 must not be followed by
  // an empty block, and 4097 leaves a last block of 1.
  struct Row {
    std::size_t size;
    std::vector<std::size_t> blocks;
  } rows[] = {
      {4095, {4095}},
      {4096, {4096}},
      {4097, {4096, 1}},
      {8193, {4096, 4096, 1}},
      {8192 + 4095, {4096, 4096, 4095}},
  };
  for (const Row& r : rows) {
    auto picture = sized(r.size);
    BlockStream stream;
    SaveDocument(*picture, stream);
    EXPECT_EQ(stream.bytes.size(), r.size);
    EXPECT_EQ(stream.blocks, r.blocks) << r.size;
    EXPECT_EQ(stream.bytes, SaveDocumentBytes(*picture)) << r.size;
    EXPECT_EQ(SaveDocumentBytes(*LoadDocumentBytes(stream.bytes)), stream.bytes) << r.size;
  }
}

TEST(Document, TagsOfEveryWidthReadBackAsWritten) {
  // The rows sit on the limits of the signed types: -128 still fits in one byte but 128 needs two,
  // and 65535 needs four because 16 bits end at 32767.
  struct Row {
    std::int32_t tag;
    ValueTag valueTag;  // the smallest integer that holds it
  } rows[] = {
      {1, ValueTag::Int8},          {-128, ValueTag::Int8},       {128, ValueTag::Int16},
      {32767, ValueTag::Int16},     {32768, ValueTag::Int32},     {-32769, ValueTag::Int32},
      {65535, ValueTag::Int32},     {INT32_MAX, ValueTag::Int32}, {INT32_MIN, ValueTag::Int32},
  };
  for (const Row& r : rows) {
    TSlika picture(nullptr, nullptr);
    picture.Tag = r.tag;
    // Picture and space get the same tag, so whichever is found first in the bytes shows the
    // expected width.
    picture.Prostor()->Tag = r.tag;
    const auto bytes = SaveDocumentBytes(picture);
    const std::string text(bytes.begin(), bytes.end());
    const auto at = text.find("\x03Tag");
    ASSERT_NE(at, std::string::npos) << r.tag;
    // The value marker comes after the length byte and the three letters, hence at + 4. The cast
    // matters because char may be signed.
    EXPECT_EQ(static_cast<std::uint8_t>(text[at + 4]), TagByte(r.valueTag)) << r.tag;
    auto loaded = LoadDocumentBytes(bytes);
    EXPECT_EQ(loaded->Tag, r.tag);
    EXPECT_EQ(loaded->Prostor()->Tag, r.tag);
  }
}

namespace {
// An input that may never end: the given bytes, then the fill bytes over and
// over, up to total bytes in all (endless by default). It refuses to serve more than a
// reader that reads as the format goes could ever need here, so a reader
// that takes its whole input first fails with "read too far" instead of
// running out of memory.
class LongStream : public TStream {
 public:
  static constexpr std::size_t kEndless = SIZE_MAX;
  LongStream(std::vector<std::uint8_t> head, std::vector<std::uint8_t> fill, std::size_t total = kEndless)
      : head_(std::move(head)), fill_(std::move(fill)), total_(total) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    constexpr std::size_t kGuard = std::size_t(64) << 20;
    if (served_ > kGuard) throw std::runtime_error("read too far");
    const std::size_t n = std::min(count, total_ - served_);
    auto* out = static_cast<std::uint8_t*>(buffer);
    for (std::size_t i = 0; i < n; ++i, ++served_) out[i] = served_ < head_.size() ? head_[served_] : fill_[(served_ - head_.size()) % fill_.size()];
    return n;
  }
  void Write(const void*, std::size_t) override { throw EWriteError("Stream write error"); }

 private:
  std::vector<std::uint8_t> head_;
  std::vector<std::uint8_t> fill_;
  std::size_t total_, served_ = 0;
};

std::string StreamLoadError(TStream& stream) {
  std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
  try {
    LoadDocument(stream, *picture);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(loaded)";
}
}  // namespace

// The reader looks at the signature first and reads no further than the
// format takes it: endless or huge inputs end with the reader's message.
TEST(DocumentStreams, EndlessAndHugeInputsEndWithTheReadersMessage) {
  DocBuilder binary;  // an unknown property whose binary value claims 4 GB
  binary.Head().Space().Str("x").Tag(ValueTag::Binary).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF);
  DocBuilder points;  // a point set whose list of points goes on and on
  points.Head().Space().End().End().Str("TTocke").Str("Tocke").End().End().Ext(0).Ext(0).Tag(ValueTag::List);
  const std::vector<std::uint8_t> point = DocBuilder().Ext(1.5).Ext(-2).bytes;
  struct Row {
    const char* name;
    LongStream stream;
    std::string message;
  } rows[] = {
      {"endless zeros", LongStream({}, {0}), "Invalid stream format"},
      {"endless text", LongStream({}, {'y'}), "Invalid stream format"},
      {"200 MB of zeros", LongStream({}, {0}, std::size_t(200) << 20), "Invalid stream format"},
      {"a claimed 4 GB value in 1 MB", LongStream(binary.bytes, {0}, std::size_t(1) << 20),
       "Error reading Prostor.x: Stream read error"},
      {"a point list cut after 1 MB", LongStream(points.bytes, point, std::size_t(1) << 20), "Stream read error"},
  };
  for (Row& r : rows) EXPECT_EQ(StreamLoadError(r.stream), r.message) << r.name;
}

#if !defined(_WIN32)
// Inputs that are no plain files: a device that never ends, and a pipe that
// cannot be read twice or measured first.
TEST(DocumentStreams, DevicesAndPipesAreReadAsTheyCome) {
  try {
    LoadDocumentFile("/dev/zero");
    ADD_FAILURE() << "loaded";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Invalid stream format");
  }

  TempDir dir("vezla-pipe");
  const std::string fifo = (dir / "doc.vez").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::uint8_t> original = ReadFixture("tocke_regresija.vez");
  std::thread writer([&] {
    std::FILE* f = std::fopen(fifo.c_str(), "wb");
    if (!f) return;
    for (std::size_t at = 0; at < original.size(); at += 5)
      std::fwrite(original.data() + at, 1, std::min<std::size_t>(5, original.size() - at), f), std::fflush(f);
    std::fclose(f);
  });
  std::unique_ptr<TSlika> picture;
  try {
    picture = LoadDocumentFile(fifo);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  writer.join();
  ASSERT_TRUE(picture);
  EXPECT_EQ(SaveDocumentBytes(*picture), original);
}
#endif
