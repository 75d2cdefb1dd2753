// The shipped catalogues as a translator hands them in: every message of the fourteen
// languages translated and finished, with the placeholders, markup, accelerators, line
// breaks and plural forms of its source, in the glossary's words and each language's
// date order; the English file with the English plural forms.
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

#include "TsCatalogue.h"

using TestSupport::TsMessage;

namespace {

const QStringList kTranslated = {"da", "de", "es", "fi", "fr", "it", "ja", "ko",
                                 "nb", "nl", "pl", "pt", "ru", "sv"};

QList<TsMessage> catalogue(const QString &language)
{
    return TestSupport::readTs(QStringLiteral(TOLVAN_SOURCE_DIR "/i18n/tolvan_%1.ts").arg(language));
}

// Qt's plural rules: Polish and Russian tell three forms apart, Japanese and Korean one.
int pluralForms(const QString &language)
{
    if (language == u"pl" || language == u"ru")
        return 3;
    if (language == u"ja" || language == u"ko")
        return 1;
    return 2;
}

QString where(const TsMessage &m)
{
    return m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    return found;
}

// %1, %L1 and %n, as QString::arg and tr() fill them.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:\\d+|n)"));
    return sorted(matches(pattern, text));
}

// Opening and closing tags by name; attributes may be translated (a link's title).
QStringList tags(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*/?\\s*[A-Za-z][A-Za-z0-9]*"));
    QStringList found = matches(pattern, text);
    for (QString &tag : found)
        tag.remove(QLatin1Char(' '));
    return sorted(found);
}

// Mnemonic ampersands: not a doubled one (a literal "&") nor an entity such as &amp;.
qsizetype accelerators(QString text)
{
    static const QRegularExpression pattern(QStringLiteral("&(?![A-Za-z]+;|#\\d+;)[^\\s&]"));
    text.remove(QStringLiteral("&&"));
    return matches(pattern, text).size();
}

