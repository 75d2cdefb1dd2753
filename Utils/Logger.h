#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTextStream>

#include <atomic>

// The one log sink of the process: console plus a daily file in the
// application-data folder. No line names a user's folder or file: the home
// folder and every path in it are reduced (see scrub).
class Logger : public QObject
{
    Q_OBJECT
public:
    enum LogLevel { DEBUG = 0, INFO = 1, WARNING = 2, CRITICAL = 3, FATAL = 4 };

    static Logger *instance();
    explicit Logger(QObject *parent = nullptr);

    void log(LogLevel level, const QString &message, const QString &source = QString());
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Chooses the file before the instance exists (the GPU probe child); later calls change nothing.
    static void useFile(const QString &path);

    void setLogFilePath(const QString &path);
    QString logFilePath() const;
    void setLogLevel(LogLevel level);
    void enableConsoleOutput(bool enabled);
    void enableFileOutput(bool enabled);

    // The text with every path in it reduced: a path to a media or work file
    // keeps the library's own folder (Records, sidecars, tmp) and its ending, its
    // name a pseudonym; any other path, whatever kind of file or folder it names,
    // keeps only a pseudonym of its last name with a known ending (the program's
    // own kinds of file: media, exports, models). A relative path is reduced
    // from its word on when it names a file of such a kind. The system's own
    // files (/usr, /proc…), addresses and resource paths stay as they are.
    static QString scrub(const QString &text);
    // A file's name as a pseudonym, followed by its ending when the program knows
    // that kind of file; any other name is a pseudonym whole.
    static QString fileTag(const QString &path);
    // A whole path, whatever its characters, reduced as scrub reduces a media path it
    // finds in a line: the library's own folder names (Records, sidecars, tmp) kept,
    // the file's name a pseudonym with its ending. For a path known to be one.
    static QString pathTag(const QString &path);
    // A library's or a tool's text about a file the program handed it: wherever
    // it names that file, by its path or by its name alone, it reads as the file's
    // tag, so no word of the name is left to the scrubber's guess.
    static QString withFileTag(const QString &text, const QString &path);
    // A file the program hands a library that writes log lines of its own
    // (whisper.cpp, llama.cpp), or a job whose failure's text names it: from now
    // on withHandedFileTags names it there by its tag, as withFileTag does. The
    // last few files handed over are kept.
    static void handFile(const QString &path);
    static QString withHandedFileTags(const QString &text);
    // A whole folder known to be one: a hidden folder's label, with the library's
    // own names below it ("<library folder>/Tolvan"), else a pseudonym of its last name.
    static QString folderTag(const QString &path);
    // A name the user gave (a folder of the library), as a pseudonym of this run.
    static QString nameTag(const QString &name);
    // From now on this folder reads as `label` in every line: a library folder the
    // user chose names them (their folders, their account).
    static void hideFolder(const QString &path, const QString &label);
    static void pruneOldLogs(const QString &folder);
    // The line a run's banner holds under "Application started:" since every file the
    // program names goes to the log as its tag; a run without it is an earlier
    // version's, whose lines may name files as they are.
    static const QLatin1StringView kTaggedRunLine;

    static QString formatMessage(LogLevel level, const QString &message, const QString &source);
    static QString levelToString(LogLevel level);
    void writeToFile(const QString &line);

private:
    static QString scrubPaths(const QString &text);
    void openFile(QIODevice::OpenMode mode);
    void closeFile();

    static std::atomic<Logger *> s_instance;
    static QString s_presetFile;

    QFile m_file;
    QTextStream m_stream;
    mutable QMutex m_mutex;
    std::atomic<int> m_minLevel{DEBUG};
    std::atomic<bool> m_console{true};
    std::atomic<bool> m_fileOutput{true};
    QString m_filePath;
};
