#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <utility>

// Texts a language model may write, or that a library kept from before its clean-up,
// each with the clean text that every place (stored, shown, copied, searched, exported)
// must give, and a word of the clean text to search for.
namespace HostileModelText {

struct Case
{
    const char *name;
    QString raw;
    QString clean;
    QString word;
};

// QStringLiteral keeps a NUL, where a C string would end.
inline QList<Case> cases()
{
    // Unassigned code points: in the Greek and Hebrew blocks, after the tags block (a
    // surrogate pair), and the noncharacters U+FDD0 and U+1FFFF.
    const QString unassigned = QStringLiteral("Budget\u0378 rose\u05F7 by") + QChar(QChar::highSurrogate(0xE0080))
                               + QChar(QChar::lowSurrogate(0xE0080)) + QStringLiteral(" four\uFDD0")
                               + QChar(QChar::highSurrogate(0x1FFFF)) + QChar(QChar::lowSurrogate(0x1FFFF))
                               + QStringLiteral(" percent");
    // Bidi overrides and isolates, zero-width characters, a byte order mark and tag
    // characters (astral, spelling "hi"), which draw nothing.
    const QString tags = QString::fromUcs4(U"\U000E0001\U000E0068\U000E0069\U000E007F");
    const QString hiddenFormat = QStringLiteral("Pay\uFEFF\u202E the\u202C in\u200Bvoice\u2066 now\u2069,\u2060 all")
                                 + tags + QStringLiteral(" of\u202A\u202B\u202D it\u2067\u2068\u2063");
    return {
        {"control characters",
         QStringLiteral("Budget\u0000 rose\u0001 by\u001B four.\u000BOwner:\tAnna\u007F\u0085Done\u0090"),
         QStringLiteral("Budget rose by four.\nOwner:\tAnna\nDone"), QStringLiteral("Anna")},
        {"replacement characters", QStringLiteral("Caf\uFFFD\uFFFD plans\uFFFD ahead"),
         QStringLiteral("Caf plans ahead"), QStringLiteral("plans")},
        {"unassigned code points", unassigned, QStringLiteral("Budget rose by four percent"), QStringLiteral("four")},
        {"private use stays", QStringLiteral("Ship the \uE000 logo"), QStringLiteral("Ship the \uE000 logo"),
         QStringLiteral("logo")},
        {"tags in any letter case", QStringLiteral("Intro <Think>plan</THINK> rest <tHiNk>more</think>end"),
         QStringLiteral("Intro  rest end"), QStringLiteral("rest")},
        {"bracketed tags",
         QStringLiteral("[start thinking]plan[END THINKING]Answer [ Start thinking\n]x[\tEnd thinking ]done"),
         QStringLiteral("Answer done"), QStringLiteral("Answer")},
        {"stray closing tags", QStringLiteral("reasoning</think> Answer[End Thinking] done"),
         QStringLiteral("reasoning Answer done"), QStringLiteral("done")},
        {"block never closed", QStringLiteral("Answer first.\n<think>never closed, hidden words"),
         QStringLiteral("Answer first.\n"), QStringLiteral("first")},
        {"bracketed block never closed", QStringLiteral("Answer first. [Start Thinking] hidden words"),
         QStringLiteral("Answer first. "), QStringLiteral("first")},
        {"tag put together by a removal", QStringLiteral("Answer now <thi<think>x</think>nk>hidden words"),
         QStringLiteral("Answer now "), QStringLiteral("now")},
        {"tag put together by a control", QStringLiteral("Answer now <thi\u0000nk>hidden words"),
         QStringLiteral("Answer now "), QStringLiteral("now")},
        {"look-alikes stay", QStringLiteral("2 < 3, a <thinking> cap, [see] [Start] [End thinking later"),
         QStringLiteral("2 < 3, a <thinking> cap, [see] [Start] [End thinking later"), QStringLiteral("cap")},
        {"nested blocks", QStringLiteral("<think>a <think>b</think> secretA hidden </think>Answer plan"),
         QStringLiteral("Answer plan"), QStringLiteral("Answer")},
        {"tags put together across a block",
         QStringLiteral("Plan [End[End<think>[End thinking] thinking][End thinking] thinking] kept"),
         QStringLiteral("Plan  kept"), QStringLiteral("kept")},
        {"hidden format characters", hiddenFormat, QStringLiteral("Pay the invoice now, all of it"),
         QStringLiteral("invoice")},
        {"nested bracketed blocks",
         QStringLiteral("[Start thinking]a [Start thinking]b[End thinking] secretA hidden [End thinking]Answer plan"),
         QStringLiteral("Answer plan"), QStringLiteral("Answer")},
        {"a block inside a block of the other tags",
         QStringLiteral("[Start thinking]a <think>b[End thinking] secretA hidden </think>Answer plan"),
         QStringLiteral("Answer plan"), QStringLiteral("plan")},
        {"a summary's markers inside a block",
         QStringLiteral("Agreed.\n<think>\n<<<SUMMARY>>>\nhidden draft\n<<<END_SUMMARY>>>\n</think>\nThe plan stands"),
         QStringLiteral("Agreed.\n\nThe plan stands"), QStringLiteral("stands")},
    };
}

// A recording's stored title, whether the program wrote it (a model's title, a
// placeholder) or the user typed it, and the title every place must show: each hostile
// text as the model's title shows clean, and titles as users type them (accents, emoji,
// right-to-left text, quotes, angle brackets in words, even a thinking tag) show as they
// are stored.
struct TitleCase
{
    QString name;
    QString stored;
    bool generated;
    QString shown;
};

inline QList<TitleCase> titleCases()
{
    QList<TitleCase> rows;
    for (const Case &c : cases())
        rows.append({QStringLiteral("model's, ") + QString::fromUtf8(c.name), c.raw, true, c.clean});
    const std::pair<const char *, QString> typed[] = {
        {"accents", QStringLiteral("Caf\u00E9 cr\u00E8me, \u00D6l\u00E7\u00FCm, \u00C6r\u00F8sk\u00F8bing, \u0130stanbul")},
        {"emoji", QStringLiteral("Launch \U0001F680 \U0001F469\u200D\U0001F4BB \u2764\uFE0F")},
        {"right to left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u200F\u0645\u0631\u062D\u0628\u0627 Q3")},
        {"quotes", QStringLiteral("Ann's \"budget\" \u201Eplan\u201C \u00ABdraft\u00BB")},
        {"angle brackets in words", QStringLiteral("a<b, c>d, <draft> vs <final> -> ok")},
        {"a typed thinking tag", QStringLiteral("Reading group: <think> tokens [Start thinking]")},
        {"private use and combining marks", QStringLiteral("\uE000 logo, e\u0301te\u0301")},
    };
    for (const auto &[name, text] : typed) {
        rows.append({QStringLiteral("user's, ") + QString::fromUtf8(name), text, false, text});
        // The same words as a model's title are text too, but for the tags.
        if (!text.contains(QStringLiteral("think")))
            rows.append({QStringLiteral("model's, ") + QString::fromUtf8(name), text, true, text});
    }
    return rows;
}

// The title table for Qt Quick tests: [{name, stored, generated, shown}].
inline QVariantList titlesAsVariantList()
{
    QVariantList rows;
    for (const TitleCase &c : titleCases()) {
        rows.append(QVariantMap{{QStringLiteral("name"), c.name},
                                {QStringLiteral("stored"), c.stored},
                                {QStringLiteral("generated"), c.generated},
                                {QStringLiteral("shown"), c.shown}});
    }
    return rows;
}

// The same table for Qt Quick tests: [{name, raw, clean, word}].
inline QVariantList asVariantList()
{
    QVariantList rows;
    for (const Case &c : cases()) {
        rows.append(QVariantMap{{QStringLiteral("name"), QString::fromUtf8(c.name)},
                                {QStringLiteral("raw"), c.raw},
                                {QStringLiteral("clean"), c.clean},
                                {QStringLiteral("word"), c.word}});
    }
    return rows;
}

} // namespace HostileModelText
