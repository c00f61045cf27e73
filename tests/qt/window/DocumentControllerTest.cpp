// The document controller without a window: new, load, save, save as, the
// unsaved-changes question and the recent documents.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "qt/window/DocumentController.h"

namespace {

using TAnswer = TDocumentController::TSaveAnswer;

class DocumentControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Runs before every test in the same process, so registering the classes again must do no
    // harm.
    RegisterElementClasses();
    // The recent documents outlast a controller, so entries left by an earlier run would upset the
    // exact comparisons of Recent(). The fixture's members, doc included, already exist when SetUp
    // runs; the clearing in TearDown leaves the store empty for the next test's controller.
    QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")).clear();
  }
  void TearDown() override { QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")).clear(); }
  // A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
  // with real content fails.
  QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QByteArray Bytes(const std::vector<std::uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
  }
  QTemporaryDir dir;
  std::vector<std::string> messages;
  TMessageScope recorder{[this](const std::string& text) { messages.push_back(text); }};
  TDocumentController doc{nullptr, nullptr};
};

TEST_F(DocumentControllerTest, SaveAsWritesWhatLoadReadsBackAndBothJoinTheRecentDocuments) {
  EXPECT_FALSE(doc.Modified());
  TKoordinatniS::Create(&doc.Picture(), {300, 300});
  EXPECT_TRUE(doc.Modified());
  const QString path = dir.filePath("a.VEZ");
  doc.SaveAs(path);
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(FileBytes(path), Bytes(doc.SavedBytes()));
  EXPECT_EQ(doc.Recent(), QStringList{path});

  // A second controller knows nothing of the first, so whatever it shows must have come from the
  // file.
  TDocumentController other(nullptr, nullptr);
  std::vector<std::string> notes;
  other.Load(path, notes);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(other.Picture().FileName, path.toStdString());
  EXPECT_FALSE(other.Modified());
  // Writing the loaded picture again gives the same bytes, so nothing was lost or altered in
  // reading. Loading also leaves no step to undo.
  EXPECT_EQ(Bytes(SaveDocumentBytes(other.Picture())), FileBytes(path));
  EXPECT_FALSE(other.History().CanUndo());
  EXPECT_TRUE(messages.empty());
}

// A refused formula is no reason to refuse the document: its fault is a note,
// in the order of the document, and no message opens while it is read.
TEST_F(DocumentControllerTest, TheFaultOfEachRefusedFormulaIsANoteOfTheLoad) {
  TKoordinatniS* ks = TKoordinatniS::Create(&doc.Picture(), {300, 300});
  // Two of the four formulas are faulty: the first lacks a closing bracket and the third has two
  // operators in a row. The plain "x" and the empty formula give no note.
  for (const char* formula : {"(x+1", "x", "x*/2", ""}) TFunkcija::Create(&doc.Picture(), ks)->SetFunkcija(formula);
  const QString path = dir.filePath("f.VEZ");
  doc.SaveAs(path);
  TDocumentController other(nullptr, nullptr);
  std::vector<std::string> notes;
  other.Load(path, notes);
  EXPECT_EQ(notes, (std::vector<std::string>{"Manjka zaklepaj", "Napaka v funkciji"}));
  // The list is not cleared in between, so this covers setting the faulty formulas and saving them
  // too.
  EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentControllerTest, AFailedLoadOrSaveKeepsThePictureAndWhatWasSaved) {
  TKoordinatniS::Create(&doc.Picture(), {300, 300});
  // The address is kept to show that the failed load leaves the very same picture in place, not an
  // equal one.
  TSlika* shown = &doc.Picture();
  const QString bad = dir.filePath("bad.VEZ");
  {
    // The enclosing block closes the file, so its content is on disk before it is loaded. The file
    // can be opened; it is the reading of its content that fails.
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TPF0 not a document");
  }
  std::vector<std::string> notes;
  EXPECT_ANY_THROW(doc.Load(bad, notes));
  EXPECT_EQ(&doc.Picture(), shown);
  EXPECT_TRUE(doc.Modified());
  EXPECT_TRUE(doc.Recent().isEmpty());
  // A folder in the document's place: the new name stays, the changes stay
  // unsaved.
  ASSERT_TRUE(QDir(dir.path()).mkdir("mapa"));
  EXPECT_ANY_THROW(doc.SaveAs(dir.filePath("mapa")));
  EXPECT_EQ(doc.Picture().FileName, dir.filePath("mapa").toStdString());
  EXPECT_TRUE(doc.Modified());
  // Only a save that succeeded enters its path in the list.
  EXPECT_TRUE(doc.Recent().isEmpty());
}

TEST_F(DocumentControllerTest, NewAndReplaceBindTheNewPictureBeforeTheOldGoes) {
  std::vector<TSlika*> bound;
  // Set after the controller was built, so its first picture is not counted and each replacement
  // adds one entry.
  doc.OnBind = [&](TSlika& picture) {
    // The old picture is still the shown one.
    EXPECT_NE(&picture, &doc.Picture());
    bound.push_back(&picture);
  };
  TKoordinatniS::Create(&doc.Picture(), {300, 300});
  // The name is only a label here; New reads and writes no file.
  doc.Picture().FileName = "/x/a.VEZ";
  doc.New();
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_EQ(bound.back(), &doc.Picture());
  EXPECT_FALSE(doc.Modified());
  EXPECT_TRUE(doc.Picture().FileName.empty());

  doc.Picture().FileName = "/x/b.VEZ";
  // Replace exchanges the picture but keeps the file name, whereas New leaves it empty.
  doc.Replace(std::make_unique<TSlika>(nullptr, nullptr));
  ASSERT_EQ(bound.size(), 2u);
  EXPECT_EQ(doc.Picture().FileName, "/x/b.VEZ");
}

TEST_F(DocumentControllerTest, TheUnsavedChangesQuestionIsAskedOnlyWhenSomethingWouldBeLost) {
  // asked and saved are the expected numbers of calls. An unmodified document may go without a
  // question, even though the answer would have been Cancel. Saving is tried only after the answer
  // Save, and if it fails the document must stay.
  struct TCase {
    const char* name;
    bool modified;
    TAnswer answer;
    bool saveSucceeds;
    bool mayDiscard;
    int asked;
    int saved;
  };
  const TCase cases[] = {
      {"unmodified", false, TAnswer::Cancel, false, true, 0, 0},
      {"discard", true, TAnswer::Discard, false, true, 1, 0},
      {"cancel", true, TAnswer::Cancel, true, false, 1, 0},
      {"save", true, TAnswer::Save, true, true, 1, 1},
      {"save fails", true, TAnswer::Save, false, false, 1, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDocumentController d(nullptr, nullptr);
    if (c.modified) TKoordinatniS::Create(&d.Picture(), {300, 300});
    int asked = 0, saved = 0;
    // The first callback puts the question and the second saves; both count their calls, so a
    // needless or repeated one is noticed.
    const bool may = d.MayDiscard(
        [&] {
          ++asked;
          return c.answer;
        },
        [&] {
          ++saved;
          return c.saveSucceeds;
        });
    EXPECT_EQ(may, c.mayDiscard);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(saved, c.saved);
  }
}

}  // namespace
