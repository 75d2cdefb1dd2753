/*
 * Holds the prompts for summaries and titles and the clean-up of what the model replies. Before a
 * run, a preset id is normalized and turned into a system prompt made of a role text, shared rules
 * and the language to write in. After it, trimIncompleteTail repairs a reply that stopped short,
 * dropUngroundedTail removes closing sections whose words hardly occur in the source, and
 * cleanTitle reduces a reply to one line. The functions keep no state between calls; the line
 * patterns for quotes, headings and bold labels are shared by the two trims.
 */
#include "Processing/SummaryPresets.h"

#include "Utils/TextSanitize.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QVariantMap>

#include <array>

// kMeeting is also the fallback of normalize. kTitleTask has no row in kPresets, so it is not a
// preset that normalize accepts.
const QString SummaryPresets::kMeeting = QStringLiteral("meeting");
const QString SummaryPresets::kCustom = QStringLiteral("custom");
const QString SummaryPresets::kTitleTask = QStringLiteral("title");

namespace {

struct PresetRow
{
    const char *id;
    const char *name;
    const char *role;
};

// The row order is the order of ids() and forDisplay(). QT_TRANSLATE_NOOP only marks a name for
// translation, so its context must match the one in forDisplay. An empty role is filled in by
// systemPrompt. Keep the array size equal to the number of rows: a larger one would leave rows of
// null pointers.
const std::array<PresetRow, 5> kPresets = {{
    {"interview", QT_TRANSLATE_NOOP("SummaryPresets", "Interview"), ""},
    {"lecture", QT_TRANSLATE_NOOP("SummaryPresets", "Lecture"),
     "You write study notes from a lecture or presentation. Capture the main ideas, definitions, "
     "examples and conclusions in the order they build on each other."},
    {"meeting", QT_TRANSLATE_NOOP("SummaryPresets", "Meeting"), ""},
    {"voice_memo", QT_TRANSLATE_NOOP("SummaryPresets", "Voice memo"),
     "You turn a voice memo into clean written notes. Keep the speaker's own voice and intent; "
     "remove filler and repetition, and keep any to-dos as a list."},
    {"custom", QT_TRANSLATE_NOOP("SummaryPresets", "Custom"), ""},
}};

const char *const kDefaultRole =
    "You write meeting notes from a transcript. Group everything said about the same topic into "
    "one section, even when it came up at several points, and end with the agreed next steps.";

// Returns four headings in a fixed order, summary, topics, quotes and open points, which
// interviewPrompt addresses by position. The list is empty for a language without a row, such as
// "tr"; the prompt then describes the heading instead of naming it.
QStringList interviewHeadings(const QString &code)
{
    struct Row
    {
        const char *codes;
        const char *h[4];
    };
    static const Row rows[] = {
        {"de", {"Überblick", "Themen", "Wichtige Zitate", "Offene Punkte"}},
        {"fr", {"Aperçu", "Thèmes", "Citations clés", "Points ouverts"}},
        {"es", {"Resumen", "Temas", "Citas clave", "Puntos abiertos"}},
        {"pt", {"Visão geral", "Temas", "Citações principais", "Pontos em aberto"}},
        {"nl", {"Overzicht", "Onderwerpen", "Belangrijke citaten", "Open punten"}},
        {"sv", {"Översikt", "Ämnen", "Viktiga citat", "Öppna frågor"}},
        {"da", {"Overblik", "Emner", "Vigtige citater", "Åbne punkter"}},
        {"nb no nn", {"Oversikt", "Temaer", "Viktige sitater", "Åpne punkter"}},
        {"fi", {"Yleiskuva", "Aiheet", "Tärkeimmät lainaukset", "Avoimet kohdat"}},
        {"pl", {"Przegląd", "Tematy", "Najważniejsze cytaty", "Otwarte kwestie"}},
        {"it", {"Panoramica", "Temi", "Citazioni principali", "Punti aperti"}},
        {"ja", {"概要", "トピック", "主な発言", "未解決の点"}},
        {"ko", {"개요", "주제", "주요 발언", "미해결 사항"}},
        {"ru", {"Обзор", "Темы", "Ключевые цитаты", "Открытые вопросы"}},
        {"en", {"Overview", "Topics", "Key quotes", "Open points"}},
    };
    if (code.isEmpty())
        return {};
    for (const Row &r : rows) {
        if (QString::fromUtf8(r.codes).split(u' ').contains(code)) {
            QStringList out;
            for (const char *h : r.h)
                out << QString::fromUtf8(h);
            return out;
        }
    }
    return {};
}

QString interviewPrompt(const QString &language, bool speakerLabels)
{
    const QStringList headings = interviewHeadings(SummaryPresets::baseLanguage(language));
    auto ref = [&](int k) {
        return headings.isEmpty()
                   ? QStringLiteral("a short heading in the language of the notes")
                   : QStringLiteral("the heading \"%1\"").arg(headings.at(k));
    };
    if (speakerLabels) {
        // Chained arg calls each fill the lowest number still present, so a heading that contained
        // "%2" would be overwritten by the next call. Keep percent signs out of the heading table.
        return QStringLiteral(
                   "You write notes from an interview. Work out from the transcript who asks the "
                   "questions and who answers them, and name them by their speaker labels.\n"
                   "Write these four parts in this order:\n"
                   "1. Under %1: who was interviewed and about what, in two or three sentences.\n"
                   "2. Under %2: one subsection per topic with the questions asked and the "
                   "substance of the answers. Gather everything said about a topic into its "
                   "subsection, even when it came up at several points.\n"
                   "3. Under %3: the most important statements, quoted word for word from the "
                   "transcript with the speaker label. Never reword a quote.\n"
                   "4. Under %4: anything left unanswered or to follow up; write that there is "
                   "nothing if so.")
            .arg(ref(0))
            .arg(ref(1))
            .arg(ref(2))
            .arg(ref(3));
    }
    // Without labels nobody can be named as asking or answering, so the prompt has three parts and
    // the fourth heading goes unused.
    return QStringLiteral(
               "You write notes from a recording whose transcript does not show who is speaking. "
               "Do not present it as questions and answers, and do not say who said what.\n"
               "Write these three parts in this order:\n"
               "1. Under %1: what the recording is about, in two or three sentences.\n"
               "2. Under %2: one subsection per topic with the substance of what was said. Gather "
               "everything said about a topic into its subsection, even when it came up at "
               "several points.\n"
               "3. Under %3: the most important statements, quoted word for word from the "
               "transcript, without a name. Never reword a quote.")
        .arg(ref(0))
        .arg(ref(1))
        .arg(ref(2));
}

const QRegularExpression &quoteLine()
{
    static const QRegularExpression re(QStringLiteral("^\\s{0,3}>"));
    return re;
}
const QRegularExpression &headingLine()
{
    // The marks need a blank or the line's end after them: "## Plan" and a bare "##" match,
    // "#plan" does not.
    static const QRegularExpression re(QStringLiteral("^\\s{0,3}#{1,6}(?:\\s|$)"));
    return re;
}
// Matches a line that holds only a bold label, "**Next steps:**" or "**Next steps**:". The colon
// is required, so a bold line without one survives the trim as content.
const QRegularExpression &labelLineTrim()
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\*\\*[^*]+(?::\\*\\*|\\*\\*:)\\s*$"));
    return re;
}
// Looser than labelLineTrim: the colon may be missing, so "**Next steps**" starts a section here
// too.
const QRegularExpression &labelLineGrounding()
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\*\\*[^*]+(?::\\*\\*|\\*\\*:?)\\s*$"));
    return re;
}

