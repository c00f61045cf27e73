// A document that the program saves reopens, and saving it again gives the
// same bytes: at the edges of the 6-byte reals, for values typed or dragged
// in, and for unusual files that the reader accepts.
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "formula/Real48.h"
#include "formula/Utils.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"
#include "support/DocBuilder.h"

namespace {
// Saves, reopens and saves again; the two saves must agree byte for byte.
// Returns the reopened picture for further checks.
std::unique_ptr<TSlika> ExpectStableSave(TSlika& picture, const std::string& name) {
  // The reference is the program's own first save, not a file the picture may have come from, so a
  // picture loaded from an unusual file can be checked too.
  const auto first = SaveDocumentBytes(picture);
  std::unique_ptr<TSlika> reopened;
  try {
    reopened = LoadDocumentBytes(first);
  } catch (const Exception& e) {
    // Records the failure and lets the caller's remaining rows run. The null returned next must be
    // checked before use.
    ADD_FAILURE() << name << ": the saved document does not reopen: " << e.what();
    return nullptr;
  }
  EXPECT_EQ(SaveDocumentBytes(*reopened), first) << name;
  return reopened;
}

// A picture with one coordinate system, the start for most rows. The order of the members matters:
// ks is created from picture, and members are initialised in the order they are declared. ks is a
// plain pointer into the picture and must not be used after it is gone.
struct Built {
  std::unique_ptr<TSlika> picture = std::make_unique<TSlika>(nullptr, nullptr);
  TKoordinatniS* ks = TKoordinatniS::Create(picture.get(), {300, 400});
};

// Relies on the name a new function has in a picture like Built; a picture without an element of
// that name gives null.
TFunkcija* FunctionOf(TSlika& picture) {
  return dynamic_cast<TFunkcija*>(picture.FindComponent("Funkcija"));
}
}  // namespace

TEST(DocumentRoundTrip, PicturesAtTheEdgesOfTheStoredRealsReopenAsSaved) {
  struct Row {
    const char* name;
    std::function<void(Built&)> build;
  } rows[] = {
      {"function across an X axis of scale 3e35",
       [](Built& b) {
         b.ks->X()->SetMerilo(3e35);  // 650 page units: 1.95e38, past the 6-byte range
         TFunkcija::Create(b.picture.get(), b.ks)->SetFunkcija("x");
       }},
      {"function across an X axis of scale 1e300",
       [](Built& b) {
         // 650 times 1e300 is 6.5e302, still finite as a double but far past the 6-byte range.
         b.ks->X()->SetMerilo(1e300);
         TFunkcija::Create(b.picture.get(), b.ks)->SetFunkcija("x");
       }},
      {"function across an X axis just inside the range",
       [](Built& b) {
         // Times 650 this comes back to the limit itself, give or take the rounding of the
         // division.
         b.ks->X()->SetMerilo(kReal48Max / 650);
         TFunkcija::Create(b.picture.get(), b.ks)->SetFunkcija("x");
       }},
      {"function across an X axis of scale 1e-300",
       [](Built& b) {
         // The other end of the range: 650 times 1e-300 is far smaller than the smallest positive
         // 6-byte real.
         b.ks->X()->SetMerilo(1e-300);
         TFunkcija::Create(b.picture.get(), b.ks)->SetFunkcija("x");
       }},
      {"function with its own range and an odd density",
       [](Built& b) {
         auto* f = TFunkcija::Create(b.picture.get(), b.ks);
         // Turned off so that the function has limits of its own. 1/3, -0.1 and 10/3 have no
         // finite binary form, so storing them in fewer bits has to round.
         f->SetDoRoba(false);
         f->SetXMax(1.0 / 3);
         f->SetXMin(-0.1);
         f->SetTockNaCm(10.0 / 3);
       }},
      {"regression line across an X axis of scale 3e35",
       [](Built& b) {
         b.ks->X()->SetMerilo(3e35);
         auto* set = TTocke::Create(b.picture.get(), b.ks);
         set->SetDrawRegresija(true);
         // The two points lie on y = 2x + 1, which gives the regression line a definite slope and
         // intercept.
         set->SetPoint(0, {0, 1});
         set->SetPoint(1, {2, 5});
       }},
      {"points typed with more digits than a 6-byte real holds",
       [](Built& b) {
         auto* set = TTocke::Create(b.picture.get(), b.ks);
         set->SetPoint(0, {0.1, 1.0 / 3});
         set->SetPoint(1, {-2.0 / 3, 1e-5});
         set->SetPoint(0, {0.7, 0.1 + 0.2});  // a replaced point
       }},
      {"tags beyond 16 bits",
       [](Built& b) {
         // 40000 and -70000 do not fit in a signed 16-bit integer, and 32768, used for the axis,
         // is the first positive value that does not.
         b.picture->Tag = 40000;
         b.ks->Tag = -70000;
         b.ks->X()->Tag = 32768;
       }},
  };
  MessageRecorder messages;
  for (const Row& r : rows) {
    // A new picture for each row, so no scale or tag carries over.
    Built b;
    r.build(b);
    ExpectStableSave(*b.picture, r.name);
  }
}

