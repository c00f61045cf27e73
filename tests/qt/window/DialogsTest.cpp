// The settings dialog's validation and storing, the About box with its logo,
// and the program's icon.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/Settings.h"
#include "qt/sound/SoundModuleLoader.h"
#include "qt/window/Clogo.h"
#include "qt/window/LazyIcon.h"
#include "qt/window/Nastavi.h"
#include "qt/window/ProgramIcon.h"
#include "qt/window/Uabout.h"

namespace {

// Members are built in the order they are declared and destroyed in reverse. keep therefore
// surrounds the whole life of the dialog, and messages outlives the recorder that writes into it.
class SettingsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    dialog.show();
    // Visibility and focus are checked on a window that is really on screen. A failed assertion
    // here makes gtest skip the test's body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  // Clicks the button as a user would, so validation, storing and closing all run through the
  // dialog's own handler.
  void Confirm() { QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton); }

  TSettingsScope keep;
  std::vector<std::string> messages;
  TMessageScope recorder{[this](const std::string& text) { messages.push_back(text); }};
  Tnastavitve dialog;
};

TEST_F(SettingsDialogTest, FirstOpeningShowsTheDefaults) {
  EXPECT_FALSE(dialog.prozorna->isChecked());
  EXPECT_TRUE(dialog.rob->isChecked());
  EXPECT_TRUE(dialog.robKoliko->isVisible());
  // The field shows a tenth of the stored border: ExportBorder stands at 20 before anything is
  // confirmed, as the cancel test reads it, and appears here as 2.
  EXPECT_EQ(dialog.robKoliko->text(), "2");
  EXPECT_EQ(dialog.kakoBlizu->text(), "5");
}

TEST_F(SettingsDialogTest, StoresTrimmedNumbersAndClosesWithOk) {
  dialog.prozorna->setChecked(true);
  // The blanks are accepted and removed: the field itself reads "3" afterwards, and 3 is stored as
  // 3 * 10 = 30. The distance is stored as typed, with 0 as a valid value.
  dialog.robKoliko->setText(" 3 ");
  dialog.kakoBlizu->setText("0");
  Confirm();
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.robKoliko->text(), "3");
  EXPECT_EQ(RunSettings().ExportBorder, 30);
  EXPECT_EQ(RunSettings().GridMinPixels, 0);
  EXPECT_TRUE(RunSettings().ExportTransparent);
}

TEST_F(SettingsDialogTest, NoBorderIsStoredAsZeroAndShownUntickedNextTime) {
  // Unticking hides the field at once, before anything is confirmed.
  dialog.rob->setChecked(false);
  EXPECT_FALSE(dialog.robKoliko->isVisible());
  // With the border off its field is neither checked nor used.
  dialog.robKoliko->setText("nonsense");
  Confirm();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(RunSettings().ExportBorder, 0);

  // The same dialog object is shown again, so its fields must be filled anew from the settings on
  // each showing. Otherwise "nonsense" would still stand in the hidden field.
  dialog.show();
  EXPECT_FALSE(dialog.rob->isChecked());
  EXPECT_TRUE(dialog.robKoliko->text().isEmpty());
  EXPECT_FALSE(dialog.robKoliko->isVisible());
  EXPECT_FALSE(dialog.LabelMM->isVisible());
}

TEST_F(SettingsDialogTest, CancelKeepsEverySetting) {
  dialog.prozorna->setChecked(true);
  // Both numbers are valid and differ from the defaults, so a cancel that stored them would show
  // up as 70 and 9.
  dialog.robKoliko->setText("7");
  dialog.kakoBlizu->setText("9");
  QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(RunSettings().ExportTransparent);
  EXPECT_EQ(RunSettings().ExportBorder, 20);
  EXPECT_EQ(RunSettings().GridMinPixels, 5);
}