bool blank(const QString &s)
{
    return s.trimmed().isEmpty();
}

void dropTrailingBlank(QStringList &lines)
{
    while (!lines.isEmpty() && blank(lines.last()))
        lines.removeLast();
}

// Reduces text to stems that can be compared: runs of letters in lower case, at least four
// characters long, cut to five. "Decision" and "decisions" both give "decis", while "the" is left
// out. Repeats stay in the list, so a frequent word weighs more in share.
QStringList wordStems(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList stems;
    auto it = word.globalMatch(text.toLower());
    while (it.hasNext()) {
        const QString w = it.next().captured(0);
        if (w.size() >= 4)
            stems << w.left(5);
    }
    return stems;
}

// The part of the stems found in the source, from 0 to 1: 3 of 4 give 0.75. An empty list gives 0
// instead of a division by zero.
double share(const QStringList &stems, const QSet<QString> &source)
{
    int hits = 0;
    for (const QString &s : stems)
        hits += source.contains(s) ? 1 : 0;
    return stems.isEmpty() ? 0.0 : double(hits) / stems.size();
}

// Keeps a UTF-16 cut from separating a surrogate pair.
qsizetype safeCut(const QString &s, qsizetype n)
{
    if (n > 0 && n < s.size() && s.at(n - 1).isHighSurrogate() && s.at(n).isLowSurrogate())
        return n - 1;
    return n;
}

} // namespace

