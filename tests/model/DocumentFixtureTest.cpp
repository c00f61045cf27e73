// Every reference document loads and shows the values its text twin lists:
// the twin names each element with its class and name, then every published
// property as it reads back, the space's own stream properties and the point
// set's trailing data.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Extended.h"
#include "platform/Text.h"
#include "ForeignDocuments.h"
#include "TestSupport.h"

namespace {
std::string ReadText(const std::string& name) {
  const auto bytes = ReadFixture(name);
  return std::string(bytes.begin(), bytes.end());
}

// The ten bytes of the extended form in memory order as 20 hex digits; 1.0 gives
// 0000000000000080FF3F. Each snprintf writes two digits and a null that the next one overwrites,
// so buf needs 21 places.
std::string ExtHex(double v) {
  std::uint8_t ext[10];
  DoubleToExtended(v, ext);
  char buf[21];
  for (int i = 0; i < 10; ++i) std::snprintf(buf + 2 * i, 3, "%02X", ext[i]);
  return buf;
}

// A quoted text of the twin ('To'#232'ke') as its Windows-1250 bytes.
std::string TwinLiteral(const std::string& s) {
  // Quoted runs and # codes may follow one another in any order. 'To'#232'ke' gives T, o, byte E8,
  // k, e.
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '\'') {
      ++i;
      while (i < s.size()) {
        // A doubled quote stands for one quote and must be tested before the single one, which
        // would end the run.
        if (s[i] == '\'' && i + 1 < s.size() && s[i + 1] == '\'') {
          out += '\'';
          i += 2;
        } else if (s[i] == '\'') {
          ++i;
          break;
        } else {
          out += s[i++];
        }
      }
    } else if (s[i] == '#') {
      ++i;
      int code = 0;
      while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) code = code * 10 + (s[i++] - '0');
      out += static_cast<char>(code);
    } else {
      // Any other character ends the literal, and what follows it is ignored.
      break;
    }
  }
  return out;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  const auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// What the twin shows for one of our property values, in its own notation.
void ExpectValue(const PropInfo& info, const PropValue& v, std::string expected,
                 const std::string& where) {
  // Drop the annotations "(read-only, not stored)" and "{cp1250: …}".
  for (const char* mark : {"  (read-only", " {cp1250:"}) {
    const auto p = expected.find(mark);
    if (p != std::string::npos) expected = expected.substr(0, p);
  }
  expected = Trim(expected);
  switch (info.kind) {
    case PropKind::Integer:
      EXPECT_EQ(std::to_string(std::get<std::int32_t>(v)), expected) << where;
      break;
    case PropKind::Color: {
      char hex[16];
      // The cast to unsigned prints a negative colour as its 32 bits, so -1 is $FFFFFFFF. The text
      // is searched, so the twin may show more than the number.
      std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(std::get<std::int32_t>(v)));
      EXPECT_NE(expected.find(hex), std::string::npos) << where << ": " << expected;
      break;
    }
    case PropKind::Boolean:
      EXPECT_EQ(std::get<bool>(v) ? "True" : "False", expected) << where;
      break;
    case PropKind::Real: {
      const auto p = expected.find("[ext ");
      // A failed ASSERT leaves just this function; the caller goes on with the next line of the
      // twin. The five characters of the mark are skipped and the 20 digits after it compared, so
      // a real must match in each bit, not in a rounded decimal form.
      ASSERT_NE(p, std::string::npos) << where;
      EXPECT_EQ(ExtHex(std::get<double>(v)), expected.substr(p + 5, 20)) << where;
      break;
    }
    case PropKind::String:
      // The property holds UTF-8 and the twin's literal gives Windows-1250 bytes, so ours is
      // converted first.
      EXPECT_EQ(Utf8ToCp1250Lossy(std::get<std::string>(v)), TwinLiteral(expected)) << where;
      break;
    case PropKind::FontStyles: {
      std::string names;
      // Bit i goes with name i, so the names come out in bit order; an empty set gives [].
      for (int i = 0; i < 4; ++i)
        if (std::get<FontStylesValue>(v).bits & (1u << i))
          names += (names.empty() ? "" : ", ") + std::string(kFontStyleNames[i]);
      EXPECT_EQ("[" + names + "]", expected) << where;
      break;
    }
    case PropKind::Enumeration:
      EXPECT_EQ(info.enumNames[std::get<std::int32_t>(v)], expected) << where;
      break;
    case PropKind::Reference: {
      TComponent* c = std::get<TComponent*>(v);
      EXPECT_EQ(c ? c->Name() + " (" + c->ClassName() + ")" : "nil", expected) << where;
      break;
    }
  }
}

// The result points into the table, so the table must outlive it. Names must agree in letter case
// too; null if none does.
const PropInfo* FindProp(const PropTable& table, const std::string& name) {
  for (const PropInfo& p : table)
    if (name == p.name) return &p;
  return nullptr;
}
}  // namespace

class ForeignDocumentValues : public testing::TestWithParam<ForeignDocument> {};