TEST_F(SettingsDialogTest, RefusesWhatIsNotAWholeUnsignedNumberAndSaysWhenOneIsTooBig) {
  const char* const notWhole = "Vnesi celo nepredznačeno število!";
  // Each case has one faulty field beside a valid one. 3276 is the largest border because it is
  // stored tenfold: 32760 still fits the limit of 32767, while 3277 would give 32770. A number of
  // eleven digits must still be called too big, not malformed. "-0" fails for its sign although
  // its value is zero, and a digit from another script is not taken as a number.
  const struct {
    const char* border;
    const char* distance;
    bool borderFaulty;  // else the distance is
    const char* message;
  } cases[] = {
      {"", "5", true, notWhole},
      {"-1", "5", true, notWhole},
      {"1.5", "5", true, notWhole},
      {"+2", "5", true, notWhole},
      {"2 3", "5", true, notWhole},
      {"3277", "5", true, "Število je preveliko: največ 3276!"},
      {"99999999999", "5", true, "Število je preveliko: največ 3276!"},
      {"2", "", false, notWhole},
      {"2", "abc", false, notWhole},
      {"2", "32768", false, "Število je preveliko: največ 32767!"},
      {"2", "99999", false, "Število je preveliko: največ 32767!"},
      {"2", "-0", false, notWhole},
      {"2", "٣", false, notWhole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.border) + " / " + c.distance);
    messages.clear();
    // A widget has the focus only while its window is the active one, so the dialog is activated
    // again before each case.
    dialog.activateWindow();
    dialog.robKoliko->setText(QString::fromUtf8(c.border));
    dialog.kakoBlizu->setText(QString::fromUtf8(c.distance));
    Confirm();
    // Comparing the whole list also proves that one refusal gives exactly one message.
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(dialog.isVisible());
    QWidget* faulty = c.borderFaulty ? static_cast<QWidget*>(dialog.robKoliko) : dialog.kakoBlizu;
    EXPECT_TRUE(faulty->hasFocus());
    EXPECT_EQ(RunSettings().ExportBorder, 20);
    EXPECT_EQ(RunSettings().GridMinPixels, 5);
  }
}

TEST(LogoTest, LinesOfTheAboutBoxLogo) {
  // A line holds its start and end, the tick it begins at, its pixels per tick, its fixed
  // coordinate and whether it is vertical. The first runs from x = 27 to 133 at y = 54, from tick
  // 20 on, 2 pixels a tick.
  const auto lines = Tlogo::BuildLines(160, 160);
  const TCrta expected[] = {
      {27, 133, 20, 2, 54, false},  {27, 133, 60, 2, 81, false},  {27, 133, 98, 2, 108, false},
      {27, 133, 138, 4, 54, true},  {27, 133, 138, 4, 81, true},  {27, 133, 138, 4, 108, true},
  };
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // Complete at ticks 73, 113, 151 and, for the vertical ones, after 26.5 ticks.
  const int complete[] = {73, 113, 151, 165, 165, 165};
  for (int i = 0; i < 6; ++i) {
    EXPECT_LT(Tlogo::LineEnd(lines[i], complete[i] - 1), 133) << "line " << i + 1;
    EXPECT_EQ(Tlogo::LineEnd(lines[i], complete[i]), 133) << "line " << i + 1;
  }
  // Before its starting tick a line's end lies short of its own beginning; at that tick the two
  // coincide.
  EXPECT_LT(Tlogo::LineEnd(lines[0], 19), 27);
  EXPECT_EQ(Tlogo::LineEnd(lines[0], 20), 27);
}

TEST(LogoTest, AnimationRunsTwoHundredTicksThenShowsTheWholeGrid) {
  TfAbout about;
  Tlogo& logo = *about.logo1;
  EXPECT_EQ(logo.PenWidth(), 10);
  EXPECT_EQ(logo.FontPointSize(), 10);
  // Painted while the timer is off, every line is complete.
  const QImage still = logo.grab().toImage();
  EXPECT_EQ(logo.Tick(), Tlogo::kTimerOff);
  EXPECT_EQ(QColor(still.pixel(133, 54)), QColor(Qt::black));  // end of line 1
  EXPECT_EQ(QColor(still.pixel(108, 133)), QColor(Qt::black));  // end of line 6

  // Showing the box starts over; silent where the machine has no sound.
  about.show();
  EXPECT_TRUE(logo.Animating());
  EXPECT_EQ(logo.Tick(), 0);
  const QImage start = logo.grab().toImage();
  EXPECT_EQ(QColor(start.pixel(80, 54)), QColor(Qt::yellow));
  // The ticks are given by hand instead of waiting for the timer. One fewer than kLastTick must
  // leave the animation running, and the next one stops it.
  for (int i = 0; i < Tlogo::kLastTick - 1; ++i) logo.TimerTick();
  EXPECT_TRUE(logo.Animating());
  logo.TimerTick();
  EXPECT_FALSE(logo.Animating());
  const QImage end = logo.grab().toImage();
  // The finished animation must match, pixel for pixel, the picture painted before it ever ran.
  EXPECT_EQ(end, still);
  about.accept();
}

