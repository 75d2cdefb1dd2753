#pragma once

#include <QObject>
#include <QString>

// Tidies a raw Russian or English transcript text: even white space, Russian
// filler words removed, missing sentence marks, capitalised sentence starts and
// no doubled punctuation. Holds no state; runs on the caller's thread.
class TextNormalizer : public QObject
{
    Q_OBJECT
public:
    explicit TextNormalizer(QObject *parent = nullptr);

    Q_INVOKABLE QString normalize(const QString &rawText) const;
    // Normalises a text file into another file, written whole or not at all: a
    // failed write leaves an existing output as it was. The input is never changed.
    Q_INVOKABLE bool normalizeFile(const QString &inputPath, const QString &outputPath);

    Q_INVOKABLE QString removeExtraSpaces(const QString &text) const;
    Q_INVOKABLE QString removeFillerWords(const QString &text) const;
    Q_INVOKABLE QString addPunctuation(const QString &text) const;
    Q_INVOKABLE QString fixCapitalization(const QString &text) const;
    Q_INVOKABLE QString mergeSentences(const QString &text) const;

signals:
    void normalizationCompleted(const QString &outputPath);
    void normalizationFailed(const QString &errorMessage);
};
