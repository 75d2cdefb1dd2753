#pragma once

#include <cstddef>

// The endings of the files the program itself reads and writes: recordings and
// what it imports, what it exports, its models and its own work files. A log line
// or a crash record keeps only these after a file's pseudonym: any other run after
// a dot ("Budget.Layoffs") may be part of the name.
//
// Plain characters, no allocation: the crash record's writer uses it too.
namespace FileEndings {

inline constexpr const char *kKnown[] = {
    "flac", "wav", "wave", "mp3", "m4a", "m4b", "m4v", "mp4", "mov", "mkv", "webm", "ogg", "oga", "opus", "aac",
    "wma", "wmv", "avi", "aiff", "aif", "amr", "3gp", "3g2", "caf", "ts", "mpeg", "mpg", "spk",
    // What the program exports, named after the recording's title by default.
    "pdf", "docx", "txt", "md",
    // Its speech, language and speaker models.
    "bin", "gguf", "onnx"};
// A copy being written, moved or deleted.
inline constexpr const char *kTails[] = {".part", ".moving", ".deleting", ""};
inline constexpr const char *kWork[] = {"_transcription.json", "_input.txt", "_record.part"};

namespace detail {

template <typename At>
bool wordAt(At at, std::ptrdiff_t pos, std::ptrdiff_t size, const char *word)
{
    for (; *word; ++word, ++pos) {
        if (pos >= size)
            return false;
        char16_t c = char16_t(at(pos));
        if (c >= 'A' && c <= 'Z')
            c = char16_t(c + ('a' - 'A'));
        if (c != char16_t(static_cast<unsigned char>(*word)))
            return false;
    }
    return true;
}

template <typename At>
bool endsClean(At at, std::ptrdiff_t pos, std::ptrdiff_t size)
{
    if (pos >= size)
        return true;
    const char16_t c = char16_t(at(pos));
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
}

inline std::ptrdiff_t length(const char *text)
{
    std::ptrdiff_t n = 0;
    while (text[n])
        ++n;
    return n;
}

} // namespace detail

// Length of a known ending beginning at pos (a "." or "_"), not followed by a
// letter or digit, or 0: ".sys" optionally, a dot and one of kKnown, optionally a
// tail; or one of kWork. at(i) gives the character at i (as a UTF-16 unit or a
// byte); size is where the text ends.
template <typename At>
std::ptrdiff_t knownEndingAt(At at, std::ptrdiff_t pos, std::ptrdiff_t size)
{
    for (const bool withSys : {true, false}) {
        std::ptrdiff_t dot = pos;
        if (withSys) {
            if (!detail::wordAt(at, pos, size, ".sys"))
                continue;
            dot += 4;
        }
        if (dot >= size || at(dot) != '.')
            continue;
        for (const char *ending : kKnown) {
            if (!detail::wordAt(at, dot + 1, size, ending))
                continue;
            const std::ptrdiff_t afterEnding = dot + 1 + detail::length(ending);
            for (const char *tail : kTails) {
                if (*tail && !detail::wordAt(at, afterEnding, size, tail))
                    continue;
                const std::ptrdiff_t end = afterEnding + detail::length(tail);
                if (detail::endsClean(at, end, size))
                    return end - pos;
            }
        }
    }
    for (const char *ending : kWork) {
        const std::ptrdiff_t end = pos + detail::length(ending);
        if (detail::wordAt(at, pos, size, ending) && detail::endsClean(at, end, size))
            return end - pos;
    }
    return 0;
}

} // namespace FileEndings