TEST(LogoTest, TheSoundIsAResourceOfTheProgram) {
  TZvok zvok("zvok_1");
  EXPECT_TRUE(zvok.Found());
  QFile file(":/ZVOK/ZVOK_1.wav");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray wave = file.readAll();
  // Must stay an assertion that ends the test: the header bytes below are read by index and need
  // the file to be long enough.
  ASSERT_EQ(wave.size(), 103756);
  EXPECT_EQ(wave.left(4), "RIFF");
  EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
  // Joins two bytes, the lower one first. The casts keep a byte above 127 from becoming negative.
  // For the sampling rate, 0x11 | 0x2B << 8 gives 17 + 11008 = 11025.
  const auto u16 = [&](int at) { return quint8(wave[at]) | quint8(wave[at + 1]) << 8; };
  EXPECT_EQ(u16(20), 1);      // PCM
  EXPECT_EQ(u16(22), 1);      // mono
  EXPECT_EQ(u16(24), 11025);  // samples per second
  EXPECT_EQ(u16(34), 8);      // bits per sample

  // A missing sound is silent, not an error.
  TZvok missing("nothing", {VEZLA_SOUND_MODULE_FOLDER});
  EXPECT_FALSE(missing.Found());
  missing.Play();
  EXPECT_FALSE(missing.HasPlayer());
}

// The sound is played by a module loaded on the first Play; wherever the
// module is missing or cannot be loaded, the sound is silent and nothing
// else happens.
TEST(LogoTest, TheSoundModuleIsLoadedOnFirstPlayAndMayBeMissing) {
  TZvok zvok("zvok_1", {VEZLA_SOUND_MODULE_FOLDER});
  // Building the object loads nothing yet; the player appears with the first Play.
  EXPECT_FALSE(zvok.HasPlayer());
  zvok.Play();
  EXPECT_TRUE(zvok.HasPlayer());
  zvok.Play();
  zvok.Stop();

  QTemporaryDir empty, broken;
  ASSERT_TRUE(empty.isValid() && broken.isValid());
  // The file bears the module's exact name, so it is found and then fails to load, which is a
  // different path from not being found.
  QFile notALibrary(broken.filePath(VEZLA_SOUND_MODULE_FILE));
  ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
  notALibrary.write("not a library");
  // Closing writes the buffered text to disk before the module loader looks at the file.
  notALibrary.close();
  // The cases are no folder at all, a folder without the module, one with an unloadable module and
  // one that does not exist.
  for (const QStringList& folders : {QStringList{}, QStringList{empty.path()}, QStringList{broken.path()},
                                     QStringList{empty.path() + "/missing"}}) {
    TZvok silent("zvok_1", folders);
    // The sound itself is present, so the silence comes from the module alone.
    EXPECT_TRUE(silent.Found());
    silent.Play();
    silent.Stop();
    EXPECT_FALSE(silent.HasPlayer()) << folders.join(u';').toStdString();
  }
  // A folder without the module is passed over for the next one.
  TZvok later("zvok_1", {empty.path(), broken.path(), VEZLA_SOUND_MODULE_FOLDER});
  later.Play();
  EXPECT_TRUE(later.HasPlayer());
}

// The program looks beside itself first, then in its installation's library
// folder.
TEST(LogoTest, TheSoundModuleIsLookedForBesideTheProgramFirst) {
  const QStringList folders = SoundModuleFolders();
  // front() must not be called on an empty list, so the test ends here if there are no folders.
  ASSERT_FALSE(folders.isEmpty());
  EXPECT_EQ(folders.front(), QCoreApplication::applicationDirPath());
}