TEST(DocumentRoundTrip, RangesBeyondTheStoredRealsAreHeldAtTheLargestValue) {
  struct Row {
    const char* name;
    double scale;
    double expectedMax;  // of the function's range; the minimum follows from the lengths
  } rows[] = {
      {"scale 3e35: 650 units reach past the range", 3e35, kReal48Max},
      {"scale 1e300", 1e300, kReal48Max},
      {"scale 2.6e35 stays inside", 2.6e35, static_cast<double>(650.0L * 2.6e35)},
      {"default scale", 0.01, 6.5},
  };
  for (const Row& r : rows) {
    Built b;
    // The scale is set before the function is created, because the range checked below comes from
    // the axis: the default 0.01 over 650 units gives 6.5, and 2.6e35 gives 1.69e38, just under
    // the limit of about 1.7e38.
    b.ks->X()->SetMerilo(r.scale);
    auto* f = TFunkcija::Create(b.picture.get(), b.ks);
    EXPECT_EQ(f->xMax(), r.expectedMax) << r.name;
    EXPECT_LE(-f->xMin(), kReal48Max) << r.name;
    auto reopened = ExpectStableSave(*b.picture, r.name);
    if (reopened) {
      // The limit has to come back from the file unchanged as well, not only agree in the saved
      // bytes.
      EXPECT_EQ(FunctionOf(*reopened)->xMax(), r.expectedMax) << r.name;
    }
  }
}

TEST(DocumentRoundTrip, PointsAreKeptAsTheirSixByteValues) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* set = TTocke::Create(&picture, ks);
  set->SetPoint(0, {0.1, 2});
  set->SetPoint(0, {0.3, 1.0 / 3});  // replaced
  // Rounding happens when the point is set, not when it is saved, so what is shown before a save
  // and after reopening is the same.
  EXPECT_EQ(set->GetPoint(0).x, Round48(0.3));
  EXPECT_EQ(set->GetPoint(0).y, Round48(1.0 / 3));
  // Guards the checks above: if Round48 returned its argument unchanged, they would prove nothing.
  EXPECT_NE(set->GetPoint(0).x, 0.3);

  // A coordinate beyond the range is refused and changes nothing.
  EXPECT_THROW(set->SetPoint(0, {1e39, 0}), EOverflow);
  // Index 1 is one past the last point, where a valid point would be appended. A refused one must
  // not leave a half-made entry, hence the count of 1 below.
  EXPECT_THROW(set->SetPoint(1, {0, -1e39}), EOverflow);
  EXPECT_EQ(set->Count(), 1);
  EXPECT_EQ(set->GetPoint(0).x, Round48(0.3));

  const TRealPoint p = RealPoint(0.1, -1e-5);
  EXPECT_EQ(p.x, Round48(0.1));
  EXPECT_EQ(p.y, Round48(-1e-5));
}