// "pt-BR" becomes "pt_br" and then "pt"; an empty code stays empty.
QString SummaryPresets::baseLanguage(const QString &code)
{
    QString c = code.trimmed().toLower();
    c.replace(u'-', u'_');
    return c.section(u'_', 0, 0);
}

QStringList SummaryPresets::ids()
{
    QStringList out;
    for (const PresetRow &r : kPresets)
        out << QString::fromLatin1(r.id);
    return out;
}

QVariantList SummaryPresets::forDisplay()
{
    QVariantList out;
    for (const PresetRow &r : kPresets) {
        out << QVariantMap{{QStringLiteral("id"), QString::fromLatin1(r.id)},
                           {QStringLiteral("name"),
                            QCoreApplication::translate("SummaryPresets", r.name)}};
    }
    return out;
}

// Compares exactly, so an empty, unknown or differently capitalized id falls back to "meeting".
QString SummaryPresets::normalize(const QString &id)
{
    return ids().contains(id) ? id : kMeeting;
}

bool SummaryPresets::isStructured(const QString &id)
{
    return normalize(id) == kMeeting;
}

// Puts the role text first and the shared rules after it, so a custom prompt is followed by the
// same rules as the presets. The rule about labels is added only when the caller says that the
// transcript has them.
QString SummaryPresets::systemPrompt(const QString &preset, const QString &customPrompt,
                                     const QString &language, bool speakerLabels)
{
    const QString id = normalize(preset);
    QString role;
    if (id == kCustom) {
        role = customPrompt.trimmed();
    } else if (id == QLatin1String("interview")) {
        role = interviewPrompt(language, speakerLabels);
    } else {
        for (const PresetRow &r : kPresets) {
            if (id == QLatin1String(r.id))
                role = QString::fromUtf8(r.role);
        }
    }
    // Reached for "meeting", whose row has an empty role, and for "custom" with a blank prompt.
    if (role.isEmpty())
        role = QString::fromUtf8(kDefaultRole);

    const QString languageText = language.trimmed().isEmpty()
                                     ? QStringLiteral("the same language as the transcript")
                                     : languageName(language);
    QString prompt = role;
    prompt += QStringLiteral(
        "\n\nRules:\n- Write in Markdown. Use short headings and bullet points where they help.\n");
    if (speakerLabels) {
        prompt += QStringLiteral(
            "- Transcript paragraphs may start with a speaker label and a colon: a name, 'Speaker "
            "1', 'Speaker 2' and so on, or 'Me' (the person who made the recording) and 'Others'. "
            "Use these labels when attributing statements, decisions and action items.\n");
    }
    prompt += QStringLiteral(
        "- Do not invent facts, speakers, owners, or action items.\n- Do not chat, explain your "
        "process, or output analysis, chain-of-thought or prompt text.\n- Start immediately with "
        "the notes themselves.");
    // arg works on this sentence alone, before it is appended, so a "%1" in a custom prompt stays
    // as typed.
    prompt += QStringLiteral("\n- Write all of it, headings included, in %1. Quotes stay exactly "
                             "as spoken.")
                  .arg(languageText);
    return prompt;
}

