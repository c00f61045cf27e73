// The table of output formats: its rows, each format's writer, the export
// dialog's filters and the clipboard's formats all come from it.
#include <QFile>
#include <QMimeData>
#include <set>

#include "WindowFixture.h"
#include "qt/output/Output.h"
#include "qt/output/PainterFormats.h"
#include "qt/window/FileDialogs.h"
#include "support/TempDir.h"
#include "view/OutputFormats.h"

namespace {

// Holds the output format table to a hand-written list of expected rows, then follows the formats
// to where they are used: written files, export filters and clipboard data. The first test
// compares the two lists by position, the file test finds its case by extension, and the last two
// spell out their expected values themselves.
struct TFormatCase {
  const char* extension;
  const char* filter;
  bool takesDpi;
  bool picture;
  std::vector<std::string> clipboardTypes;
  // The first bytes of a file of the format.
  QByteArray signature;
};

// The rows must stand in the table's own order, since the first test pairs them by index. An empty
// filter goes with picture being false, as for VEZ.
const std::vector<TFormatCase>& Expected() {
  static const std::vector<TFormatCase> cases = {
      {"WMF", "Windows Meta File", false, true, {"image/x-wmf", "image/wmf"}, QByteArray("\xD7\xCD\xC6\x9A", 4)},
      {"PDF", "PDF", false, true, {}, "%PDF-"},
      {"SVG", "SVG", false, true, {"image/svg+xml"}, "<?xml"},
      {"PNG", "PNG, 300 dpi", true, true, {}, "\x89PNG"},
      {"VEZ", "", false, false, {}, "TPF0"},
  };
  return cases;
}

TEST(OutputFormats, TheTableHoldsEachFormatInOrderWithItsPlaces) {
  // This test runs without the window fixture, so it makes this call itself before reading the
  // table.
  EnsurePainterFormats();
  const std::vector<TOutputFormat>& formats = OutputFormats();
  // Stops the test on a mismatch, because the loop indexes Expected() by the table's size.
  ASSERT_EQ(formats.size(), Expected().size());
  for (std::size_t i = 0; i < formats.size(); ++i) {
    const TOutputFormat& f = formats[i];
    const TFormatCase& c = Expected()[i];
    SCOPED_TRACE(c.extension);
    EXPECT_EQ(f.extension, c.extension);
    EXPECT_EQ(f.filter, c.filter);
    EXPECT_EQ(f.takesDpi, c.takesDpi);
    EXPECT_EQ(f.picture, c.picture);
    EXPECT_EQ(f.clipboardTypes, c.clipboardTypes);
    // A row has a bytes function exactly when it names clipboard types: SVG has one, PNG has none
    // although it is a picture.
    EXPECT_EQ(bool(f.bytes), !c.clipboardTypes.empty());
    // The lookup ignores case, so "wmf" finds WMF, and it returns the table's own row, not a copy.
    EXPECT_EQ(FindOutputFormat(QString::fromLatin1(c.extension).toLower().toStdString()), &f);
  }
  EXPECT_EQ(FindOutputFormat("TXT"), nullptr);
}

TEST_F(WindowTest, EachFormatOfTheTableWritesItsOwnKindOfFile) {
  TempDir dir("vezla-formats");
  for (const TOutputFormat& f : OutputFormats()) {
    SCOPED_TRACE(f.extension);
    const std::string path = (dir / ("out." + f.extension)).string();
    f.write(Picture(), path, 96);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Eight bytes are enough, as the longest signature has five.
    const QByteArray head = file.read(8);
    bool known = false;
    for (const TFormatCase& c : Expected()) {
      if (f.extension != c.extension) continue;
      known = true;
      EXPECT_TRUE(head.startsWith(c.signature)) << head.toHex().toStdString();
    }
    EXPECT_TRUE(known) << "a format without its case in this test";
  }
}

TEST_F(WindowTest, TheExportDialogOffersThePictureFormatsOfTheTable) {
  // VEZ is missing because it is not a picture format; the entry for all files closes the list.
  EXPECT_EQ(ExportFilters(), (QStringList{"Windows Meta File (*.WMF)", "PDF (*.PDF)", "SVG (*.SVG)",
                                          "PNG, 300 dpi (*.PNG)", "Vse datoteke (*)"}));
}

TEST_F(WindowTest, TheClipboardCarriesEveryFormatItOffers) {
  std::unique_ptr<QMimeData> data(PictureMimeData(Picture()));
  const QStringList formats = data->formats();
  // Compared as sets, so the order of the formats does not matter.
  EXPECT_EQ(std::set<QString>(formats.begin(), formats.end()),
            (std::set<QString>{"image/svg+xml", "image/x-wmf", "image/wmf", "application/x-qt-image"}));
  for (const char* type : {"image/svg+xml", "image/x-wmf", "image/wmf"})
    EXPECT_FALSE(data->data(type).isEmpty()) << type;
  EXPECT_EQ(data->data("image/x-wmf"), data->data("image/wmf"));
}

}  // namespace
