// The interface's language: the choice and how it is kept, the window, the
// settings dialog, the message boxes and the core's messages in English and
// in Slovenian, and a translation file with nothing left untranslated.
#include "qt/ShownPanel.h"
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <set>

#include "editing/EditText.h"
#include "model/PointData.h"
#include "platform/Exceptions.h"
#include "platform/Translate.h"
#include "qt/FieldRoom.h"
#include "qt/controls/Ccolor.h"
#include "qt/editing/Ueditors.h"
#include "qt/window/Language.h"
#include "qt/window/MessageBoxes.h"
#include "qt/window/Nastavi.h"
#include "WindowFixture.h"

namespace {

TEST(LanguageChoice, EnglishWhenChosenOrWhenTheSystemSpeaksIt) {
  struct Case {
    TLanguage language;
    const char* system;
    bool english;
  };
  const Case cases[] = {
      {TLanguage::Slovenian, "en_US", false}, {TLanguage::Slovenian, "sl_SI", false},
      {TLanguage::English, "sl_SI", true},    {TLanguage::English, "de_DE", true},
      {TLanguage::System, "en_US", true},     {TLanguage::System, "en_GB", true},
      {TLanguage::System, "sl_SI", false},    {TLanguage::System, "de_DE", false},
      {TLanguage::System, "C", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChoosesEnglish(c.language, QLocale(QString::fromLatin1(c.system))), c.english)
        << static_cast<int>(c.language) << " " << c.system;
}

TEST(LanguageChoice, IsKeptAndAnUnknownOneIsSlovenian) {
  for (const TLanguage l : {TLanguage::English, TLanguage::System, TLanguage::Slovenian}) {
    StoreLanguage(l);
    EXPECT_EQ(StoredLanguage(), l);
  }
  QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")).setValue(QStringLiteral("language"), "fr");
  EXPECT_EQ(StoredLanguage(), TLanguage::Slovenian);
  QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")).remove(QStringLiteral("language"));
  EXPECT_EQ(StoredLanguage(), TLanguage::Slovenian);
}

TEST(LanguageChoice, TheSettingsDialogShowsAndKeepsIt) {
  TSettingsScope keep;
  StoreLanguage(TLanguage::System);
  for (const TLanguage chosen : {TLanguage::English, TLanguage::Slovenian}) {
    Tnastavitve dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // It opens at the kept choice; OK keeps the new one.
    EXPECT_EQ(dialog.jezik->currentData().toInt(), static_cast<int>(StoredLanguage()));
    dialog.jezik->setCurrentIndex(dialog.jezik->findData(static_cast<int>(chosen)));
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredLanguage(), chosen);
  }
  // Cancel keeps what was kept.
  Tnastavitve dialog;
  dialog.show();
  dialog.jezik->setCurrentIndex(dialog.jezik->findData(static_cast<int>(TLanguage::English)));
  QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
  EXPECT_EQ(StoredLanguage(), TLanguage::Slovenian);
}

TEST(FillIn, PutsTheValuesInTheirPlacesAndLeavesOtherPercentSigns) {
  EXPECT_EQ(FillIn("%2 x %1 mm", {"3", "4"}), "4 x 3 mm");
  EXPECT_EQ(FillIn("100 % of %1", {"x"}), "100 % of x");
  EXPECT_EQ(FillIn("%1 and %3", {"a"}), "a and %3");
  // A value is not read as a pattern.
  EXPECT_EQ(FillIn("'%1' %2", {"%2", "b"}), "'%2' b");
}

// The texts each language shows; the window and its panels are made after
// the language is installed, as at a start.
struct TLanguageTexts {
  bool english;
  const char* functionHint;    // the tool-bar button's tooltip
  const char* undoStatus;      // its long hint in the status line
  const char* ksCaption;       // a panel's caption
  const char* firstColour;     // a combo item
  const char* noKS;            // a message of the window
  const char* settingsTitle;   // the settings dialog
  const char* languageGroup;
  const char* yes;             // the question box's buttons
  const char* no;
  const char* badNumber;       // a message of the core with a value in it
  const char* moreRows;
  const char* secondKS;        // an element in the element list
};

const TLanguageTexts kSlovenian{false,
                                "Dodaj funkcijo",
                                " Ctrl+Z - Razveljavi zadnjo spremembo",
                                "Koordinatni sistem",
                                "črna",
                                "Koordinatni sistem ni izbran!",
                                "Nastavitve",
                                "Jezik",
                                "&Da",
                                "&Ne",
                                "'abc' ni veljavno število",
                                "… in še 2",
                                "Koordinatni sistem 2"};
const TLanguageTexts kEnglish{true,
                              "Add function",
                              " Ctrl+Z - Undo the last change",
                              "Coordinate system",
                              "black",
                              "No coordinate system is selected!",
                              "Settings",
                              "Language",
                              "&Yes",
                              "&No",
                              "'abc' is not a valid number",
                              "… and 2 more",
                              "Coordinate system 2"};

void PrintTo(const TLanguageTexts& t, std::ostream* out) { *out << (t.english ? "English" : "Slovenian"); }

class LanguageWindowTest : public WindowTest, public testing::WithParamInterface<TLanguageTexts> {
 protected:
  // Before the fixture makes its window.
  LanguageWindowTest() { EXPECT_TRUE(InstallLanguage(GetParam().english)); }
  ~LanguageWindowTest() override { RemoveLanguage(); }
};

TEST_P(LanguageWindowTest, WindowPanelsDialogAndMessagesSpeakTheLanguage) {
  const TLanguageTexts& t = GetParam();
  EXPECT_EQ(form->sbFunkcija->toolTip().toStdString(), t.functionHint);
  EXPECT_EQ(form->sbUndo->statusTip().toStdString(), t.undoStatus);
  {
    const TKoordinatniSPanel ks;
    EXPECT_EQ(ks.title().toStdString(), t.ksCaption);
    EXPECT_EQ(ks.koBarva->itemText(0).toStdString(), t.firstColour);
  }

  // Points need a coordinate system.
  form->sbTockeClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], t.noKS);

  // The element list shows the kind of element in the language; the
  // document keeps the name as made, and a choice in the list finds it.
  AddKS({300, 300});
  TKoordinatniS* second = AddKS({500, 500});
  EXPECT_EQ(second->longName(), "Koordinatni sistem 2");
  ASSERT_EQ(form->cbObjekti->count(), 3);
  EXPECT_EQ(form->cbObjekti->itemText(2).toStdString(), t.secondKS);
  form->cbObjekti->setCurrentIndex(0);
  emit form->cbObjekti->activated(0);
  EXPECT_NE(Picture().Selected(), second);
  form->cbObjekti->setCurrentIndex(2);
  emit form->cbObjekti->activated(2);
  EXPECT_EQ(Picture().Selected(), second);


  Tnastavitve dialog;
  EXPECT_EQ(dialog.windowTitle().toStdString(), t.settingsTitle);
  EXPECT_EQ(dialog.jezik->parentWidget()->property("title").toString().toStdString(), t.languageGroup);
  // Each language keeps its own name in the choice.
  EXPECT_EQ(dialog.jezik->itemText(0), QStringLiteral("Slovenščina"));
  EXPECT_EQ(dialog.jezik->itemText(1), QStringLiteral("English"));

  // The core's messages, their values put in after the translation.
  try {
    StrToFloat("abc");
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), t.badNumber);
  }
  std::vector<TBadPointRow> bad(12, TBadPointRow{1, "x"});
  const std::string rows = BadRowsMessage(bad);
  EXPECT_EQ(rows.substr(rows.rfind('\n') + 1), t.moreRows);
}

