#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// The summary presets and the prompts built from them, plus the text repairs applied
// to model replies. Stateless: every pattern is compiled once and shared.
class SummaryPresets
{
public:
    static const QString kMeeting;
    static const QString kCustom;
    static const QString kTitleTask; // marks a title job; not a preset

    static QStringList ids();
    static QVariantList forDisplay();
    static QString normalize(const QString &id);
    static bool isStructured(const QString &id);

    static QString systemPrompt(const QString &preset, const QString &customPrompt,
                                const QString &language, bool speakerLabels);
    static QString languageName(const QString &code);
    static QString languageInstruction(const QString &language);
    static QString titlePrompt(const QString &language, const QString &notes);
    static int speakerCount(const QString &text);

    // The fixed system prompt of the structured (meeting) preset.
    static QString meetingSystemPrompt();

    static QString trimIncompleteTail(const QString &text);
    static QString dropUngroundedTail(const QString &summary, const QString &source);
    static QString cleanTitle(const QString &reply);

    // Language code reduced to its base: "pt-BR" and "pt_br" give "pt".
    static QString baseLanguage(const QString &code);
};
