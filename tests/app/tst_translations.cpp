/*
 * Checks the language setting end to end against the catalogues as built in, the live window and
 * the sources. A setting value goes through installTranslations, and the tests read back the
 * installed catalogue, the default locale and Qt's own texts. The window test goes further: it
 * builds a made-up language with lrelease and rcc at run time, registers it as a resource and
 * switches the setting while the main screen is shown. The expected results rest on a German
 * system locale, so main puts that in the environment before any test runs.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamWriter>
#include <QtTest>

#include <unistd.h>

#include "App/Translations.h"
#include "Utils/AppSettings.h"

#include "LibrarySeed.h"
#include "MainScreenHarness.h"
#include "TestSupport.h"
#include "TsCatalogue.h"

using TestSupport::readTs;
using TestSupport::TsMessage;

namespace {

const QString kI18nDir = QStringLiteral(TOLVAN_SOURCE_DIR "/i18n");
// cataloguesAreCurrent compares the length of this list with the translations in the lupdate
// project, so a language added there must be added here too.
const QStringList kShipped = {"da", "de", "en", "es", "fi", "fr", "it", "ja",
                              "ko", "nb", "nl", "pl", "pt", "ru", "sv"};

// The resource path a language code loads from: "de" gives ":/i18n/tolvan_de.qm". The made-up "eo"
// catalogue is packed under the same prefix so that this path fits it as well.
QString catalogueOf(const QString &code)
{
    return QStringLiteral(":/i18n/tolvan_%1.qm").arg(code);
}

// Every message of the German catalogue (it holds them all), translated as
// "[source]": a language whose texts can all be told from English at a glance.
bool writePseudoTs(const QString &path, const QString &language)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", language);
    QString context;
    for (const TsMessage &m : readTs(kI18nDir + "/tolvan_de.ts")) {
        if (!m.active())
            continue;
        // Messages arrive as a flat list, while the format nests them in context elements. A
        // change of context name closes the open element and starts the next; an empty name means
        // none is open yet, which is also why the last one is closed only if there was one.
        if (m.context != context) {
            if (!context.isEmpty())
                xml.writeEndElement();
            xml.writeStartElement("context");
            xml.writeTextElement("name", m.context);
            context = m.context;
        }
        xml.writeStartElement("message");
        if (m.numerus)
            xml.writeAttribute("numerus", "yes");
        xml.writeTextElement("source", m.source);
        if (!m.comment.isEmpty())
            xml.writeTextElement("comment", m.comment);
        // "Open" becomes "[Open]". The source stays readable inside the brackets, placeholders
        // included, so a failure message shows which text it was.
        const QString bracketed = QLatin1Char('[') + m.source + QLatin1Char(']');
        if (m.numerus) {
            xml.writeStartElement("translation");
            xml.writeTextElement("numerusform", bracketed);
            xml.writeEndElement();
        } else {
            xml.writeTextElement("translation", bracketed);
        }
        xml.writeEndElement();
    }
    if (!context.isEmpty())
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer remembers a failed write to the file, so one check at the end covers every
    // element above.
    return !xml.hasError();
}

// The texts a user sees: every visible text item of the window.
QStringList visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return texts;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty())
            texts.append(text);
    }
    for (QQuickItem *child : item->childItems())
        texts += visibleTexts(child);
    return texts;
}

} // namespace

// Translators and the default locale are global to the process. Each test that depends on them
// installs its own language first, so none relies on what an earlier one left.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        // The rows that follow the system language expect German, so a run without the locale main
        // sets stops here rather than failing row by row.
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
    }

    // What the setting loads: the application's catalogue, the default locale and
    // Qt's own catalogue (Qt ships German and Brazilian Portuguese, not Norwegian Bokmål
    // nor European Portuguese, which take Qt's Nynorsk and Brazilian texts).
    void chooses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("qtTexts"); // 1 Qt's texts, 0 none, -1 whatever Qt makes of it
        QTest::newRow("empty") << "" << "de" << "de_DE" << 1;
        QTest::newRow("system, blanks") << " System " << "de" << "de_DE" << 1;
        QTest::newRow("SYSTEM") << "SYSTEM" << "de" << "de_DE" << 1;
        QTest::newRow("pt-BR") << "pt-BR" << "pt" << "pt_BR" << 1;
        QTest::newRow("PT_br") << "PT_br" << "pt" << "pt_BR" << 1;
        // A bare "pt" takes the Brazilian locale, while "pt_PT" in the next row keeps its own;
        // both load the one Portuguese catalogue.
        QTest::newRow("pt") << "pt" << "pt" << "pt_BR" << 1;
        QTest::newRow("pt_PT") << "pt_PT" << "pt" << "pt_PT" << 1;
        QTest::newRow("no") << "no" << "nb" << "nb_NO" << 1;
        QTest::newRow("nn") << "nn" << "nb" << "nn_NO" << 1;
        QTest::newRow("nb") << "nb" << "nb" << "nb_NO" << 1;
        // An unknown language falls back to the English catalogue. The empty locale and the -1
        // make chooses() skip the locale and Qt checks, as those results are not fixed here.
        QTest::newRow("xx") << "xx" << "en" << "" << -1;
        QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << "de" << "de_DE" << 1;
        QTest::newRow("en") << "en" << "en" << "en_US" << 1;
    }
    void chooses()
    {
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        QFETCH(QString, locale);
        QFETCH(int, qtTexts);
        installTranslations(language);
        QCOMPARE(Translations::installedCatalogue(), catalogueOf(catalogue));
        if (!locale.isEmpty())
            QCOMPARE(QLocale().name(), locale);
        if (qtTexts >= 0)
            QCOMPARE(!Translations::installedQtCatalogue().isEmpty(), qtTexts == 1);
        // The path must lie in Qt's own translations directory, which tells Qt's texts from a
        // catalogue of the application.
        if (qtTexts == 1)
            QVERIFY(Translations::installedQtCatalogue().startsWith(
                QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_"));
    }

    void eachShippedLanguageLoadsItsOwn()
    {
        for (const QString &code : kShipped) {
            installTranslations(code);
            QCOMPARE(Translations::installedCatalogue(), catalogueOf(code));
        }
        // No catalogue without a language: cutting an unknown code's name back
        // must not find one.
        QVERIFY(!QFile::exists(":/i18n/tolvan.qm"));
        // English gives the plural forms of counted texts.
        installTranslations("en");
        // The source text itself reads "message(s)", so both results can only come from the
        // English catalogue: a count of 1 picks the singular form, 3 the plural.
        QCOMPARE(QCoreApplication::translate("ChatSidebar", "%Ln message(s) copied", "", 1),
                 QStringLiteral("1 message copied"));
        QCOMPARE(QCoreApplication::translate("ChatSidebar", "%Ln message(s) copied", "", 3),
                 QStringLiteral("3 messages copied"));
    }

    // A language switch while the window is shown changes every visible text at
    // once, the list's dates included; switching back restores them.
    void switchesVisibleTexts()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // From .ts to .qm to .rcc: lrelease compiles the catalogue, rcc packs it under /i18n, and
        // registering it makes it loadable like a shipped one. This has to be done before the
        // setting is changed to "eo".
        QVERIFY(writePseudoTs(dir.filePath("tolvan_eo.ts"), "eo"));
        auto released = TestSupport::run(TOLVAN_LRELEASE, {dir.filePath("tolvan_eo.ts"), "-qm",
                                                           dir.filePath("tolvan_eo.qm")});
        QVERIFY2(released.ok(), released.err.constData());
        QVERIFY(TestSupport::writeFile(dir.filePath("eo.qrc"),
                                       "<RCC><qresource prefix=\"/i18n\"><file>tolvan_eo.qm</file>"
                                       "</qresource></RCC>"));
        auto packed = TestSupport::run(TOLVAN_RCC, {"--binary", dir.filePath("eo.qrc"), "-o",
                                                    dir.filePath("eo.rcc")});
        QVERIFY2(packed.ok(), packed.err.constData());
        QVERIFY(QResource::registerResource(dir.filePath("eo.rcc")));

        TestSupport::MainScreenHarness harness;
        QVERIFY(harness.openLibrary());
        QVERIFY(TestSupport::seedLibrary(harness.libraryDir(), 1, 20));
        // The list shows local dates, so the expected day depends on the time zone of the machine:
        // 09:00 UTC is 23:00 on 31 December 2021 in UTC-10.
        const QDate recorded = QDateTime(QDate(2022, 1, 1), QTime(9, 0), QTimeZone::UTC).toLocalTime().date();
        AppSettings *settings = AppSettings::instance();
        settings->setAppLanguage("en");
        // English is installed before the window loads, so its first texts are already English.
        // From followLanguageSetting on, changing the setting is enough.
        installTranslations(settings->appLanguage());
        QVERIFY(harness.load());
        Translations::followLanguageSetting(settings, harness.engine());
        QVERIFY(harness.waitForFrame());

        QSet<QString> sources;
        for (const TsMessage &m : readTs(kI18nDir + "/tolvan_de.ts"))
            sources.insert(m.source);
        QQuickItem *content = harness.window()->contentItem();
        const QStringList english = visibleTexts(content);
        // Counts only texts that equal a source exactly; one with a filled-in number or name does
        // not match. The minimum of three keeps the checks below from passing on a window that
        // shows next to nothing.
        const qsizetype shownSources = std::count_if(english.begin(), english.end(),
                                                     [&](const QString &t) { return sources.contains(t); });
        QVERIFY2(shownSources >= 3, qPrintable(english.join(" | ")));
        const QString title = harness.window()->title();

        // Nothing runs the event loop between this change and the checks after it, so the texts
        // must have switched by the time the setter returns.
        settings->setAppLanguage("eo");
        QCOMPARE(Translations::installedCatalogue(), catalogueOf("eo"));
        const QStringList pseudo = visibleTexts(content);
        for (const QString &text : pseudo)
            QVERIFY2(!sources.contains(text), qPrintable("still in English: " + text));
        const qsizetype bracketed = std::count_if(pseudo.begin(), pseudo.end(),
                                                  [](const QString &t) { return t.contains('['); });
        QVERIFY2(bracketed >= shownSources, qPrintable(pseudo.join(" | ")));
        QCOMPARE(harness.window()->title(), "[" + title + "]");

        // French, as it ships: the texts shown in English a moment ago now read as the
        // French catalogue has them, and the list's date is in French order and words.
        settings->setAppLanguage("fr");
        QCOMPARE(Translations::installedCatalogue(), catalogueOf("fr"));
        QHash<QString, QString> french;
        for (const TsMessage &m : readTs(kI18nDir + "/tolvan_fr.ts"))
            if (!m.numerus && m.translations.value(0) != m.source)
                french.insert(m.source, m.translations.value(0));
        const QStringList inFrench = visibleTexts(content);
        qsizetype switched = 0;
        for (const QString &text : english) {
            if (!french.contains(text))
                continue;
            QVERIFY2(!inFrench.contains(text), qPrintable("still in English: " + text));
            QVERIFY2(inFrench.contains(french.value(text)), qPrintable("not in French: " + text));
            ++switched;
        }
        QVERIFY2(switched >= 3, qPrintable(inFrench.join(" | ")));
        // With the date falling on 1 January this is "1 janv. 2022".
        QVERIFY2(inFrench.contains(QLocale(QStringLiteral("fr")).toString(recorded, QStringLiteral("d MMM yyyy"))),
                 qPrintable(inFrench.join(" | ")));
        QCOMPARE(harness.window()->title(), french.value(title));

        settings->setAppLanguage("en");
        // Compares the whole list, order included, and retries while the event loop runs, so late
        // updates of the window are allowed for.
        QTRY_COMPARE(visibleTexts(content), english);
        QCOMPARE(harness.window()->title(), title);
        // Must come before the temporary directory goes, as the resource data is backed by the
        // file in it.
        QVERIFY(QResource::unregisterResource(dir.filePath("eo.rcc")));
    }

    // The committed catalogues hold every text of the sources: lupdate run into a
    // scratch copy finds nothing new.
    void cataloguesAreCurrent()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString project = dir.filePath("project.json");
        auto generated = TestSupport::run("cmake", {"-DIN_FILE=" TOLVAN_LUPDATE_PROJECT, "-DOUT_FILE=" + project,
                                                    "-P", TOLVAN_LUPDATE_GENERATOR});
        QVERIFY2(generated.ok(), generated.err.constData());
        QFile json(project);
        QVERIFY(json.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(json.readAll()).object();
        json.close();

        QJsonArray scratch;
        QStringList committed;
        for (const QJsonValue &v : root.value("translations").toArray()) {
            const QString name = QFileInfo(v.toString()).fileName();
            QVERIFY(QFile::copy(v.toString(), dir.filePath(name)));
            // A copy takes over the permissions of its original, which may be read-only, and
            // lupdate has to write to it.
            QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
            scratch.append(dir.filePath(name));
            committed.append(v.toString());
        }
        QCOMPARE(committed.size(), kShipped.size());
        // Pointing the project at the copies keeps lupdate away from the committed files, which
        // are only read.
        root.insert("translations", scratch);
        QVERIFY(json.open(QIODevice::WriteOnly | QIODevice::Truncate));
        json.write(QJsonDocument(root).toJson());
        json.close();

        auto updated = TestSupport::run(TOLVAN_LUPDATE, {"-project", project, "-locations", "none"}, 300000);
        QVERIFY2(updated.ok(), updated.err.constData());

        // Looks one way only: texts lupdate found that the committed file lacks. Texts no longer
        // in the sources are not reported. An entry that is inactive in the committed file but
        // active after lupdate counts as missing.
        QStringList missing;
        for (const QString &path : committed) {
            const QString name = QFileInfo(path).fileName();
            QSet<QString> known;
            for (const TsMessage &m : readTs(path))
                if (m.active())
                    known.insert(m.key());
            // The English file holds only the counted texts.
            const bool pluralsOnly = name == QLatin1String("tolvan_en.ts");
            for (const TsMessage &m : readTs(dir.filePath(name)))
                if (m.active() && (m.numerus || !pluralsOnly) && !known.contains(m.key()))
                    missing.append(name + ": " + m.context + " \"" + m.source + "\"");
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable("texts missing from i18n/ (refresh with: scripts/tolvan shell -- cmake --build build "
                            "--target update_translations):\n" + missing.join('\n')));
    }
};

int main(int argc, char **argv)
{
    // The system language of these cases. Libraries read the locale as they load
    // (Qt Multimedia's initialiser already does), so the test starts itself again
    // with it in place from the beginning.
    const bool inPlace = qgetenv("LANG") == "de_DE.UTF-8" && !qEnvironmentVariableIsSet("LC_ALL")
                         && !qEnvironmentVariableIsSet("LC_MESSAGES") && !qEnvironmentVariableIsSet("LANGUAGE");
    // True at most once: the new process finds the environment as set here and goes on to the
    // tests.
    if (!inPlace) {
        qputenv("LANG", "de_DE.UTF-8");
        // These three take precedence over LANG, so one left set could bring back another
        // language.
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            qunsetenv(name);
        // Passes argv on, so test names and options given on the command line still apply. execv
        // returns only when it fails, and the exit code 127 then reports that.
        execv("/proc/self/exe", argv);
        return 127;
    }
    QApplication app(argc, argv);
    TestTranslations test;
    // QTEST_MAIN would do this by itself; with a main of its own the test has to record its source
    // path for finding test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