TEST_P(LanguageWindowTest, TheQuestionBoxHasTheLanguagesButtons) {
  const TLanguageTexts& t = GetParam();
  const QuestionFunction recorder = SetQuestionFunction({});
  InstallMessageBoxes();
  QString yes, no;
  // The box is modal: read it and answer No once it shows.
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    yes = box->button(QMessageBox::Yes)->text();
    no = box->button(QMessageBox::No)->text();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(AskYesNo("?"));
  EXPECT_EQ(yes.toStdString(), t.yes);
  EXPECT_EQ(no.toStdString(), t.no);
  SetMessageFunction([this](const std::string& text) { messages.push_back(text); });
  SetQuestionFunction(recorder);
}

// A window narrower than the whole tool bar takes its width; the zoom field
// still shows "cela slika" whole and the tool bar's controls lie side by
// side without covering one another; what does not fit is cut off at the
// right end.
TEST_P(LanguageWindowTest, TheToolBarKeepsItsControlsWholeAtAnyWidth) {
  const int whole = form->cbZoom->count() - 1;
  form->cbZoom->setCurrentIndex(whole);
  const QString text = form->cbZoom->currentText();
  EXPECT_EQ(text, GetParam().english ? "fit page" : "cela slika");
  for (const int width : {600, 731, 800, 1300}) {
    SCOPED_TRACE(width);
    form->resize(width, form->height());
    QApplication::processEvents();
    EXPECT_EQ(form->width(), width);
    EXPECT_TRUE(ShowsWhole(form->cbZoom->lineEdit(), text)) << TextRoom(form->cbZoom->lineEdit());
    EXPECT_LE(form->cbZoom->mapTo(form.get(), QPoint(form->cbZoom->width(), 0)).x(), form->width());
    std::vector<QRect> places;
    for (QWidget* w : form->ToolBar->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(form->ToolBar) || !(qobject_cast<QToolButton*>(w) || qobject_cast<QComboBox*>(w))) continue;
      places.emplace_back(w->mapTo(form->ToolBar, QPoint(0, 0)), w->size());
    }
    for (size_t i = 0; i < places.size(); ++i)
      for (size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(places[i].intersects(places[j])) << i << " " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindowTest, testing::Values(kSlovenian, kEnglish),
                         [](const auto& info) { return info.param.english ? "English" : "Slovenian"; });

// The placeholders (%1 …) of a text, in order of number.
std::multiset<QString> Placeholders(const QString& text) {
  std::multiset<QString> found;
  for (const auto& m : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text)) found.insert(m.captured());
  return found;
}
// Whether a text has an accelerator: an & before a character other than &.
bool HasAccelerator(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return true;
    ++i;
  }
  return false;
}

TEST(TranslationFile, EveryTextIsTranslatedWithItsPlaceholdersAndAccelerator) {
  QFile file(QStringLiteral(VEZLA_TRANSLATION_FILE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString context, source;
  int messages = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      ++messages;
      const QString where = context + QStringLiteral(": ") + source;
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      const QString text = xml.readElementText();
      EXPECT_TRUE(type.isEmpty()) << where.toStdString() << " is " << type.toStdString();
      EXPECT_FALSE(text.trimmed().isEmpty()) << where.toStdString();
      EXPECT_EQ(Placeholders(text), Placeholders(source)) << where.toStdString();
      EXPECT_EQ(HasAccelerator(text), HasAccelerator(source)) << where.toStdString();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(messages, 0);
}

}  // namespace
