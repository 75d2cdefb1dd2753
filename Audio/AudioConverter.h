#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QProcess;

// Turns a file that libsndfile cannot read as it is into a 16 kHz mono 16-bit
// WAV file in the scratch folder, by running ffmpeg. WAV and FLAC files that
// libsndfile opens are used as they are.
//
// A converter lives on the thread that created it; the asynchronous form needs
// that thread's event loop. Failures leave a code in lastError(): "missing",
// "no_ffmpeg", "timeout", or the classification of ffmpeg's output ("no_access",
// "no_decoder", "no_audio", "unreadable", "missing", "other").
class AudioConverter : public QObject
{
    Q_OBJECT

public:
    static const QStringList kSupportedExtensions;

    explicit AudioConverter(QObject *parent = nullptr);
    ~AudioConverter() override;

    static QString defaultFfmpegPath();
    void setFfmpegPath(const QString &path);
    QString ffmpegPath() const;
    QString lastError() const;

    static bool isSupported(const QString &path);
    static bool readableAsIs(const QString &path);

    // The scratch folder, created owner-only when missing.
    static QString scratchDir();
    // Deletes every file (hidden ones too, no sub-folders) in the scratch folder;
    // only safe at start-up, before anything converts.
    static int sweepScratch();

    // Blocks for up to 5 s + 600 s. Returns `path` itself, the converted file,
    // or an empty string with the code in lastError().
    QString prepare(const QString &path);
    // Cancels a running conversion, then either signals at once (readable as it
    // is, or nothing to convert) or starts ffmpeg; exactly one signal follows.
    void prepareAsync(const QString &path);
    void cancelPrepare();

signals:
    void prepared(const QString &path);
    void prepareFailed();

private:
    QString convertToWav(const QString &input, const QString &outputFolder);
    bool planConversion(const QString &input, const QString &outputFolder, QList<QString> &arguments,
                        QString &outputPath);
    void finishAsync(const QString &code);
    void stopProcess(QProcess *process, const QString &outputPath);
    static QString conversionError(bool normalExit, int exitCode, const QString &output, const QString &inputPath,
                                   const QString &outputPath);

    QString m_ffmpegPath;
    QString m_lastError;
    QProcess *m_process = nullptr;
    QString m_inputPath;
    QString m_outputPath;
    QTimer m_timeout;
};
