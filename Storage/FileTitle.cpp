/*
 * Lowercases a file name, cuts it into runs of letters and digits, and tests each run against
 * fixed patterns, a word list and letter and digit counts. One run that fails them all settles the
 * name as a person's, so "IMG_1234" counts as machine-made while "IMG_1234 budget" does not. The
 * patterns and the word set are built on first use and only read afterwards.
 */
#include "Storage/FileTitle.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QRegularExpression &separatorPattern()
{
    static const QRegularExpression re(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return re;
}

const QRegularExpression &digitsOnly()
{
    static const QRegularExpression re(QStringLiteral("^\\d+$"));
    return re;
}

const QRegularExpression &versionTag()
{
    static const QRegularExpression re(QStringLiteral("^v\\d+$"));
    return re;
}

// Matches tokens such as "1920x1080", "4k" and "1080p".
const QRegularExpression &sizeTag()
{
    static const QRegularExpression re(QStringLiteral("^\\d+(x\\d+|k|p)$"));
    return re;
}

const QRegularExpression &letterWithShortNumber()
{
    static const QRegularExpression re(QStringLiteral("^[a-z]\\d{1,2}$"));
    return re;
}

// Words that devices, recorders and meeting tools put into file names, the
// words for recording, new, voice memo, note and untitled in the interface's
// languages, and a few joining words.
const QSet<QString> &genericWords()
{
    // Entries are compared with whole lowercased tokens, so each must be lower case and free of
    // spaces and punctuation; a phrase needs one entry per word.
    static const QSet<QString> words = [] {
        const char *const list[] = {
            "img", "vid", "dsc", "pxl", "mvimg", "rec", "gmt", "zoom", "teams", "meet",
            "whatsapp", "telegram", "ptt", "aud", "screen", "video", "audio", "sound",
            "recording", "record", "voice", "memo", "note", "notes", "new", "untitled",
            "track", "clip", "copy", "file", "export", "final", "output", "meeting",
            "general", "at", "in", "and", "aufnahme", "neue", "neu", "sprachmemo",
            "sprachnachricht", "sprachaufnahme", "unbenannt", "enregistrement", "nouvel",
            "nouveau", "mémo", "vocal", "sans", "titre", "grabación", "grabacion", "nueva",
            "nota", "voz", "gravação", "gravacao", "nova", "sem", "título", "titulo",
            "opname", "nieuwe", "inspelning", "ny", "namnlös", "optagelse", "lydoptagelse",
            "unavngivet", "opptak", "lydopptak", "nytt", "uten", "navn", "tallenne",
            "äänitys", "nauhoitus", "uusi", "ääni", "nimetön", "registrazione", "nuova",
            "nuovo", "vocale", "senza", "titolo", "nagranie", "nowe", "nowy", "nowa",
            "notatka", "głosowa", "głosowe", "dyktafon", "bez", "tytułu", "録音", "新規",
            "新規録音", "音声", "音声メモ", "ボイスメモ", "新規ボイスメモ", "メモ", "無題",
            "녹음", "새", "새로운", "새녹음", "음성", "메모", "음성메모", "녹음파일", "제목",
            "없음", "제목없음", "запись", "новая", "диктофон", "голосовая", "заметка", "без",
            "названия",
        };
        QSet<QString> set;
        for (const char *word : list)
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    return words;
}

bool isMachineToken(const QString &token)
{
    // The version test has to come before the exemption at the end: "v2" also fits the
    // letter-and-short-number pattern and would otherwise count as chosen.
    if (digitsOnly().match(token).hasMatch() || versionTag().match(token).hasMatch()
        || sizeTag().match(token).hasMatch() || genericWords().contains(token))
        return true;

    int letters = 0;
    int digits = 0;
    for (QChar c : token) {
        if (c.isLetter())
            ++letters;
        else if (c.isDigit())
            ++digits;
    }
    // Catches counters and stamps with letters mixed in: "wa0012" has four digits and is
    // machine-made, while "covid19" has only two and goes on to the next test.
    if (digits >= 3 && letters >= 1)
        return true;
    // Tokens of one or two letters say too little to count as chosen, except forms like "q3" or
    // "a12".
    return letters <= 2 && !letterWithShortNumber().match(token).hasMatch();
}

} // namespace

bool FileTitle::isMachineName(const QString &name)
{
    const QStringList tokens = name.toLower().split(separatorPattern(), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (!isMachineToken(token))
            return false;
    }
    // Also reached when there are no tokens, so an empty or punctuation-only name counts as
    // machine-made.
    return true;
}