// "pt-BR" gives "Portuguese". A code without a row comes back trimmed, so a language already
// written out passes through.
QString SummaryPresets::languageName(const QString &code)
{
    static const std::pair<const char *, const char *> names[] = {
        {"ru", "Russian"},    {"fr", "French"},     {"en", "English"},   {"es", "Spanish"},
        {"de", "German"},     {"pt", "Portuguese"}, {"it", "Italian"},   {"uk", "Ukrainian"},
        {"pl", "Polish"},     {"nl", "Dutch"},      {"sv", "Swedish"},   {"da", "Danish"},
        {"nb", "Norwegian"},  {"no", "Norwegian"},  {"nn", "Norwegian"}, {"fi", "Finnish"},
        {"tr", "Turkish"},    {"ja", "Japanese"},   {"ko", "Korean"},    {"zh", "Chinese"},
    };
    const QString base = baseLanguage(code);
    for (const auto &n : names) {
        if (base == QLatin1String(n.first))
            return QString::fromLatin1(n.second);
    }
    return code.trimmed();
}

QString SummaryPresets::languageInstruction(const QString &language)
{
    if (language.trimmed().isEmpty())
        return QStringLiteral("Write in the same language as the transcript.\n\n");
    return QStringLiteral("Write in %1.\n\n").arg(language);
}

QString SummaryPresets::titlePrompt(const QString &language, const QString &notes)
{
    const QString lang = language.trimmed().isEmpty()
                             ? QStringLiteral("the same language as the notes")
                             : language;
    // One multi-argument call so a "%" in the notes is never read as a placeholder.
    return QStringLiteral("Give a short title of 3 to 6 words for the meeting these notes "
                          "describe, in %1. Name the subject, not the format: no words like "
                          "\"meeting\" or \"summary\" unless they are the subject. Reply with the "
                          "title only: no quotes, no trailing period.\n\nNotes:\n%2\n")
        .arg(lang, notes);
}

// Counts distinct paragraph openings that look like a speaker label: 1 to 40 characters, bold or
// not, then a colon and a blank. The required blank keeps a time such as "At 10:30" out. Three
// paragraphs that begin "Anna: Hi", "Ben: Yes" and "anna: Right" give 2, because labels are
// compared in lower case.
int SummaryPresets::speakerCount(const QString &text)
{
    static const QRegularExpression label(QStringLiteral(
        "(?:\\A|\\n[ \\t]*\\n)[ \\t]*(?:\\*\\*)?([^:\\n.!?*]{1,40}):(?:\\*\\*)?[ \\t]"));
    QSet<QString> labels;
    auto it = label.globalMatch(text);
    while (it.hasNext())
        labels.insert(it.next().captured(1).trimmed().toLower());
    return int(labels.size());
}

// The bold labels with a colon that this prompt asks for are what labelLineTrim and
// labelLineGrounding recognise. If the format changes here, both patterns must follow, or the
// trims no longer see the sections.
QString SummaryPresets::meetingSystemPrompt()
{
    static const QStringList lines = {
        QStringLiteral("You are a summarization engine for meeting and call transcriptions. Your "
                       "task is to convert raw speech-to-text into a concise structured summary. "
                       "Do not chat with the user. Do not explain your process. Do not echo "
                       "instructions."),
        QString(),
        QStringLiteral("Return only the summary itself using exactly three sections in the "
                       "language requested by the user prompt."),
        QStringLiteral("The section headings and any internal labels must be written in that "
                       "same language."),
        QStringLiteral("Format each section heading as a short bold standalone label ending with "
                       "a colon, for example **Summary:**."),
        QStringLiteral("Do not use Markdown headings and do not use '#' prefixes."),
        QString(),
        QStringLiteral("Requirements:"),
        QStringLiteral("- The first section is a short executive paragraph in past tense."),
        QStringLiteral("- The second section is a detailed summary organized by themes, "
                       "decisions, risks, blockers, and open questions."),
        QStringLiteral("- The third section is suggested next steps as bullet points only, based "
                       "strictly on the transcript."),
        QStringLiteral("- Keep section headings, bullet labels, and subheadings in the same "
                       "language as the summary body."),
        QStringLiteral("- Transcript paragraphs may start with a speaker name and a colon. 'Me' "
                       "is the person who made the recording; 'Others' are the other "
                       "participants. Use these names when attributing decisions and action "
                       "items."),
        QStringLiteral("- Do not invent facts, speakers, owners, or action items."),
        QStringLiteral("- Do not output analysis, chain-of-thought, meta-commentary, or prompt "
                       "text."),
        QStringLiteral("- Start immediately with the first section heading."),
    };
    return lines.join(u'\n');
}

