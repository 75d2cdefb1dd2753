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

    // Where the source names a core term, the translation uses the glossary's word, in
    // whatever form the sentence needs (each column below is a pattern matched without
    // regard to case); and none of the words a reader found standing in for a glossary
    // term, or of European Portuguese in the Brazilian catalogue, appears anywhere.
    void usesTheGlossary_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kTranslated)
            QTest::newRow(qPrintable(language)) << language;
    }
    void usesTheGlossary()
    {
        QFETCH(QString, language);
        struct Term
        {
            QString english;                    // where the source names the term
            QHash<QString, QString> translated; // language -> what its translation holds
        };
        // Where English says "transcripts" for their making (Swedish, Korean), the word for that.
        static const QList<Term> terms = {
            {"\\btranscripts?\\b",
             {{"da", "transskription"}, {"de", "transkript"}, {"es", "transcripci"}, {"fi", "litteroin"},
              {"fr", "transcription"}, {"it", "trascrizion"}, {"ja", "文字起こし"}, {"ko", "전사"},
              {"nb", "transkripsjon"}, {"nl", "transcript"}, {"pl", "transkrypc"}, {"pt", "transcriç"},
              {"ru", "расшифровк"}, {"sv", "transkri"}}},
            {"\\bsummar(?:y|ies)\\b",
             {{"da", "resumé"}, {"de", "zusammenfassung"}, {"es", "resum|resúm"}, {"fi", "yhteenve"},
              {"fr", "résumé"}, {"it", "riepilog"}, {"ja", "要約"}, {"ko", "요약"}, {"nb", "sammendrag"},
              {"nl", "samenvatting"}, {"pl", "podsumowa"}, {"pt", "resumo"}, {"ru", "сводк"},
              {"sv", "sammanfattning"}}},
            {"\\bfolders?\\b",
             {{"da", "mappe"}, {"de", "ordner"}, {"es", "carpeta"}, {"fi", "kansio"}, {"fr", "dossier"},
              {"it", "cartell"}, {"ja", "フォルダ"}, {"ko", "폴더"}, {"nb", "mappe"}, {"nl", "map"},
              {"pl", "folder"}, {"pt", "pasta"}, {"ru", "пап"}, {"sv", "mapp"}}},
            {"\\blibrar(?:y|ies)\\b",
             {{"da", "bibliotek"}, {"de", "bibliothek"}, {"es", "biblioteca"}, {"fi", "kirjasto"},
              {"fr", "bibliothèque"}, {"it", "libreri"}, {"ja", "ライブラリ"}, {"ko", "라이브러리"},
              {"nb", "bibliotek"}, {"nl", "bibliothe"}, {"pl", "bibliote"}, {"pt", "bibliotec"},
              {"ru", "библиотек"}, {"sv", "bibliotek"}}},
            {"\\bAI chat\\b",
             {{"da", "AI-chat"}, {"de", "KI-Chat"}, {"es", "chat de IA"}, {"fi", "AI-keskustelu"},
              {"fr", "discussion IA"}, {"it", "chat IA"}, {"ja", "AIチャット"}, {"ko", "AI 채팅"},
              {"nb", "AI-chat"}, {"nl", "AI-chat"}, {"pl", "czat\\w* AI"}, {"pt", "chat de IA"},
              {"ru", "ИИ-чат"}, {"sv", "AI-chatt"}}},
            {"\\bsound settings\\b",
             {{"da", "lydindstilling"}, {"de", "Audioeinstellung"}, {"es", "configuración de sonido"},
              {"fi", "ääniasetu"}, {"fr", "paramètres du son"}, {"it", "impostazioni audio"},
              {"ja", "サウンド設定"}, {"ko", "사운드 설정"}, {"nb", "lydinnstilling"}, {"nl", "geluidsinstelling"},
              {"pl", "ustawie\\w* dźwięku"}, {"pt", "configurações de som"}, {"ru", "настройк\\w* звука"},
              {"sv", "ljudinställning"}}},
            {"\\baudio files?\\b",
             {{"da", "lydfil"}, {"de", "Audiodatei"}, {"es", "archivos? de audio"}, {"fi", "äänitiedosto"},
              {"fr", "fichiers? audio"}, {"it", "file audio"}, {"ja", "音声ファイル"}, {"ko", "오디오 파일"},
              {"nb", "lydfil"}, {"nl", "audiobestand"}, {"pl", "plik\\w* dźwiękow"}, {"pt", "arquivos? de áudio"},
              {"ru", "звуков\\w* файл"}, {"sv", "ljudfil"}}},
        };
        // A wrong word, and the English a translation holding it may stand for (empty: none).
        struct Wrong
        {
            Wrong(const char *w, const char *unless = "")
                : word(QString::fromUtf8(w))
                , unlessSource(QString::fromUtf8(unless))
            {
            }
            QString word;
            QString unlessSource;
        };
        static const QHash<QString, QList<Wrong>> wrongWords = {
            {"de", {{"Toneinstellung"}}},
            {"fr", {{"réglages"}}},
            {"ja", {{"オーディオファイル"}}},
            {"ko", {{"소리 설정"}}},
            // Saving or storage ("tallennuskansio"), never recording, which the catalogue
            // says with "nauhoittaa" and "tallenne".
            {"fi", {{"tallennus", "\\b(sav|stor)"}}},
            {"pt", {{"ficheiro"}, {"arranque"}, {"\\bliberte\\b"}, {"definiç"}, {"controlo"}, {"ecrã"},
                    {"utilizador"}, {"\\bregisto"}, {"\\b(está|estão|estava|estavam) a \\w+r\\b"}}},
            // A redirect is an "omdirigering"; forwarding is mail's.
            {"nb", {{"videresend"}}},
            // A setting's quoted name after a preposition that would inflect it: the
            // sentence names the field ("w polu „…”", "в пункте «…»") instead. Three
            // genitives in a row read badly.
            {"pl", {{"dla „"}, {"szablonu czatu pliku"}}},
            // A summary is "составить", as everywhere in the catalogue.
            {"ru", {{"для «"}, {"написа\\w* сводк"}}},
        };
        // These languages join words into compounds ("tallennustila"), and Japanese runs
        // them together, so a wrong word is looked for inside words too; elsewhere from a
        // word's start.
        static const QStringList compounding = {"da", "de", "fi", "ja", "nb", "nl", "sv"};
        const auto pattern = [](const QString &p) {
            return QRegularExpression(p, QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
        };
        QList<std::pair<QRegularExpression, QRegularExpression>> required; // English term, its word
        for (const Term &term : terms) {
            QVERIFY2(term.translated.contains(language), qPrintable("no glossary word for " + term.english));
            required.append({pattern(term.english), pattern(term.translated.value(language))});
        }
        QList<std::pair<QRegularExpression, QRegularExpression>> wrong; // the word, unless the source says
        for (const Wrong &w : wrongWords.value(language)) {
            const QString word = compounding.contains(language) ? w.word : QStringLiteral("\\b") + w.word;
            wrong.append({pattern(word), pattern(w.unlessSource.isEmpty() ? QStringLiteral("(?!)") : w.unlessSource)});
        }

        QStringList problems;
        for (const TsMessage &m : catalogue(language)) {
            for (const QString &t : m.translations) {
                const QString text = where(m) + QStringLiteral(" -> \"") + t + QLatin1Char('"');
                for (const auto &[english, word] : required)
                    if (m.source.contains(english) && !t.contains(word))
                        problems.append(word.pattern() + QStringLiteral(" missing: ") + text);
                for (const auto &[word, unlessSource] : wrong)
                    if (t.contains(word) && !m.source.contains(unlessSource))
                        problems.append(word.pattern() + QStringLiteral(" used: ") + text);
            }
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The reasons that fill "Download failed: %1" beside Qt's own, which start with a
    // capital, start with one too (Japanese and Korean have none: "https" may lead); a resume at another
    // position names what was resumed; a stall says the server stopped sending, never
    // that someone cancelled.
    void downloadFailureWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("transfer");   // the word for what the server resumed
        QTest::addColumn<QString>("sending");    // in the stall's words
        const QList<QStringList> table = {
            {"da", "overførsl", "sende"},     {"de", "Übertragung", "sendet"},  {"es", "descarga", "enviar"},
            {"fi", "siirto", "lähettä"},      {"fr", "transfert", "envoyer"},   {"it", "trasferimento", "inviare"},
            {"ja", "転送", "送信"},           {"ko", "전송", "전송"},           {"nb", "overføring", "sende"},
            {"nl", "overdracht", "verzenden"}, {"pl", "przesyłanie", "wysyłać"}, {"pt", "transferência", "enviar"},
            {"ru", "передач", "отправлять"},  {"sv", "överföring", "skicka"},
        };
        for (const QStringList &row : table)
            QTest::newRow(qPrintable(row[0])) << row[0] << row[1] << row[2];
    }
    void downloadFailureWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, transfer);
        QFETCH(QString, sending);
        static const QStringList reasons = {
            "The server resumed at another position", "The connection closed after %1 of %2 MB",
            "The server redirected to an unusable address", "A redirect from https to http was refused",
            "Too many redirects", "The server stopped sending"};
        static const QRegularExpression cancelled(
            QStringLiteral("abgebrochen|annul|cancel|afbrudt|avbrutt|avbruten|keskeyt|interrott|anulowa|отмен|キャンセル|취소"),
            QRegularExpression::CaseInsensitiveOption);
        QHash<QString, QString> words;
        for (const TsMessage &m : catalogue(language))
            if (m.context == u"ModelSetupManager" && m.active())
                words.insert(m.source, m.translations.value(0));
        QStringList problems;
        for (const QString &reason : reasons) {
            const QString t = words.value(reason);
            if (t.isEmpty())
                problems.append(QStringLiteral("missing: ") + reason);
            else if (t.at(0).isLower() && language != u"ja" && language != u"ko")
                problems.append(QStringLiteral("lower case: ") + t);
        }
        const QString resumed = words.value(QStringLiteral("The server resumed at another position"));
        if (!resumed.contains(transfer, Qt::CaseInsensitive))
            problems.append(QStringLiteral("the transfer not named: ") + resumed);
        const QString stalled = words.value(QStringLiteral("The server stopped sending"));
        if (!stalled.contains(sending, Qt::CaseInsensitive) || stalled.contains(cancelled))
            problems.append(QStringLiteral("not the stall's words: ") + stalled);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A button that does again what a message asks names it with the message's own verb
    // (its first word shares four letters in a row with the message, or all of a shorter word).
    void buttonSharesTheMessagesVerb_data() { addLanguageRows(kTranslated); }
    void buttonSharesTheMessagesVerb()
    {
        QFETCH(QString, language);
        const QList<std::pair<QString, QString>> pairs = {
            {"Download Again", "The model file is damaged. Download it again."}};
        QHash<QString, QString> words;
        for (const TsMessage &m : catalogue(language))
            if (m.active())
                words.insert(m.source, m.translations.value(0));
        QStringList problems;
        for (const auto &[button, message] : pairs) {
            const QString label = words.value(button);
            const QString sentence = words.value(message);
            QVERIFY2(!label.isEmpty() && !sentence.isEmpty(), qPrintable(button));
            const QString verb = label.section(QLatin1Char(' '), 0, 0);
            bool shared = false;
            const qsizetype run = std::min<qsizetype>(4, verb.size());
            for (qsizetype at = 0; at + run <= verb.size() && !shared; ++at)
                shared = sentence.contains(verb.mid(at, run), Qt::CaseInsensitive);
            if (!shared)
                problems.append(QStringLiteral("\"%1\" beside \"%2\"").arg(label, sentence));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A catalogue that sets a no-break space between a word and its ellipsis
    // ("Ny mapp …") does so in every text.
    void ellipsisSpacing_data() { addLanguageRows(kTranslated); }
    void ellipsisSpacing()
    {
        QFETCH(QString, language);
        static const QRegularExpression spaced(QStringLiteral("\\p{L}\u00a0\u2026"));
        static const QRegularExpression tight(QStringLiteral("\\p{L}\u2026"));
        const QList<TsMessage> messages = catalogue(language);
        bool spaces = false;
        for (const TsMessage &m : messages)
            for (const QString &t : m.translations)
                spaces = spaces || t.contains(spaced);
        if (!spaces)
            return;
        QStringList problems;
        for (const TsMessage &m : messages)
            for (const QString &t : m.translations)
                if (t.contains(tight))
                    problems.append(where(m) + QStringLiteral(" -> \"") + t + QLatin1Char('"'));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // French and Italian elide with the catalogue's own apostrophe ('), never the
    // typographic one, so one text does not mix both.
    void apostrophes_data() { addLanguageRows({QStringLiteral("fr"), QStringLiteral("it")}); }
    void apostrophes()
    {
        QFETCH(QString, language);
        QStringList problems;
        for (const TsMessage &m : catalogue(language))
            for (const QString &t : m.translations)
                if (t.contains(QChar(0x2019)))
                    problems.append(where(m) + QStringLiteral(" -> \"") + t + QLatin1Char('"'));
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