namespace {
// A document whose one coordinate system's X axis record is left open.
DocBuilder AxisDocument() {
  DocBuilder b;
  b.Head().Space().End().End();
  // K names its axes A and B before their records appear, so both are forward references.
  b.Str("TKoordinatniS").Str("K").Str("X").Ident("A").Str("Y").Ident("B").End().End();
  b.Str("TKoordinatnaOs").Str("B").Str("StreamKS").Ident("K").Str("abcisa").Bool(false).End().End();
  // The X axis comes last because its record stays open: callers add properties, then two Ends for
  // the axis and, after any further elements, one for the root.
  b.Str("TKoordinatnaOs").Str("A").Str("StreamKS").Ident("K").Str("abcisa").Bool(true);
  return b;
}

// The ten bytes of 1 + bits·2^-63: the mantissa's low bits given, the
// exponent that of 1.
DocBuilder& ExtendedOne(DocBuilder& b, std::uint64_t lowBits) {
  std::uint8_t ext[10];
  // Bit 63 is the leading 1, which the extended format stores explicitly. lowBits must stay below
  // it.
  const std::uint64_t mantissa = (std::uint64_t(1) << 63) | lowBits;
  for (int i = 0; i < 8; ++i) ext[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  // The exponent word 0x3FFF, low byte first, is the format's bias and so stands for 2^0.
  ext[8] = 0xFF;
  ext[9] = 0x3F;
  return b.ExtBytes(ext);
}
}  // namespace

TEST(DocumentRoundTrip, AcceptedUnusualFilesSaveWhatReopens) {
  struct Row {
    const char* name;
    DocBuilder doc;
  };
  std::vector<Row> rows;
  // Written out without Head(), which would close the root's property list before the Name could
  // go in.
  rows.push_back({"a Name property on the root",
                  DocBuilder().Raw("TPF0").Str("TSlika").Str("").Str("Name").String("Slika").End()
                      .Space().End().End().End()});
  rows.push_back({"a Name property on an element",
                  DocBuilder().Head().Space().Str("Name").String("Drugo").End().End().End()});
  rows.push_back({"an axis without a scale and one with a negative scale",
                  [] {
                    // Length times scale is 1e39 in size, past the 6-byte range, and with a
                    // negative scale the direction is turned as well. Axis B has no scale in its
                    // record.
                    DocBuilder b = AxisDocument().Str("Merilo").Ext(-1e35).Str("PlusLength").Ext(1e4);
                    b.End().End();
                    b.Str("TFunkcija").Str("F").Str("StreamKS").Ident("K").Str("doRoba").Bool(true)
                        .Str("funkcija").String(" x ").End().End();
                    return b.End();
                  }()});
  rows.push_back({"a function range between two 6-byte values",
                  [] {
                    DocBuilder b;
                    b.Head().Space().End().End();
                    b.Str("TFunkcija").Str("F").Str("doRoba").Bool(false).Str("xMin");
                    // Near 1, neighbouring 6-byte values lie 2^-39 apart, which is 2^24 steps of
                    // the extended mantissa. The low bits used here, from 0x7FFFFF to 0xFFFFFF,
                    // therefore all fall between 1 and the next value.
                    ExtendedOne(b, 0x7FFFFF).Str("xMax");
                    ExtendedOne(b, 0x800000).Str("tockNaCm");
                    ExtendedOne(b, 0xFFFFFF).End().End();
                    return b.End();
                  }()});
  rows.push_back({"points given as integers and between two 6-byte values",
                  [] {
                    DocBuilder b;
                    b.Head().Space().End().End();
                    // The two reals before the list may be integers too, unlike a real property,
                    // which refuses an integer tag. The list then holds two points: (-3, -30000)
                    // and 2000000000 with a y just above 1.
                    b.Str("TTocke").Str("T").End().End().Int8(1).Int32(100000).Tag(ValueTag::List);
                    b.Int8(-3).Int16(-30000).Int32(2000000000);
                    ExtendedOne(b, 0x7FFFFF);
                    return b.End().End();
                  }()});
  // What earlier versions saved for a function across an X axis of scale
  // 1e36: the unlimited axis range in a function with doRoba on.
  rows.push_back({"an unlimited axis range stored with doRoba on",
                  [] {
                    // At this scale 250 and 650 units reach 2.5e38 and 6.5e38, the very limits
                    // stored in the function below and both past the 6-byte range. They have to be
                    // accepted here, with doRoba read before them.
                    DocBuilder b = AxisDocument().Str("Merilo").Ext(1e36).Str("MinusLength").Ext(250)
                        .Str("PlusLength").Ext(650);
                    b.End().End();
                    b.Str("TFunkcija").Str("F").Str("StreamKS").Ident("K").Str("doRoba").Bool(true)
                        .Str("xMin").Ext(-2.5e38).Str("xMax").Ext(6.5e38).End().End();
                    return b.End();
                  }()});
  MessageRecorder messages;
  for (Row& r : rows) {
    std::unique_ptr<TSlika> picture;
    try {
      picture = LoadDocumentBytes(r.doc.bytes);
    } catch (const Exception& e) {
      ADD_FAILURE() << r.name << ": refused: " << e.what();
      continue;
    }
    // Asks only that the program's own save is stable; the bytes need not match the hand-made
    // file.
    ExpectStableSave(*picture, r.name);
  }
}

TEST(DocumentRoundTrip, AFileWhoseValuesNoDocumentCouldHoldIsRefused) {
  struct Row {
    const char* name;
    DocBuilder doc;
    const char* message;
  };
  // The axis values are finite doubles and are accepted one by one; the overflow arises only when
  // "obrnjena" is applied, so the message names that property. The point's message names none,
  // since points follow the record's properties.
  const Row rows[] = {
      // Turning the axis would move its origin to an infinity.
      {"an axis reversed after huge lengths",
       AxisDocument().Str("Odmik").Ext(1e308).Str("MinusLength").Ext(-1.7e308)
           .Str("PlusLength").Ext(1.7e308).Str("obrnjena").Bool(true).End().End().End(),
       "Error reading A.obrnjena: Floating point overflow"},
      {"a function range beyond the 6-byte reals",
       DocBuilder().Head().Space().End().End().Str("TFunkcija").Str("F").Str("xMin").Ext(-1e39)
           .End().End().End(),
       "Error reading F.xMin: Floating point overflow"},
      {"a point beyond the 6-byte reals",
       DocBuilder().Head().Space().End().End().Str("TTocke").Str("T").End().End().Ext(0).Ext(0)
           .Tag(ValueTag::List).Ext(1e39).Ext(0).End().End(),
       "Floating point overflow"},
  };
  for (const Row& r : rows) {
    try {
      LoadDocumentBytes(r.doc.bytes);
      ADD_FAILURE() << r.name << ": loaded";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), r.message) << r.name;
    }
  }
}