// Cuts a last line that stopped in mid-sentence back to its last complete sentence, then removes
// headings left without content. A text that ends with a line break counts as ending on a complete
// line, so it loses only trailing blank lines and headings.
QString SummaryPresets::trimIncompleteTail(const QString &text)
{
    static const QRegularExpression listMarker(QStringLiteral("^\\s*(?:[-*+]|\\d+[.)])\\s+"));
    static const QRegularExpression sentenceEnd(QStringLiteral(
        "[.!?\\x{2026}\\x{3002}][\\x{00BB}\\x{201D}\\x{201C}\"')\\]*_]*(?=\\s|$)"));

    QStringList lines = text.split(u'\n');
    if (!text.endsWith(u'\n') && !lines.isEmpty()) {
        const QString last = lines.last();
        // A quote goes as a whole, with all its adjoining lines, since a shortened one would no
        // longer be the full statement.
        if (quoteLine().match(last).hasMatch()) {
            while (!lines.isEmpty() && quoteLine().match(lines.last()).hasMatch())
                lines.removeLast();
        } else {
            const QRegularExpressionMatch m = listMarker.match(last);
            const qsizetype marker = m.hasMatch() ? m.capturedLength(0) : 0;
            qsizetype cut = -1;
            auto it = sentenceEnd.globalMatch(last);
            while (it.hasNext()) {
                const qsizetype end = it.next().capturedEnd(0);
                // The sentence must end at least 15 characters past the list marker, which passes
                // over the dot of "1." itself, and an odd count of ** would leave bold text open.
                // In "- The budget was approved. Anna will" the marker takes 2 characters and the
                // sentence ends at 26; 26 >= 17, so the line is cut there.
                if (end >= marker + 15 && last.left(end).count(QStringLiteral("**")) % 2 == 0)
                    cut = end;
            }
            if (cut < 0)
                lines.removeLast();
            else
                lines.last() = last.left(cut);
        }
    }
    dropTrailingBlank(lines);
    // Repeats because removing one heading can uncover another, such as a section title above a
    // bold label.
    while (!lines.isEmpty() && (headingLine().match(lines.last()).hasMatch()
                                || labelLineTrim().match(lines.last()).hasMatch())) {
        lines.removeLast();
        dropTrailingBlank(lines);
    }
    const QString joined = lines.join(u'\n');
    // If the trimming leaves nothing, the full text is returned, so a reply with content does not
    // become an empty summary.
    return blank(joined) ? text.trimmed() : joined;
}

// Removes up to two closing sections that seem made up, by comparing word stems with the source.
// In each pass the text after the last heading is the tail and the text before that heading is the
// head; the heading itself counts for neither. The first section that passes ends the search, so
// earlier ones are not examined. A source without stems leaves the summary as it is.
QString SummaryPresets::dropUngroundedTail(const QString &summary, const QString &source)
{
    const QStringList sourceList = wordStems(source);
    const QSet<QString> sourceStems(sourceList.cbegin(), sourceList.cend());
    if (sourceStems.isEmpty())
        return summary;

    QStringList lines = summary.split(u'\n');
    for (int pass = 0; pass < 2; ++pass) {
        qsizetype i = lines.size() - 1;
        while (i >= 1 && !headingLine().match(lines.at(i)).hasMatch()
               && !labelLineGrounding().match(lines.at(i)).hasMatch())
            --i;
        if (i < 1)
            break;
        const QStringList tail = wordStems(lines.mid(i + 1).join(u'\n'));
        const QStringList head = wordStems(lines.mid(0, i).join(u'\n'));
        // Shares of so few stems would depend on single words, so short texts are left alone.
        if (tail.size() < 8 || head.size() < 20)
            break;
        const double tailShare = share(tail, sourceStems);
        const double headShare = share(head, sourceStems);
        // The head must be grounded itself, since a summary in another language than the source
        // shares few words anywhere. With 0.7 for the head and 0.2 for the tail the section goes,
        // as 0.4 < 0.7. With 0.45 and 0.24 it stays, as 0.48 is not below 0.45.
        if (!(headShare >= 0.4 && tailShare <= 0.25 && 2 * tailShare < headShare))
            break;
        lines = lines.mid(0, i);
        // A "#" heading directly above the removed section would now stand empty, so it goes too.
        while (!lines.isEmpty()
               && (blank(lines.last()) || headingLine().match(lines.last()).hasMatch()))
            lines.removeLast();
    }
    const QString joined = lines.join(u'\n');
    return blank(joined) ? summary : joined;
}

