#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <functional>

// Writes one recording's text (title, date, summary, optional chat, transcript) to a file
// the user chose, as PDF, plain text, Markdown or DOCX. One export runs at a time, on the
// global thread pool; its outcome comes back on the main thread as exportFinished.
// A target file is replaced only once the new one is complete.
class TextExporter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the exporter at start-up.")
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)

public:
    explicit TextExporter(QObject *parent = nullptr);

    bool exporting() const { return m_exporting; }

    Q_INVOKABLE QString withHardLineBreaks(const QString &markdown) const;

    Q_INVOKABLE void exportToPdf(const QString &filePath, const QString &title, const QString &date,
                                 const QString &summary, const QString &transcription,
                                 const QString &chat = QString());
    Q_INVOKABLE void exportToTxt(const QString &filePath, const QString &title, const QString &date,
                                 const QString &summary, const QString &transcription,
                                 const QString &chat = QString());
    Q_INVOKABLE void exportToMd(const QString &filePath, const QString &title, const QString &date,
                                const QString &summary, const QString &transcription,
                                const QString &chat = QString());
    Q_INVOKABLE void exportToDocx(const QString &filePath, const QString &title, const QString &date,
                                  const QString &summary, const QString &transcription,
                                  const QString &chat = QString());

    static QString markdownToPlainText(const QString &markdown);

    // The writing operations; they run on the worker thread and write synchronously.
    static bool doExportPdf(const QString &filePath, const QString &title, const QString &date,
                            const QString &summary, const QString &transcription, const QString &chat);
    static bool doExportTxt(const QString &filePath, const QString &title, const QString &date,
                            const QString &summary, const QString &transcription, const QString &chat);
    static bool doExportMd(const QString &filePath, const QString &title, const QString &date,
                           const QString &summary, const QString &transcription, const QString &chat);
    static bool doExportDocx(const QString &filePath, const QString &title, const QString &date,
                             const QString &summary, const QString &transcription, const QString &chat);

    static QString footerText();
    static QString pdfFooterLink();

    void runAsync(std::function<bool()> job);

signals:
    void exportingChanged();
    void exportFinished(bool success);

private:
    using Writer = bool (*)(const QString &, const QString &, const QString &, const QString &,
                            const QString &, const QString &);
    void startExport(const char *operation, Writer writer, const QString &filePath, const QString &title,
                     const QString &date, const QString &summary, const QString &transcription,
                     const QString &chat);

    bool m_exporting = false;
};
