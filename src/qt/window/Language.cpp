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
  } else if (QtTexts().load(QStringLiteral("qt_sl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Qt's own texts (file dialogs, standard buttons) in Slovenian; without
    // the system's translation file they stay English.
    QCoreApplication::installTranslator(&QtTexts());
  }
  SetTranslateFunction([](const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
  });
  return ok;
}

void RemoveLanguage() {
  QCoreApplication::removeTranslator(&ProgramTexts());
  QCoreApplication::removeTranslator(&QtTexts());
  SetTranslateFunction({});
}
