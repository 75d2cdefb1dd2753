#pragma once

#include <QString>

#include <optional>
#include <vector>

// Words for the user kept as their source: a catalogue context and the untranslated
// text, with what fills its %1, %2 and %3, each again such words or verbatim ones (a
// number, a file's path, a server's own words). toString() translates them each time
// they are shown, in the language installed then: a failure told before a language
// switch reads in the new language afterwards, where a string translated when it
// happened would keep the old one.
class TranslatableText
{
public:
    TranslatableText() = default;
    // `context` and `source` must outlive the text: string literals, marked for lupdate
    // at the call (QT_TRANSLATE_NOOP, or QT_TR_NOOP inside the context's class). Without
    // a context the source is a pattern no catalogue translates ("%1: %2").
    TranslatableText(const char *context, const char *source, std::vector<TranslatableText> args = {});
    // Shown as they are, in every language.
    static TranslatableText verbatim(const QString &words);
    // `words` without the full stop they may end with in a language, for a place a
    // colon or a stop of ours follows ("%1: %2", "%1. …"): Qt's sentences end with one
    // in some catalogues and not in others.
    static TranslatableText withoutFinalStop(TranslatableText words);
    // A byte count as megabytes, written as the language shown writes numbers (one
    // decimal below 10 MB).
    static TranslatableText megabytes(qint64 bytes);
    // A whole number, written as the language shown writes numbers ("25,000", "25.000").
    static TranslatableText number(qint64 value);

    bool isEmpty() const { return !m_source && m_words.isEmpty() && m_bytes < 0 && !m_number; }
    void clear() { *this = TranslatableText(); }
    // The words in the current language; empty for an empty text.
    QString toString() const;
    // The untranslated source ("" for verbatim words), for tests and the log.
    QString source() const { return m_source ? QString::fromUtf8(m_source) : QString(); }
    // Whether these are the words of `source`, in `context`, whatever fills them.
    bool says(const char *context, const char *source) const;
    // What fills the placeholder %(i + 1); an empty text where nothing does.
    TranslatableText argument(size_t i) const;
    // The same words with `words` filling %(i + 1).
    TranslatableText withArgument(size_t i, TranslatableText words) const;

    bool operator==(const TranslatableText &other) const;

private:
    QString words() const;

    const char *m_context = nullptr;
    const char *m_source = nullptr;
    QString m_words;
    std::vector<TranslatableText> m_args;
    bool m_dropStop = false;
    qint64 m_bytes = -1;
    std::optional<qint64> m_number;
};

// Qt's own words for a failed network request (QNetworkReply::NetworkError `code`) in
// the language shown: the text qtbase's catalogue has for the code, in Qt's context, with
// `host` where it names one. `qtText` is the reply's errorString(), kept as it came for a
// code that has no fixed words (the socket's own reason).
TranslatableText networkFailureText(int code, const QString &qtText, const QString &host = QString());