// Takes the first line that is neither blank nor just a role name and strips role prefix, title
// label, quotes, markup and full stops from it. The result has at most 80 characters and is empty
// when the reply holds nothing else, so callers must be ready for that.
QString SummaryPresets::cleanTitle(const QString &reply)
{
    static const QRegularExpression label(
        QStringLiteral("^(?:#+\\s*)?(?:title|titel|titre|título|titolo|tytuł|タイトル|제목|"
                       "заголовок|название)\\s*[:：]\\s*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QString leading = QStringLiteral("#*_\"'\u00AB\u00BB\u201C\u201D\u201E`\u300C\u300E");
    static const QString trailing = QStringLiteral("*_\"'\u00AB\u00BB\u201C\u201D\u201E`\u300D\u300F");

    // The turn's role name a model writes when it begins its reply as a new chat turn: a
    // line of its own, or with a colon; lower case in the template's spelling before a title.
    // A reply cut at its token limit, or a vocabulary with pieces of the word, leaves it cut
    // short ("assistan", "assista"); shorter than that it may be a word of the title.
    static const QRegularExpression roleLine(
        QStringLiteral("^\\W*(?:assista(?:nt?)?|model)\\W*(?:[:：]\\W*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression rolePrefix(
        QStringLiteral("^(?:(?i:assista(?:nt?)?|model)\\s*[:：]|assista(?:nt?)?(?=\\s))\\s*"),
        QRegularExpression::UseUnicodePropertiesOption);

    // Control characters show as boxes and empty the export's file name field; U+FFFD
    // stands for bytes a reply cut inside a character and says nothing either.
    QString t = TextSanitize::cleanModelText(reply);

    bool roleOnly = false;
    const QStringList lines = t.split(u'\n');
    for (const QString &line : lines) {
        if (blank(line))
            continue;
        roleOnly = roleLine.match(line.trimmed()).hasMatch();
        if (!roleOnly) {
            t = line.trimmed();
            break;
        }
    }
    // Blank lines leave the flag alone, so it is still set here only when the reply had role names
    // and no other text.
    if (roleOnly)
        t.clear();
    // The role comes off first because label matches only at the start: "assistant: Title: Budget"
    // becomes "Title: Budget" and then "Budget".
    t.remove(rolePrefix);
    t.remove(label);

    // Repeats until nothing changes, because one strip can uncover the next: "Budget plan". with
    // its quotes first loses the opening quote and the full stop, then the closing quote. An
    // ending of three dots stays. A pass can only shorten t, so the loop ends.
    for (;;) {
        const QString before = t;
        qsizetype from = 0;
        while (from < t.size() && (t.at(from).isSpace() || leading.contains(t.at(from))))
            ++from;
        qsizetype to = t.size();
        while (to > from && (t.at(to - 1).isSpace() || trailing.contains(t.at(to - 1))))
            --to;
        t = t.mid(from, to - from);
        while ((t.endsWith(u'.') && !t.endsWith(QStringLiteral("...")))
               || t.endsWith(QChar(0x3002)))
            t.chop(1);
        if (t == before)
            break;
    }
    t = t.simplified();
    if (t.size() > 80) {
        // Searching back from index 80 lets a title keep 80 characters when a space follows them.
        // If the last space is at 20 or before, or there is none, as in Japanese, the cut falls at
        // 80 instead, so that the title does not shrink to a word or two.
        const qsizetype cut = t.lastIndexOf(u' ', 80);
        t = (cut > 20 ? t.left(cut) : t.left(safeCut(t, 80))).trimmed();
    }
    return t;
}
