#pragma once
// The interface's language. Slovenian is the program's own language and the
// default; English is a translation. The choice is kept in the user's
// settings and takes effect at the next start, since every text is made as
// its widget is made.
#include <QString>

class QLocale;

enum class TLanguage { Slovenian, English, System };

// The kept choice; Slovenian when none or an unknown one is kept.
TLanguage StoredLanguage();
void StoreLanguage(TLanguage language);

// Whether a choice means English: English itself, or the system's language
// when that is English.
bool ChoosesEnglish(TLanguage language, const QLocale& system);

// Installs the texts of the language at start, before any widget is made:
// for English the program's translation, for Slovenian Qt's own texts in
// Slovenian; the core's texts follow through its translation hook. Returns
// false when English was asked for and its translation could not be loaded
// (the texts then stay Slovenian).
bool InstallLanguage(bool english);
// Takes the translations out again (tests switch between the languages).
void RemoveLanguage();
