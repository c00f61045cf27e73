// Qt's standard buttons speak the window's language: Slovenian texts from the
// program where Qt's own Slovenian catalogue has none, English otherwise.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include "qt/window/Language.h"

namespace {

// Reads the text of one standard button from a button box built for that check alone, so the text
// comes from the language installed just before. The cases go from Slovenian to English without a
// RemoveLanguage between them, so each InstallLanguage must take the place of the last.
QString ButtonText(QDialogButtonBox::StandardButton which) {
  QDialogButtonBox box(which);
  return box.button(which)->text();
}

TEST(StandardButtons, SpeakTheWindowsLanguage) {
  const struct {
    bool english;
    QDialogButtonBox::StandardButton button;
    const char* text;
  } cases[] = {
      {false, QDialogButtonBox::Ok, "V redu"},      {false, QDialogButtonBox::Cancel, "Prekliči"},
      {false, QDialogButtonBox::Save, "Shrani"},    {false, QDialogButtonBox::Discard, "Zavrzi"},
      {false, QDialogButtonBox::Yes, "&Da"},        {false, QDialogButtonBox::No, "&Ne"},
      {true, QDialogButtonBox::Ok, "OK"},           {true, QDialogButtonBox::Cancel, "Cancel"},
  };
  for (const auto& c : cases) {
    InstallLanguage(c.english);
    EXPECT_EQ(ButtonText(c.button).toStdString(), c.text) << (c.english ? "English" : "Slovenian");
  }
  // Leaves no installed language behind for tests that run later in the same process.
  RemoveLanguage();
  EXPECT_EQ(ButtonText(QDialogButtonBox::Ok).toStdString(), "OK");
}

}  // namespace