TEST_P(ForeignDocumentValues, LoadWithEveryValueTheirTwinLists) {
  MessageRecorder messages;
  const std::string name = GetParam().file;
  auto picture = LoadDocumentBytes(ReadFixture(name + ".vez"));
  std::istringstream twin(ReadText(name + ".txt"));
  std::string line;
  // Null until the first element line, which is how the root's own properties are told apart
  // below.
  Telement* current = nullptr;
  TTocke* points = nullptr;
  int elementsListed = -1, checked = 0;
  while (std::getline(twin, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("root ", 0) == 0) continue;
    if (line.rfind("elements ", 0) == 0) {
      elementsListed = std::stoi(line.substr(9));
      EXPECT_EQ(picture->Count(), elementsListed);
      continue;
    }
    if (line.rfind("element ", 0) == 0) {
      std::istringstream head(line.substr(8));
      int index;
      std::string cls, nameField;
      // Splits at blanks, so an element name must contain none; nameField takes the form
      // name='Prostor'.
      head >> index >> cls >> nameField;
      ASSERT_LT(index, picture->Count());
      current = picture->Element(index);
      // Set anew for each element, and null unless it is a point set, so trailing data listed
      // under any other element fails.
      points = dynamic_cast<TTocke*>(current);
      EXPECT_EQ(current->ClassName(), cls);
      EXPECT_EQ("name='" + current->Name() + "'", nameField);
      continue;
    }
    const auto eq = line.find(" = ");
    ASSERT_NE(eq, std::string::npos) << line;
    const std::string key = Trim(line.substr(0, eq));
    const std::string value = line.substr(eq + 3);
    if (!current) {  // the root's own properties
      EXPECT_EQ(key, "Tag");
      EXPECT_EQ(Trim(value), std::to_string(picture->Tag));
      continue;
    }
    const std::string where = name + " " + current->Name() + "." + key;
    // These values aren't looked up through Properties(), so the line must be taken here, before
    // the table search below.
    if (value.find("(stream property)") != std::string::npos) {
      auto* space = dynamic_cast<TProstor*>(current);
      ASSERT_TRUE(space) << where;
      std::string got;
      if (key == "velikost") got = std::to_string(space->Width()) + ", " + std::to_string(space->Height());
      for (int i = 0; i < 3 && key != "velikost"; ++i)
        got += (i ? ", " : "") + std::to_string(key == "debelina" ? space->LineWidth(i) : space->LineColor(i));
      // The whole text must match, the annotation and its three blanks included, as in 1000, 1000
      // (stream property).
      EXPECT_EQ(got + "   (stream property)", value) << where;
    } else if (key.rfind("trailing ", 0) == 0) {
      ASSERT_TRUE(points) << where;
      if (key == "trailing regresijaK") {
        EXPECT_NE(value.find(ExtHex(points->regresijaK())), std::string::npos) << where;
      } else if (key == "trailing regresijaN") {
        EXPECT_NE(value.find(ExtHex(points->regresijaN())), std::string::npos) << where;
      } else if (key == "trailing points") {
        EXPECT_EQ(std::to_string(points->Count()), Trim(value)) << where;
      }
    } else if (key.rfind("point ", 0) == 0) {
      ASSERT_TRUE(points) << where;
      const int i = std::stoi(key.substr(6));
      ASSERT_LT(i, points->Count());
      // x is sought before the semicolon and y after it, so swapped coordinates don't pass. A
      // point line must have one: substr at npos throws.
      const auto semi = value.find(';');
      EXPECT_NE(value.substr(0, semi).find(ExtHex(points->GetPoint(i).x)), std::string::npos) << where;
      EXPECT_NE(value.substr(semi).find(ExtHex(points->GetPoint(i).y)), std::string::npos) << where;
    } else {
      const PropInfo* info = FindProp(current->Properties(), key);
      ASSERT_TRUE(info) << where;
      ExpectValue(*info, info->get(*current), value, where);
    }
    ++checked;
  }
  // A twin that is empty or nearly so would otherwise pass with nothing compared.
  EXPECT_GT(checked, 5);
  EXPECT_TRUE(messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Documents, ForeignDocumentValues, testing::ValuesIn(kForeignDocuments),
                         ForeignDocumentName);

TEST(DocumentLinks, ReferencesFormulasAndTextsWorkOnceLoaded) {
  auto picture = LoadDocumentBytes(ReadFixture("tocke_regresija.vez"));
  auto* set = dynamic_cast<TTocke*>(picture->FindComponent("Tocke"));
  auto* line = dynamic_cast<TRegresija*>(picture->FindComponent("Regresija"));
  // dynamic_cast passes a null on and gives null for an object of another class, so one check
  // serves for both.
  ASSERT_TRUE(set && line);
  EXPECT_EQ(set->regresijaF(), line);  // a forward reference, resolved after the read
  EXPECT_EQ(line->tocke(), set);
  EXPECT_TRUE(line->funkcijaOk());
  EXPECT_EQ(set->longName(), "Točke");
  EXPECT_EQ(picture->Selected(), picture->Prostor());
  EXPECT_EQ(set->Slika(), picture.get());

  auto cp = LoadDocumentBytes(ReadFixture("cp1250.vez"));
  auto* ks = dynamic_cast<TKoordinatniS*>(cp->FindComponent("KoordinatniS"));
  ASSERT_TRUE(ks);
  // The text is compared in UTF-8, where Š, Č and ž take two bytes each against one in
  // Windows-1250.
  EXPECT_EQ(ks->FontName(), "Šumnik Čž");
}