void addLanguageRows(const QStringList &languages)
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    // Nothing unfinished, empty, vanished or obsolete; each counted text has every
    // plural form of its language.
    void complete_data() { addLanguageRows(kTranslated + QStringList{QStringLiteral("en")}); }
    void complete()
    {
        QFETCH(QString, language);
        const QList<TsMessage> messages = catalogue(language);
        QVERIFY(!messages.isEmpty());
        QStringList problems;
        for (const TsMessage &m : messages) {
            if (!m.type.isEmpty())
                problems.append(m.type + QStringLiteral(": ") + where(m));
            if (language == u"en" && !m.numerus)
                problems.append(QStringLiteral("not a counted text: ") + where(m));
            const int forms = m.numerus ? pluralForms(language) : 1;
            if (m.translations.size() != forms)
                problems.append(QStringLiteral("%1 forms instead of %2: ").arg(m.translations.size()).arg(forms) + where(m));
            for (const QString &t : m.translations)
                if (t.trimmed().isEmpty())
                    problems.append(QStringLiteral("empty: ") + where(m));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A translation that drops or adds a %1 shows the wrong value or a raw "%1"; a lost
    // tag or accelerator changes what the text does.
    void keepsWhatTheSourceCarries_data() { addLanguageRows(kTranslated + QStringList{QStringLiteral("en")}); }
    void keepsWhatTheSourceCarries()
    {
        QFETCH(QString, language);
        QStringList problems;
        for (const TsMessage &m : catalogue(language)) {
            for (const QString &t : m.translations) {
                if (t.trimmed().isEmpty())
                    continue;
                const QString text = where(m) + QStringLiteral(" -> \"") + t + QLatin1Char('"');
                if (placeholders(t) != placeholders(m.source))
                    problems.append(QStringLiteral("placeholders: ") + text);
                if (tags(t) != tags(m.source))
                    problems.append(QStringLiteral("markup: ") + text);
                if (accelerators(t) != accelerators(m.source))
                    problems.append(QStringLiteral("accelerators: ") + text);
                if (t.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
                    problems.append(QStringLiteral("line breaks: ") + text);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Where the source names a core term, the translation uses the glossary's word: the
    // stems below take its inflected forms, and where English says "transcripts" for
    // their making (Swedish, Korean), the word for that.
    void usesTheGlossary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("stems"); // transcript, summary, folder, library
        const QHash<QString, QStringList> table = {
            {"da", {"transskription", "resumé", "mappe", "bibliotek"}},
            {"de", {"transkript", "zusammenfassung", "ordner", "bibliothek"}},
            {"es", {"transcripci", "resum|resúm", "carpeta", "biblioteca"}},
            {"fi", {"litteroin", "yhteenve", "kansio", "kirjasto"}},
            {"fr", {"transcription", "résumé", "dossier", "bibliothèque"}},
            {"it", {"trascrizion", "riepilog", "cartell", "libreri"}},
            {"ja", {"文字起こし", "要約", "フォルダ", "ライブラリ"}},
            {"ko", {"전사", "요약", "폴더", "라이브러리"}},
            {"nb", {"transkripsjon", "sammendrag", "mappe", "bibliotek"}},
            {"nl", {"transcript", "samenvatting", "map", "bibliothe"}},
            {"pl", {"transkrypc", "podsumowa", "folder", "bibliote"}},
            {"pt", {"transcriç", "resumo", "pasta", "bibliotec"}},
            {"ru", {"расшифровк", "сводк", "пап", "библиотек"}},
            {"sv", {"transkri", "sammanfattning", "mapp", "bibliotek"}},
        };
        for (const QString &language : kTranslated)
            QTest::newRow(qPrintable(language)) << language << table.value(language);
    }
    void usesTheGlossary()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, stems);
        QCOMPARE(stems.size(), 4);
        static const QList<QRegularExpression> terms = {
            QRegularExpression(QStringLiteral("\\btranscripts?\\b"), QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\bsummar(?:y|ies)\\b"), QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\bfolders?\\b"), QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\blibrar(?:y|ies)\\b"), QRegularExpression::CaseInsensitiveOption),
        };
        QStringList problems;
        for (const TsMessage &m : catalogue(language)) {
            for (qsizetype i = 0; i < terms.size(); ++i) {
                if (!m.source.contains(terms[i]))
                    continue;
                const QStringList accepted = stems[i].split(QLatin1Char('|'));
                for (const QString &t : m.translations) {
                    const bool used = std::any_of(accepted.begin(), accepted.end(), [&](const QString &stem) {
                        return t.contains(stem, Qt::CaseInsensitive);
                    });
                    if (!used)
                        problems.append(stems[i] + QStringLiteral(" missing: ") + where(m) + QStringLiteral(" -> \"") + t
                                        + QLatin1Char('"'));
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The design kit writes dates with the translated pattern: it must put day, month
    // and year in the language's order.
    void datePatternFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        const QHash<QString, QString> table = {
            {"da", "d. MMM yyyy"}, {"de", "d. MMM yyyy"}, {"nb", "d. MMM yyyy"}, {"es", "d MMM yyyy"},
            {"fr", "d MMM yyyy"},  {"it", "d MMM yyyy"},  {"nl", "d MMM yyyy"},  {"pl", "d MMM yyyy"},
            {"pt", "d MMM yyyy"},  {"ru", "d MMM yyyy"},  {"sv", "d MMM yyyy"},  {"fi", "d.M.yyyy"},
            {"ja", "yyyy年M月d日"}, {"ko", "yyyy년 M월 d일"},
        };
        for (const QString &language : kTranslated)
            QTest::newRow(qPrintable(language)) << language << table.value(language);
    }
    void datePatternFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        const QList<TsMessage> messages = catalogue(language);
        const auto it = std::find_if(messages.begin(), messages.end(), [](const TsMessage &m) {
            return m.context == u"Dates" && m.source == u"MMM d, yyyy" && m.active();
        });
        QVERIFY(it != messages.end());
        QCOMPARE(it->translations.value(0), pattern);
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
