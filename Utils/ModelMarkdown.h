#pragma once

#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

// Text written by the language model is shown as Markdown. Nothing in it may make the
// interface load anything: an image would fetch a web address or open a local file with
// the image decoders, and raw HTML could name resources of its own. These are the one
// place that turns model text into what the interface shows, copies and exports.
namespace ModelMarkdown {

// The display and copy form of model Markdown: every inline image ![alt](address) and
// reference image ![alt][ref] becomes its alt text (nested brackets included), every raw
// <img ...> tag goes, and single line breaks become hard breaks; it is cleaned first as
// everything a model writes is (TextSanitize::cleanModelText). Empty stays empty.
// Time and memory grow with the length of the text (n log n at most), however
// the brackets nest.
QString withoutImages(const QString &markdown);
// The same form of what the user typed (a chat question), which is theirs and no model
// text: images become their alt text and line breaks hard ones, every other character
// stays, a thinking tag typed in it too.
QString typedWithoutImages(const QString &markdown);

// A text document that loads no resource: an image or style sheet it names is
// never read, from the disk or anywhere else. Exports lay out model text in one.
class InertTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Removes every image the document holds, whichever Markdown form made it.
void removeImages(QTextDocument &document);

// Rich text for a text element: withoutImages, read as Markdown with raw HTML off, then
// any image that is still left dropped. The result names no resource to load.
QString toSafeHtml(const QString &markdown);

// Whether a link in model text may be opened: http, https and mailto only.
bool isOpenableLink(const QUrl &url);

} // namespace ModelMarkdown
