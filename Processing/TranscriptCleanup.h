#pragma once

#include <QString>

// Clean-up of a whole transcript text before a language model reads it. The
// stored transcript is never changed by it. Stateless; safe from any thread.
class TranscriptCleanup
{
public:
    // Shortens runs a recogniser emits over and over to one occurrence:
    // - six or more tokens in a row whose letters and digits match regardless of
    //   case keep the first token; the text after the run's last token follows it;
    // - a unit of 2 to 60 characters followed at once by five or more copies of
    //   itself is left once.
    // Digit groups collapse too ("0 0 0 0 0 0", "121212121212"): the text is only
    // model input, where such runs carry no more than one copy does.
    static QString collapseRepetitions(const QString &text);

    TranscriptCleanup() = delete;
};
