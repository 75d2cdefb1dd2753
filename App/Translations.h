#pragma once

#include <QString>

class AppSettings;
class QQmlEngine;

// The interface language: the application's own catalogue (":/i18n/tolvan_<code>.qm"),
// Qt's own texts and the default locale, for "system" or a language code.
namespace Translations {

// Replaces the installed translators and the default locale. Main thread only.
void installTranslations(const QString &language);

// The files of the installed catalogues: the application's and Qt's; empty when
// none is installed.
QString installedCatalogue();
QString installedQtCatalogue();

// The declarative engine installs Qt's own catalogue of the default locale as it loads its
// first file, over the program's: for European Portuguese one of its own, whose words win
// over the Brazilian ones chosen here, and after a language switch one of the old language.
// Takes it away again, so Qt's texts come from the catalogue installed here alone. Called
// once the engine has loaded.
void dropEngineCatalogue(QQmlEngine *engine);

// After the translators changed: the engine's UI language (Qt.uiLanguage) becomes the
// default locale's name, and every text of the interface is translated again.
void retranslate(QQmlEngine *engine);

// Follows the language setting while the engine lives: installs the new language
// and retranslates every text of the interface.
void followLanguageSetting(AppSettings *settings, QQmlEngine *engine);

} // namespace Translations

using Translations::installTranslations;