TEST(AboutBoxTest, KeepsItsOwnTextAndAddsTheProgramsVersion) {
  TfAbout about;
  EXPECT_EQ(about.ProductLabel->text(), QString::fromUtf8("Vezla 1.0ß2 - 21.2.96"));
  EXPECT_EQ(about.VersionLabel->text(), QString::fromUtf8("Različica " VEZLA_VERSION));
  about.show();
  // Sizes and positions are measured below, so the box must be laid out and shown first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  // The added line leaves every text whole and the button inside the box.
  for (QWidget* w : std::initializer_list<QWidget*>{about.ProductLabel, about.VersionLabel, about.AuthorLabel,
                                                   about.LicenceLabel, about.MailLabel, about.AddressLabel,
                                                   about.OKButton}) {
    // The size hint is the height the text needs; a smaller widget would cut it off.
    EXPECT_GE(w->height(), w->sizeHint().height()) << qPrintable(w->property("text").toString());
    // The position is translated into the box's coordinates, which also holds for a widget nested
    // in another one.
    EXPECT_TRUE(about.rect().contains(QRect(w->mapTo(&about, QPoint(0, 0)), w->size())))
        << qPrintable(w->property("text").toString()) << " leaves the box";
  }
  about.accept();
}

// A lazy icon reads its pictures on the first question about them, once for
// it and its copies, and then answers as the icon made from them; being set
// on a window and asked whether it is null need no pictures.
TEST(LazyIconTest, MakesTheIconOnItsFirstUseAndAnswersAsIt) {
  // Serves both the lazy icon and the plain one it is compared with, so both come from the same
  // pictures.
  const auto make = [] {
    QIcon icon;
    icon.addFile(":/icons/vezla-16.png", QSize(16, 16));
    icon.addFile(":/icons/vezla-32.png", QSize(32, 32));
    return icon;
  };
  int made = 0;
  const QIcon lazy = LazyIcon([&] {
    ++made;
    return make();
  });
  // Copied before the first use. The first question goes to the copy and later ones to lazy, so a
  // count of 1 shows that both share one result.
  const QIcon copy = lazy;
  QWidget window;
  window.setWindowIcon(copy);
  EXPECT_FALSE(lazy.isNull());
  EXPECT_EQ(made, 0);

  // Calls make directly, past the counting wrapper, so made stays as it was.
  const QIcon real = make();
  EXPECT_EQ(copy.availableSizes(), real.availableSizes());
  EXPECT_EQ(made, 1);
  // 16 and 32 have pictures of their own; 24 and 40 do not and show how the icon answers for other
  // sizes.
  for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(40, 40)}) {
    EXPECT_EQ(lazy.actualSize(size), real.actualSize(size));
    EXPECT_EQ(lazy.pixmap(size).toImage(), real.pixmap(size).toImage());
    const auto painted = [size](const QIcon& icon, QIcon::Mode mode) {
      // The area is 6 pixels larger each way, so painting is asked for 22, 30, 38 and 46, none of
      // which has its own picture.
      QImage image(size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      QPainter painter(&image);
      icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
      return image;
    };
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
      EXPECT_EQ(painted(lazy, mode), painted(real, mode)) << size.width() << " " << mode;
  }
  EXPECT_EQ(made, 1);
}

TEST(ProgramIdentityTest, WindowsCarryTheIconDrawnForEachSize) {
  InstallProgramIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), "vezla");
  const QIcon icon = QGuiApplication::windowIcon();
  for (int size : {16, 22, 32, 48, 64, 128, 256}) {
    const QImage drawn(QStringLiteral(":/icons/vezla-%1.png").arg(size));
    // A missing resource gives a null image of size 0 x 0 and stops the test here. The comparison
    // below converts both sides to one pixel format, because images of different formats are
    // unequal.
    ASSERT_EQ(drawn.size(), QSize(size, size)) << size;
    // Each size is its own drawing, not another one scaled.
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << size;
  }
}

}  // namespace
