#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include "Qml/FileDialogFit.h"
#include "Utils/AppSettings.h"

namespace Translations {
namespace {

// Made on first use and kept until the process ends: the application holds
// pointers to them while they are installed.
QTranslator *s_app = nullptr;
QTranslator *s_qt = nullptr;
// A catalogue without a single translation yet is still the language's: installed.
bool s_appInstalled = false;
bool s_qtInstalled = false;

// "system" or a lower-case code with "_" for "-", as the setting stores it.
QString localeName(const QString &language)
{
    const QString request = AppSettings::normalizeLanguage(language);
    return request == QLatin1String("system") ? QLocale::system().name() : request;
}

// The codes tried in order: the locale name, its language, "nb" for "no" and
// "nn", then "en".
QStringList candidatesFor(const QString &name)
{
    QStringList codes;
    const auto add = [&codes](const QString &code) {
        if (!code.isEmpty() && !codes.contains(code))
            codes.append(code);
    };
    const QString full = QString(name).replace(QLatin1Char('-'), QLatin1Char('_'));
    add(full);
    const QString base = full.section(QLatin1Char('_'), 0, 0);
    add(base);
    if (base == QLatin1String("no") || base == QLatin1String("nn"))
        add(QStringLiteral("nb"));
    add(QStringLiteral("en"));
    return codes;
}

// The Qt catalogue that stands in for a language Qt has none of; empty for none.
QString qtCatalogueStandIn(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::NorwegianBokmal:
        return QStringLiteral("nn");
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    default:
        return {};
    }
}

} // namespace

void installTranslations(const QString &language)
{
    if (!s_app) {
        s_app = new QTranslator;
        s_qt = new QTranslator;
    }
    QCoreApplication::removeTranslator(s_app);
    QCoreApplication::removeTranslator(s_qt);
    s_appInstalled = s_qtInstalled = false;

    const QString name = localeName(language);
    for (const QString &code : candidatesFor(name)) {
        // By file name alone, so a regional code also finds its language's file.
        if (s_app->load(QStringLiteral(":/i18n/tolvan_%1.qm").arg(code))) {
            QCoreApplication::installTranslator(s_app);
            s_appInstalled = true;
            break;
        }
    }

    const QLocale locale(name.isEmpty() ? QLocale::system().name() : name);
    QLocale::setDefault(locale);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool qtLoaded = s_qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder);
    // Qt has no Bokmål catalogue, and its Portuguese one is Brazil's, which the
    // program's own Portuguese is too: its network texts and file dialog would
    // read in English.
    if (!qtLoaded) {
        if (const QString qtCode = qtCatalogueStandIn(locale); !qtCode.isEmpty())
            qtLoaded = s_qt->load(QStringLiteral("qtbase_") + qtCode, qtFolder);
    }
    if (qtLoaded) {
        QCoreApplication::installTranslator(s_qt);
        s_qtInstalled = true;
    }
}

QString installedCatalogue()
{
    return s_appInstalled ? s_app->filePath() : QString();
}

QString installedQtCatalogue()
{
    return s_qtInstalled ? s_qt->filePath() : QString();
}

void dropEngineCatalogue(QQmlEngine *engine)
{
    const QList<QTranslator *> own = engine->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : own) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void retranslate(QQmlEngine *engine)
{
    // Lists that managers build with translated names (spoken languages, summary
    // types) are bound to Qt.uiLanguage: they are fetched again when it changes.
    engine->setUiLanguage(QLocale().name());
    engine->retranslate();
    FileDialogFit::retranslateAll();
}

void followLanguageSetting(AppSettings *settings, QQmlEngine *engine)
{
    engine->setUiLanguage(QLocale().name());
    QObject::connect(settings, &AppSettings::appLanguageChanged, engine, [settings, engine] {
        installTranslations(settings->appLanguage());
        retranslate(engine);
    });
}

} // namespace Translations
