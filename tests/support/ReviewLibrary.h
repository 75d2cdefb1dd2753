#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include "Storage/RecordingManager.h"
#include "TestSupport.h"

#include <memory>

class DatabaseManager;

// A real library in a temporary home for the review screen's Qt Quick tests, with a
// seeder that writes recordings the way the program stores them. Given to the tests as a
// context property.
class ReviewLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RecordingManager *recordingManager READ recordingManager CONSTANT)
    Q_PROPERTY(QString recordsDir READ recordsDir CONSTANT)

public:
    // Pictures of screen states go to screenshotDir.
    ReviewLibrary(const QString &screenshotDir, QObject *parent);
    ~ReviewLibrary() override;

    RecordingManager *recordingManager() const { return m_store.get(); }
    QString recordsDir() const { return m_records; }
    QString homePath(const QString &name) const { return m_home.filePath(name); }

    // A recording: title, titleGenerated (the program wrote the title), file (a name in the records folder), audio (false: no file),
    // voices (the file is a WAV of two voices speaker identification tells apart),
    // recorded (a recording made here, with its loudness side file), transcript, segments
    // [{start, end, text, speaker label}], edited, summary, preset, status, failure,
    // speakerCount, folder (a folder name, made when missing) and chat [{role, content}]
    // (stored turns). Returns the id, 0 or less when it could not be stored.
    Q_INVOKABLE int add(const QVariantMap &spec);

    Q_INVOKABLE QString editedText(int id) const;
    Q_INVOKABLE QString storedTitle(int id) const;
    // Stored titles with the title each place shows (HostileModelText::titleCases).
    Q_INVOKABLE QVariantList titleCases() const;
    Q_INVOKABLE bool hasEditedValue(int id) const;
    // Writes of one column fail, as on a full or locked database; repair() undoes it.
    Q_INVOKABLE bool breakColumn(const QString &column);
    Q_INVOKABLE bool repair(const QString &column);
    Q_INVOKABLE void repairAll();
    Q_INVOKABLE QString logText() const;
    Q_INVOKABLE QString localPath(const QUrl &url) const { return url.toLocalFile(); }

    // Where a picture of a screen state goes (the folder is made).
    Q_INVOKABLE QString screenshotPath(const QString &name) const;
    // A picture is blank when it is missing or holds fewer than three colours.
    Q_INVOKABLE bool isBlank(const QString &path) const;

private:
    QVariant column(const QString &sql, int id) const;
    bool exec(const QString &sql) const;

    TestSupport::TempHome m_home;
    QString m_library;
    QString m_records;
    QString m_screenshotDir;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<RecordingManager> m_store;
    int m_counter = 0;
};
