#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The review screen's text rules, kept out of the interface so that a transcript of
// thousands of segments costs little and every rule is tested on its own.
//
// A segment record is a map with timecodeId (absent for a transcript stored without
// segments), startTime, endTime (seconds), text, speakerId (-1 none), speakerName
// ("" none) and showSpeaker.
class ReviewText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReviewText(QObject *parent = nullptr);

    // The segment records of a recording: one per stored timecode (the store's maps,
    // in their order), or, for a transcript without timecodes, one untimed record with
    // the whole text. No transcript gives none. A segment's speaker name is the name of
    // its speaker id in speakers (the store's speaker maps, as the Speakers view lists
    // them), so every view of the transcript names a speaker alike; an id not in the
    // list gives no speaker.
    Q_INVOKABLE static QVariantList segmentsFromTimecodes(const QVariantList &timecodes,
                                                          const QString &transcript,
                                                          const QVariantList &speakers);
    // ".", "!" or "?".
    Q_INVOKABLE static bool endsSentence(const QString &character);
    // The Document view's original text: the paragraphs, an empty line between them.
    Q_INVOKABLE static QString originalText(const QVariantList &segments);
    // The transcript as exports carry it: bold speaker names, escaped text.
    Q_INVOKABLE static QString transcriptMarkdown(const QVariantList &segments);
    // An edited transcript for export: each line escaped, nothing bold.
    Q_INVOKABLE static QString editedMarkdown(const QString &text);
    // A backslash before each of \ ` * _ { } [ ] ( ) # + - . ! > ~ |.
    Q_INVOKABLE static QString escapeMarkdown(const QString &text);
    // The first segment whose end lies after t, else the last; -1 for none.
    Q_INVOKABLE static int segmentIndexAtTime(const QVariantList &segments, double t);
    // A file URL for the media player, every byte a URL path cannot hold escaped.
    Q_INVOKABLE static QString localFileUrl(const QString &path);
    // The player's address for a recording: the file is handed to the log too, so
    // the media back end's lines about it (FFmpeg's "Input #0 … from '…'") name it
    // by its tag.
    Q_INVOKABLE static QString playbackUrl(const QString &path);
    // Whether the recording's audio file is there to play.
    Q_INVOKABLE static bool fileExists(const QString &path);
    // Model text as it is kept, its raw Markdown as the Copy of a summary or an answer
    // puts it on the clipboard (TextSanitize::cleanModelText).
    Q_INVOKABLE static QString cleanModelText(const QString &text);
    // Model Markdown as shown and copied, and as rich text that loads nothing.
    Q_INVOKABLE static QString withoutImages(const QString &markdown);
    // A chat question as copied and exported: the user's own text (ModelMarkdown::typedWithoutImages).
    Q_INVOKABLE static QString questionWithoutImages(const QString &text);
    Q_INVOKABLE static QString modelMarkdownHtml(const QString &markdown);
    // Opens a link of model text in the browser: http and https only; false for
    // anything else.
    Q_INVOKABLE static bool openLink(const QString &link);
    // Puts plain text on the clipboard; false (and nothing copied) for blank text.
    Q_INVOKABLE static bool copyText(const QString &text);
    // Segments whose text holds the query, compared without regard to letter case and
    // taking the query literally, blanks included: [{segmentIndex, text}], in order.
    Q_INVOKABLE static QVariantList searchMatches(const QVariantList &segments, const QString &query);
    // A transcript text as rich text that shows every character as written and keeps its
    // line breaks; every occurrence of the query (as searchMatches finds it) in a span with
    // the colour as its background. An empty query highlights nothing.
    Q_INVOKABLE static QString highlightedText(const QString &text, const QString &query, const QString &color);
    // An export's file name: the title with \ / : * ? " < > | each made "_", without
    // control and hidden format characters, cut on a character so that it fits 255 bytes
    // with "." and the suffix; a blank title is "Recording".
    Q_INVOKABLE static QString exportFileName(const QString &title, const QString &suffix);
    // The local path of a file URL, percent-encoding decoded.
    Q_INVOKABLE static QString localPath(const QUrl &url);
    // Where export dialogs start: the user's documents folder, or the home folder when
    // there is none.
    Q_INVOKABLE static QString exportFolder();
    // The path a save dialog gave, ending in "." and the format's suffix: added when the
    // typed name does not already end so (in any letter case). Empty stays empty.
    Q_INVOKABLE static QString exportPath(const QString &chosen, const QString &suffix);
    // Shows the file selected in the desktop's file manager, else opens its folder; false
    // (logged) when neither could be asked for. The answer comes later, so true means asked.
    Q_INVOKABLE bool showInFolder(const QString &path);

    struct Paragraph
    {
        QString speaker;
        QString text;
    };
    static QList<Paragraph> paragraphs(const QVariantList &segments);
};