TEST(DocumentRoundTrip, TheRootKeepsNoNameOfItsOwn) {
  // The root is named twice, in its record head and by a property whose name is in capitals.
  // Neither may survive.
  const auto doc = DocBuilder().Raw("TPF0").Str("TSlika").Str("Glava").Str("NAME").String("Slika")
                       .End().Space().End().End().End();
  auto picture = LoadDocumentBytes(doc.bytes);
  EXPECT_EQ(picture->Name(), "");
  const auto saved = SaveDocumentBytes(*picture);
  // The eight bytes after the signature are the length 6, "TSlika" and the zero length of an empty
  // name. The explicit 8 keeps that last zero, at which a plain literal would end.
  EXPECT_EQ(std::string(saved.begin() + 4, saved.begin() + 12), std::string("\x06TSlika\x00", 8));
}

TEST(DocumentRoundTrip, ARealIsRoundedOnceFromItsTenBytes) {
  // 1 + (2^23 - 1)·2^-63 lies just below the halfway point between 1 and the
  // next 6-byte value; through a double it would land on that point and round
  // up. Read straight from the ten bytes it rounds down.
  struct Row {
    const char* name;
    std::uint64_t lowBits;
    double expected;
  } rows[] = {
      {"just below halfway", 0x7FFFFF, 1.0},
      {"exactly halfway: away from zero", 0x800000, 1.0 + 0x1p-39},
      {"just above halfway", 0x800001, 1.0 + 0x1p-39},
      {"the largest below the next value", 0xFFFFFF, 1.0 + 0x1p-39},
  };
  // The same bits are read twice, as a property and as point coordinates, so both ways of reading
  // a real must round alike.
  for (const Row& r : rows) {
    DocBuilder b;
    b.Head().Space().End().End();
    b.Str("TFunkcija").Str("F").Str("xMax");
    ExtendedOne(b, r.lowBits).End().End();
    b.Str("TTocke").Str("T").End().End().Ext(0).Ext(0).Tag(ValueTag::List);
    ExtendedOne(b, r.lowBits);
    // Completes the point with an equal y; the two Ends then close the point list and the root's
    // elements.
    ExtendedOne(b, r.lowBits).End().End();
    auto picture = LoadDocumentBytes(b.bytes);
    auto* f = dynamic_cast<TFunkcija*>(picture->FindComponent("F"));
    auto* set = dynamic_cast<TTocke*>(picture->FindComponent("T"));
    ASSERT_TRUE(f && set);
    EXPECT_EQ(f->xMax(), r.expected) << r.name;
    EXPECT_EQ(set->GetPoint(0).x, r.expected) << r.name;
  }
}
