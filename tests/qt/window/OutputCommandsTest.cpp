// The picture out of the window: printing at true size (read back from a PDF
// printer with pdfinfo and pdftoppm), the print preview, the export in each
// format with its dialog, and Ctrl+C putting the picture on the clipboard.
#include "qt/ShownPanel.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "WindowFixture.h"
#include "qt/OutsideTools.h"
#include "qt/controls/Mysgrid.h"
#include "qt/editing/Ueditors.h"
#include "qt/window/FileDialogs.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first and last dark pixel of the image's middle row.
std::pair<int, int> DarkExtent(const QImage& image) {
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  const int y = gray.height() / 2;
  int first = -1, last = -1;
  for (int x = 0; x < gray.width(); ++x) {
    if (qGray(gray.pixel(x, y)) >= 160) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

class OutputCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    RunSettings().ExportBorder = 0;
    // A page of 100 × 30 mm whose grid lines run from edge to edge.
    Picture().Prostor()->SetSize(1000, 300);
    Picture().Prostor()->SetVezlaVidna(true);
  }
  QString Temp(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // The print dialog answered with a PDF printer on A4 writing to path.
  void PrintTo(const QString& path) {
    form->ChoosePrinter = [path, this](QPrinter& printer) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setPageOrientation(QPageLayout::Portrait);
      return true;
    };
  }
  QTemporaryDir dir;
};

TEST_F(OutputCommandsTest, PrintWritesOneA4PageWithTheTenCentimetresAtTrueSizeInItsMiddle) {
  if (!Have("pdfinfo") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils are not installed";
  const QString pdf = Temp("tisk.pdf");
  PrintTo(pdf);
  QTest::mouseClick(form->sbPrint, Qt::LeftButton);
  ASSERT_TRUE(messages.empty()) << messages.front();
  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, pdf});
  const QImage page(pdf + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(page.width(), 2100, 1);  // 210 mm at ten pixels a millimetre
  // From the first grid line to the last: 100 mm, centred on 210 mm.
  const auto [first, last] = DarkExtent(page);
  EXPECT_NEAR(first, 550, 2);
  EXPECT_NEAR(last - first, 1000, 3);

  // The printer stays chosen; a cancelled dialog prints nothing.
  QFile::remove(pdf);
  form->ChoosePrinter = [](QPrinter&) { return false; };
  QTest::mouseClick(form->sbPrint, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(OutputCommandsTest, APrintThatCannotBeMadeSaysSo) {
  struct {
    int width, height;
    const char* folder;
    const char* message;
  } const cases[] = {
      {4000, 3000, "", "večja od papirja"},        // larger than A4
      {1000, 300, "ni/mape/", "Tiskanje ni uspelo."},  // the printer's file cannot be written
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    messages.clear();
    Picture().Prostor()->SetSize(c.width, c.height);
    const QString pdf = Temp(c.folder) + QStringLiteral("tisk.pdf");
    PrintTo(pdf);
    QTest::mouseClick(form->sbPrint, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

// Where the print module is missing, printing and its preview say that
// printing failed, and neither asks the user anything.
TEST_F(OutputCommandsTest, WithoutThePrintModuleNothingPrintsAndTheWindowSaysSo) {
  form->FindPrinting = [] { return nullptr; };
  form->ChoosePrinter = [this](QPrinter&) {
    ++dialogs;
    return true;
  };
  form->ShowPrintPreview = [this](QPrinter&, const std::function<void(QPrinter&)>&) { ++dialogs; };
  for (QToolButton* button : {form->sbPrint, form->sbPreview}) {
    SCOPED_TRACE(button->objectName().toStdString());
    messages.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Tiskanje ni uspelo.");
  }
  EXPECT_EQ(dialogs, 0);
}

// The real preview dialog, looked at while it runs and then closed. A page
// too large for the paper is refused with the message and leaves an empty
// sheet, not the page the preview showed before.
TEST_F(OutputCommandsTest, ThePreviewShowsThePageAndSaysWhenItIsTooLarge) {
  struct {
    int width;
    bool fits;
  } const cases[] = {{1000, true}, {4000, false}, {1000, true}};
  int shownDark = 0;  // the dark pixels of the preview of the page that fits
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Picture().Prostor()->SetSize(c.width, 300);
    messages.clear();
    int pages = -1;
    int dark = -1;
    QTimer::singleShot(50, [&] {
      auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (auto* view = dialog->findChild<QPrintPreviewWidget*>()) {
        pages = view->pageCount();
        view->fitInView();
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        dark = 0;
        for (int y = 0; y < shown.height(); ++y)
          for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 60;
      }
      dialog->reject();
    });
    QTest::mouseClick(form->sbPreview, Qt::LeftButton);
    QTest::qWait(1);
    EXPECT_EQ(pages, 1);
    if (c.fits) {
      EXPECT_GT(dark, 1000);  // the grid's lines
      shownDark = dark;
      EXPECT_TRUE(messages.empty());
    } else {
      EXPECT_LT(dark, shownDark / 3);  // the sheet's edge only
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("večja od papirja"), std::string::npos) << messages[0];
    }
  }
}

TEST_F(OutputCommandsTest, TheExportWritesTheFormatItsNameAsksFor) {
  struct {
    const char* name;
    QByteArray start;  // the file's first bytes
  } const cases[] = {
      {"slika.WMF", QByteArray("\xD7\xCD\xC6\x9A", 4)},
      {"slika.PDF", "%PDF-"},
      {"slika.pdf", "%PDF-"},
      {"slika.SVG", "<?xml"},
      {"slika.PNG", "\x89PNG"},
      {"slika.txt", QByteArray("\xD7\xCD\xC6\x9A", 4)},  // any other name: the metafile
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Temp(c.name);
    form->ChooseExportPath = [path](const QString&) { return path; };
    QTest::mouseClick(form->sbShrani, Qt::LeftButton);
    EXPECT_TRUE(ReadAll(path).startsWith(c.start));
  }
  EXPECT_TRUE(messages.empty());
  const QImage png(Temp("slika.PNG"));
  EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 300, 0.5);
  EXPECT_NEAR(png.width(), 1181, 1);  // 100 mm at 300 dpi
  EXPECT_TRUE(ReadAll(Temp("slika.SVG")).contains("width=\"100mm\""));

  // A document proposes its name with the extension of the last format.
  Picture().FileName = Temp("graf.VEZ").toStdString();
  QString proposed;
  form->ChooseExportPath = [&](const QString& start) {
    proposed = start;
    return QString();
  };
  QTest::mouseClick(form->sbShrani, Qt::LeftButton);
  EXPECT_EQ(proposed, Temp("graf.WMF"));  // after a name of no format
  form->ChooseExportPath = [&](const QString&) { return Temp("graf.SVG"); };
  QTest::mouseClick(form->sbShrani, Qt::LeftButton);
  form->ChooseExportPath = [&](const QString& start) {
    proposed = start;
    return QString();
  };
  QTest::mouseClick(form->sbShrani, Qt::LeftButton);
  EXPECT_EQ(proposed, Temp("graf.SVG"));
}

// The export's own dialog: it starts with the filter of the proposal's
// extension, and another filter proposes the name with that extension.
TEST_F(OutputCommandsTest, TheExportDialogFollowsTheChosenFormat) {
  QString startFilter, startName, nameAfter, folder;
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    startFilter = dialog->selectedNameFilter();
    folder = dialog->directory().absolutePath();
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (types && name) {
      startName = name->text();
      types->setCurrentIndex(types->findText(QStringLiteral("PNG, 300 dpi (*.PNG)")));
      emit types->activated(types->currentIndex());
      nameAfter = name->text();
    }
    dialog->reject();
  });
  // Started as a document named on the command line would be: relative to
  // the working folder.
  EXPECT_TRUE(RunExportDialog(form.get(), QDir::current().relativeFilePath(Temp("graf.PDF"))).isEmpty());
  EXPECT_EQ(startFilter, "PDF (*.PDF)");
  EXPECT_EQ(folder, QDir(dir.path()).canonicalPath());
  EXPECT_EQ(startName, "graf.PDF");
  EXPECT_EQ(nameAfter, "graf.PNG");
}

