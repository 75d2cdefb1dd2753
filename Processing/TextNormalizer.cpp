/*
 * Rewrites raw transcript text through a fixed chain of regular-expression passes. normalize runs
 * white space, filler words, sentence marks, capitals and doubled marks in that order:
 * addPunctuation finds sentence breaks by the capitals already in the text, and mergeSentences
 * comes last to close the gap a removed filler leaves before a mark. normalizeFile wraps the chain
 * in reading and writing, and reports the outcome by signal as well as by its return value. The
 * patterns are built once, on first use, and shared by later calls.
 */
#include "Processing/TextNormalizer.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

#include <utility>

namespace {

using Rule = std::pair<QRegularExpression, QString>;

// Each rule works on the text the one before it left, so the order within a list counts.
QString applyRules(QString text, const QList<Rule> &rules)
{
    for (const Rule &rule : rules)
        text.replace(rule.first, rule.second);
    return text;
}

const QList<Rule> &spaceRules()
{
    // Line breaks survive, at most two in a row. Blanks around them must go before the last rule,
    // as they would hide a run from it: "a \n \n\n b" first becomes "a\n\n\nb" and then "a\n\nb".
    static const QList<Rule> rules{
        {QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")},
        {QRegularExpression(QStringLiteral("\\n[ \\t]+")), QStringLiteral("\n")},
        {QRegularExpression(QStringLiteral("[ \\t]+\\n")), QStringLiteral("\n")},
        {QRegularExpression(QStringLiteral("\\n{3,}")), QStringLiteral("\n\n")},
    };
    return rules;
}

// Unicode properties make \b see Cyrillic letters as word characters; without
// them no filler would ever match.
const QList<QRegularExpression> &fillerPatterns()
{
    static const QList<QRegularExpression> patterns = [] {
        // The word boundaries added below limit each entry to whole words, so "так" leaves "также"
        // alone. An entry such as "эээ+" needs three or more letters; with the single "э" also
        // listed, "ээ" is the length that stays.
        const QStringList words{
            QStringLiteral("эээ+"), QStringLiteral("ммм+"), QStringLiteral("ааа+"), QStringLiteral("ууу+"),
            QStringLiteral("э"), QStringLiteral("м"), QStringLiteral("а"), QStringLiteral("ну"),
            QStringLiteral("вот"), QStringLiteral("так"), QStringLiteral("значит"), QStringLiteral("короче"),
            QStringLiteral("как бы"), QStringLiteral("в общем"),
        };
        QList<QRegularExpression> list;
        for (const QString &word : words)
            list.append(QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::UseUnicodePropertiesOption));
        return list;
    }();
    return patterns;
}

const QList<Rule> &punctuationRules()
{
    // Case matters here, since a capital after a lower-case word is the only sign of a new
    // sentence: "привет Как дела" becomes "привет. Как дела". The word needs two lower-case
    // letters, so "в Москве" gets no full stop.
    static const QList<Rule> rules{
        {QRegularExpression(QStringLiteral("([а-яёa-z]{2,})\\s+([А-ЯЁA-Z])")), QStringLiteral("\\1. \\2")},
        // A question word, then at least five characters of the same sentence: the
        // question mark goes before the capital that starts the next one, and the
        // words in between stay.
        {QRegularExpression(QStringLiteral(
             "(как|что|где|когда|почему|зачем|кто|куда)(\\s+[^.?!]{5,}?)\\s+([А-ЯЁA-Z])")),
         QStringLiteral("\\1\\2? \\3")},
    };
    return rules;
}

const QRegularExpression &sentenceStartPattern()
{
    static const QRegularExpression re(QStringLiteral("([.!?])\\s+([a-zа-яё])"));
    return re;
}

const QList<Rule> &mergeRules()
{
    // "да. . нет" becomes "да. нет". The last rule pulls a mark back to the word before it, even
    // across a line break, because \s matches those too.
    static const QList<Rule> rules{
        {QRegularExpression(QStringLiteral("\\.\\s*\\.")), QStringLiteral(".")},
        {QRegularExpression(QStringLiteral("\\?\\s*\\?")), QStringLiteral("?")},
        {QRegularExpression(QStringLiteral("!\\s*!")), QStringLiteral("!")},
        {QRegularExpression(QStringLiteral("\\s+([,.;:!?])")), QStringLiteral("\\1")},
    };
    return rules;
}

} // namespace

TextNormalizer::TextNormalizer(QObject *parent)
    : QObject(parent)
{
}

QString TextNormalizer::normalize(const QString &rawText) const
{
    // Text of white space alone comes back empty; normalizeFile then writes an empty output and
    // reports success.
    if (rawText.trimmed().isEmpty())
        return QString();
    QString text = removeExtraSpaces(rawText);
    text = removeFillerWords(text);
    text = addPunctuation(text);
    // Leading white space, or a filler removed at the start, would otherwise take
    // the capital meant for the first letter.
    text = fixCapitalization(text.trimmed());
    text = mergeSentences(text);
    return text.trimmed();
}

QString TextNormalizer::removeExtraSpaces(const QString &text) const
{
    return applyRules(text, spaceRules());
}

QString TextNormalizer::removeFillerWords(const QString &text) const
{
    QString out = text;
    for (const QRegularExpression &pattern : fillerPatterns())
        out.remove(pattern);
    return out;
}

QString TextNormalizer::addPunctuation(const QString &text) const
{
    return applyRules(text, punctuationRules());
}

QString TextNormalizer::fixCapitalization(const QString &text) const
{
    QString out = text;
    // Reached when the input was fillers alone, such as "ну"; out[0] would be out of range.
    if (out.isEmpty())
        return out;
    out[0] = out.at(0).toUpper();
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch m = sentenceStartPattern().match(out, from);
        if (!m.hasMatch())
            break;
        // The match ends with the letter to raise. One UTF-16 unit replaces another, so the length
        // and later positions hold. In "да. нет" the match covers 2 to 4, index 4 becomes "Н" and
        // the search goes on from 3.
        const qsizetype last = m.capturedEnd() - 1;
        out[last] = out.at(last).toUpper();
        from = m.capturedStart() + 1;
    }
    return out;
}

QString TextNormalizer::mergeSentences(const QString &text) const
{
    return applyRules(text, mergeRules());
}

bool TextNormalizer::normalizeFile(const QString &inputPath, const QString &outputPath)
{
    QFile in(inputPath);
    const bool opened = in.open(QIODevice::ReadOnly | QIODevice::Text);
    const QByteArray raw = opened ? in.readAll() : QByteArray();
    // readAll returns whatever it got without saying that it failed, so the error state is checked
    // too; otherwise half a file could pass for a whole one. An empty file is valid input.
    if (!opened || in.error() != QFileDevice::NoError) {
        emit normalizationFailed(QStringLiteral("Cannot open input file: ") + inputPath);
        return false;
    }
    in.close();
    const QString text = normalize(QString::fromUtf8(raw));

    // Written whole or not at all, and a full disk is a failure, not a success.
    QSaveFile out(outputPath);
    const QByteArray bytes = text.toUtf8();
    // The conditions run left to right, so commit is reached only after every byte was accepted.
    // The count is in UTF-8 bytes, not characters: a Cyrillic letter takes two.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(bytes) != bytes.size() || !out.commit()) {
        emit normalizationFailed(QStringLiteral("Cannot write output file: ") + outputPath);
        return false;
    }
    emit normalizationCompleted(outputPath);
    return true;
}
