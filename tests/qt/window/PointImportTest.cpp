// A point file imported from the tool bar as a new point set.
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>

#include "WindowFixture.h"
#include "model/PointData.h"
#include "qt/window/PointImport.h"

namespace {

using Points = std::vector<std::pair<double, double>>;
using Strings = std::vector<std::string>;

// Runs the point import through the window with the file dialog replaced by a callback that
// returns a prepared path, then looks at the point set, the selection and the messages that
// result. Choose has to come before the import, because the callback hands over importPath as it
// stands at that moment. The last test needs no window and gives bytes straight to PointFileText.
class PointImportTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Reads importPath through this when it is called, so a test can change the path after SetUp.
    // The count in dialogs shows whether a path was asked for at all.
    form->ChooseImportPath = [this](const QString&) {
      ++dialogs;
      return importPath;
    };
  }
  // Writes the bytes to a file of the temporary folder and chooses it.
  void Choose(const std::string& name, const std::string& bytes) {
    importPath = dir.filePath(QString::fromStdString(name));
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the import reads it. Binary mode keeps "\r\n" and the bytes outside UTF-8 as given.
    std::ofstream(importPath.toStdString(), std::ios::binary) << bytes;
  }
  static Points Of(const TTocke* set) {
    Points all;
    for (TRealPoint p : set->Points()) all.emplace_back(p.x, p.y);
    return all;
  }
  QTemporaryDir dir;
  QString importPath;
};

TEST_F(PointImportTest, FilesBecomeANewPointSetInTheCurrentSystem) {
  struct Case {
    const char* name;
    std::string bytes;
    Points expected;
    Strings messages;
  } cases[] = {
      {"UTF-8 with a mark and a header", "\xEF\xBB\xBF\xC4\x8D" "as;vi\xC5\xA1ina\r\n0;1,5\r\n2;3,5\r\n",
       {{0, 1.5}, {2, 3.5}}, {}},
      {"bad rows", "x,y\n1,2\nmanjka\n3,4\n5,\n", {{1, 2}, {3, 4}},
       {BadRowsMessage({{3, "manjka"}, {5, "5,"}})}},
      // "čas višina" in Windows-1250, and a bad row with "š".
      {"Windows-1250", "\xE8" "as\tvi\x9Aina\n1\t2\n3\tni\x9A\n", {{1, 2}},
       {BadRowsMessage({{3, "3\tniš"}})}},
  };
  TKoordinatniS* ks = AddKS({300, 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    Choose("tocke.csv", c.bytes);
    QTest::mouseClick(form->sbUvoziTocke, Qt::LeftButton);
    auto* set = dynamic_cast<TTocke*>(Picture().Selected());
    ASSERT_NE(set, nullptr);
    // From the second case on, the point set of the case before is what was selected at the click,
    // and the new set must still join ks.
    EXPECT_EQ(set->KS(), ks);
    EXPECT_EQ(Of(set), c.expected);
    EXPECT_EQ(messages, c.messages);
    EXPECT_TRUE(form->sbTocke->isChecked());
  }
}

TEST_F(PointImportTest, NothingIsMadeWithoutASystemOrPoints) {
  // No coordinate system: the message, and no dialog.
  form->sbUvoziTockeClick();
  EXPECT_EQ(messages, Strings{"Koordinatni sistem ni izbran!"});
  EXPECT_EQ(dialogs, 0);

  AddKS({300, 300});
  struct Case {
    const char* name;
    std::string bytes;
    Strings messages;
  } cases[] = {
      {"empty", "", {"V datoteki ni točk."}},
      {"header only", "x;y\n\n", {"V datoteki ni točk."}},
      {"no good row", "x;y\n1\n", {BadRowsMessage({{2, "1"}})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    Choose("prazna.txt", c.bytes);
    form->sbUvoziTockeClick();
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(Picture().NextOfClass<TTocke>(nullptr), nullptr);
  }
  // A cancelled dialog, and a file that is not there.
  messages.clear();
  // An empty path stands for a cancelled dialog: no message, unlike the named file that does not
  // exist.
  importPath.clear();
  form->sbUvoziTockeClick();
  EXPECT_TRUE(messages.empty());
  importPath = dir.filePath("ni.csv");
  QTest::mouseClick(form->sbUvoziTocke, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ni.csv"), std::string::npos) << messages[0];
  EXPECT_EQ(Picture().NextOfClass<TTocke>(nullptr), nullptr);
}

TEST(PointFileText, Utf8StaysOtherBytesAreWindows1250) {
  EXPECT_EQ(PointFileText("1;2\n"), "1;2\n");
  EXPECT_EQ(PointFileText("\xEF\xBB\xBF\xC5\xA1"), "\xC5\xA1");
  EXPECT_EQ(PointFileText("\x9A\xE8"), "\xC5\xA1\xC4\x8D");
  // One stray byte makes the whole file Windows-1250.
  EXPECT_EQ(PointFileText("\xC5\xA1 \x9A"), "\xC4\xB9\xCB\x87 \xC5\xA1");
}

}  // namespace
