#pragma once

#include <QString>

#include <vector>

// Finds and removes emoji from text before it is stored, and what a language model
// writes that is no part of its text.
namespace TextSanitize {

bool containsEmoji(const QString &text);
// Without emoji code points. When something was removed, a single-line text is
// simplified; a text of several lines keeps its line breaks and only the lines that
// lost an emoji are tidied.
QString stripEmoji(const QString &text);

// Without control characters other than tabs and line breaks: the interface draws them
// as boxes (NUL as U+FFFD) and a text file holding them reads as binary. Vertical tab,
// form feed and NEL end a line, so they become a line break.
QString withoutControls(const QString &text);
// What a language model writes, as it is stored, shown, copied, searched and exported:
// cleanModelPiece's characters gone, then ThinkingFilter over the whole text: thinking
// blocks and stray tags go, and so does everything after an opening tag that is never
// closed. Summaries, titles and chat answers all go through it, and it changes nothing
// of its own result.
QString cleanModelText(const QString &text);
// A recording's stored title as it is shown and leaves the program. One the program
// wrote (a model's title, a placeholder it stands for) is model text, cleaned as
// cleanModelText cleans it; the user's own title, or a file's name, is theirs and kept
// whole, "<think>" and every other character they typed in it too.
QString shownTitle(const QString &title, bool programWritten);
// Characters that draw nothing and change how the text around them reads or sorts:
// bidi embeddings, overrides and isolates (an override in a file name shows its ending
// reversed), the zero-width space, word joiner and invisible operators, the byte order
// mark, and tag characters (which spell hidden text). The joiners that scripts and emoji
// need (U+200C, U+200D) and the bidi marks that right-to-left text needs stay.
bool isHiddenFormat(char32_t cp);
// The characters of a model's text that are no text: control characters as above,
// U+FFFD (bytes cut inside a character or never text), code points Unicode leaves
// unassigned (drawn as boxes; private-use ones stay, a font of the user's may draw
// them), lone surrogates and hidden format characters (isHiddenFormat). Each streamed
// piece of a reply goes through it before the stream's ThinkingFilter.
QString cleanModelPiece(const QString &piece);

// The thinking tags of a model's text, in any letter case: "<think>" and "</think>", and
// "[Start thinking]" and "[End thinking]" with up to MaxTagBlanks blanks or line breaks
// just inside each bracket. The stream's filter and cleanModelText know the same ones.
constexpr int MaxTagBlanks = 8;

// Hides thinking blocks in a model's text that may arrive in pieces: the text from an
// opening tag to its closing one (blocks inside a block are counted, so the outer closing
// tag ends it), a closing tag whose block the prompt opened, and at the end everything
// after an opening tag left open. A tag split across pieces, or one that only the removal
// of a block or tag puts together, is held back until it is decided: whatever the
// pieces, what they release is the start of what the whole text gives at once
// (cleanModelText), and at the end all of it.
class ThinkingFilter
{
public:
    ThinkingFilter();
    // The visible text this piece releases; flush releases everything decided visible.
    QString push(const QString &piece, bool flush);
    void reset();
    bool insideThinking() const { return m_depth > 0; }

private:
    void appendVisible(QChar c, bool track);
    void appendHidden(QChar c);
    // Where a tag that ends the text begins; -1 when none ends it.
    static qsizetype completedTag(const QString &text);

    QString m_held; // visible text not released yet
    // For each length p of m_held: the earliest point from which its first p characters
    // split into beginnings of tags (p itself when they do not).
    std::vector<qsizetype> m_reach;
    QString m_hidden; // the end of the hidden text, where a tag may be forming
    int m_depth = 0;  // blocks open
};

} // namespace TextSanitize