TEST_F(OutputCommandsTest, CtrlCCopiesThePictureUnlessTextOrCellsHaveTheFocus) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  form->zoomBox->setFocus();
  const QPoint overView(form->zoomBox->width() - 5, form->zoomBox->height() / 2);
  QCursor::setPos(form->zoomBox->mapToGlobal(overView));
  QTest::mouseMove(form->zoomBox, overView);
  QTest::keyPress(form->zoomBox, Qt::Key_Control, Qt::ControlModifier);
  QTest::keyClick(form->zoomBox, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* data = clipboard->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
  EXPECT_TRUE(data->hasFormat(QStringLiteral("image/x-wmf")));
  EXPECT_NEAR(qvariant_cast<QImage>(data->imageData()).width(), 1181, 1);  // at 300 dpi
  EXPECT_EQ(form->HintPanel->text(), "Slika je kopirana na odložišče.");
  // Letting go of Ctrl refreshes the pointer's status; the message stays.
  QTest::keyRelease(form->zoomBox, Qt::Key_Control);
  EXPECT_EQ(form->HintPanel->text(), "Slika je kopirana na odložišče.");
  EXPECT_TRUE(messages.empty());

  // In a field of the panel Ctrl+C copies the selected text.
  QLineEdit* field = ShownPanel<TProstorPanel>()->ProstorSirina;
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(clipboard->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
  EXPECT_EQ(clipboard->text(), field->text());

  // The tool-bar button copies wherever the focus is.
  QTest::mouseClick(form->sbCopy, Qt::LeftButton);
  EXPECT_TRUE(clipboard->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
}

}  // namespace
