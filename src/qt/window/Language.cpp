#include "qt/window/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "platform/Translate.h"

namespace {
const QString kLanguage = QStringLiteral("language");

QSettings Store() { return QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")); }

QTranslator& ProgramTexts() {
  static QTranslator translator;
  return translator;
}
QTranslator& QtTexts() {
  static QTranslator translator;
  return translator;
}

// The standard buttons' texts (OK, Cancel, Save, …) in Slovenian. Qt asks
// its platform theme for them, and the Slovenian catalogue of Qt that Debian
// ships has no such texts, so message boxes and dialogs would say "OK" in a
// Slovenian window.
class TButtonTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QPlatformTheme") != 0) return {};
    static const struct {
      const char* english;
      const char* slovenian;
    } kTexts[] = {
        {"OK", "V redu"},          {"Save", "Shrani"},          {"Save All", "Shrani vse"},
        {"Open", "Odpri"},         {"&Yes", "&Da"},             {"Yes to &All", "Da za &vse"},
        {"&No", "&Ne"},            {"N&o to All", "N&e za vse"}, {"Abort", "Prekini"},
        {"Retry", "Poskusi znova"}, {"Ignore", "Prezri"},        {"Close", "Zapri"},
        {"Cancel", "Prekliči"},    {"Discard", "Zavrzi"},       {"Help", "Pomoč"},
        {"Apply", "Uporabi"},      {"Reset", "Ponastavi"},      {"Restore Defaults", "Obnovi privzete"},
    };
    for (const auto& t : kTexts)
      if (qstrcmp(source, t.english) == 0) return QString::fromUtf8(t.slovenian);
    return {};
  }
};

QTranslator& ButtonTexts() {
  static TButtonTexts translator;
  return translator;
}
}  // namespace

TLanguage StoredLanguage() {
  const QString v = Store().value(kLanguage).toString();
  if (v == QLatin1String("en")) return TLanguage::English;
  if (v == QLatin1String("system")) return TLanguage::System;
  return TLanguage::Slovenian;
}

void StoreLanguage(TLanguage language) {
  QSettings s = Store();
  switch (language) {
    case TLanguage::Slovenian: s.setValue(kLanguage, QStringLiteral("sl")); break;
    case TLanguage::English: s.setValue(kLanguage, QStringLiteral("en")); break;
    case TLanguage::System: s.setValue(kLanguage, QStringLiteral("system")); break;
  }
}

bool ChoosesEnglish(TLanguage language, const QLocale& system) {
  if (language == TLanguage::System) return system.language() == QLocale::English;
  return language == TLanguage::English;
}

bool InstallLanguage(bool english) {
  RemoveLanguage();
  bool ok = true;
  if (english) {
    ok = ProgramTexts().load(QStringLiteral(":/i18n/vezla_en.qm"));
    if (ok) QCoreApplication::installTranslator(&ProgramTexts());
  } else {
    // Qt's own texts (file dialogs and the like) in Slovenian; without the
    // system's translation file they stay English. The standard buttons'
    // texts come from the program itself.
    if (QtTexts().load(QStringLiteral("qt_sl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&QtTexts());
    QCoreApplication::installTranslator(&ButtonTexts());
  }
  SetTranslateFunction([](const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
  });
  return ok;
}

void RemoveLanguage() {
  QCoreApplication::removeTranslator(&ProgramTexts());
  QCoreApplication::removeTranslator(&QtTexts());
  QCoreApplication::removeTranslator(&ButtonTexts());
  SetTranslateFunction({});
}
