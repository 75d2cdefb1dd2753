// Entry of the review screen's Qt Quick tests: a real library in a temporary home, with
// a seeder that writes recordings the way the program stores them, given to the tests as
// `testLibrary`.
#include <QtQuickTest/quicktest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSqlQuery>

#include "Managers/AudioFinalizer.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/LocalOnlyNetwork.h"
#include "Utils/Logger.h"
#include "Utils/QmlModule.h"
#include "tests/support/TestSupport.h"

#include <memory>

class TestLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RecordingManager *recordingManager READ recordingManager CONSTANT)
    Q_PROPERTY(QString recordsDir READ recordsDir CONSTANT)

public:
    explicit TestLibrary(QObject *parent)
        : QObject(parent)
    {
        m_library = m_home.makeDir(QStringLiteral("My Library"));
        m_records = m_library + QStringLiteral("/Records");
        QDir().mkpath(m_records);
        QDir().mkpath(m_library + QStringLiteral("/sidecars"));
        LibraryPaths::setLibraryDir(m_library);
        Logger::instance()->setLogFilePath(m_home.filePath(QStringLiteral("review.log")));
        m_database = std::make_unique<DatabaseManager>();
        m_database->init(m_library + QStringLiteral("/.tolvan.sqlite3"), QString());
        m_store = std::make_unique<RecordingManager>();
        m_store->init(QString(DatabaseManager::CONNECTION_NAME));
    }

    RecordingManager *recordingManager() const { return m_store.get(); }
    QString recordsDir() const { return m_records; }

    // A recording: title, file (a name in the records folder), recorded (a recording made
    // here, with its loudness side file), transcript, segments [{start, end, text, speaker
    // label}], edited, summary, status, failure.
    Q_INVOKABLE int add(const QVariantMap &spec)
    {
        const QString file = spec.value(QStringLiteral("file"), QStringLiteral("take %1.flac").arg(++m_counter)).toString();
        const QString path = m_records + QLatin1Char('/') + file;
        if (spec.value(QStringLiteral("audio"), true).toBool())
            TestSupport::writeFile(path, QByteArrayLiteral("x"));
        if (spec.value(QStringLiteral("recorded"), true).toBool())
            TestSupport::writeFile(AudioFinalizer::sidecarPathFor(path), QByteArrayLiteral("TLVNSPK1"));
        const int id = m_store->addRecording(spec.value(QStringLiteral("title"), QStringLiteral("Take")).toString(), path, 60);
        if (id <= 0)
            return id;
        const QVariantList segments = spec.value(QStringLiteral("segments")).toList();
        QStringList labels;
        for (const QVariant &s : segments) {
            const QString label = s.toMap().value(QStringLiteral("speaker")).toString();
            if (!label.isEmpty() && !labels.contains(label))
                labels.append(label);
        }
        const QHash<QString, int> speakers = labels.isEmpty() ? QHash<QString, int>()
                                                              : m_store->setSpeakers(id, labels, QStringLiteral("auto"));
        QList<TranscriptionSegment> stored;
        QStringList texts;
        for (const QVariant &s : segments) {
            const QVariantMap m = s.toMap();
            TranscriptionSegment segment;
            segment.startTime = m.value(QStringLiteral("start")).toDouble();
            segment.endTime = m.value(QStringLiteral("end")).toDouble();
            segment.text = m.value(QStringLiteral("text")).toString();
            segment.speakerId = speakers.value(m.value(QStringLiteral("speaker")).toString(), -1);
            stored.append(segment);
            texts.append(segment.text.trimmed());
        }
        if (!stored.isEmpty())
            m_store->addTimecodes(id, stored);
        QString transcript = spec.value(QStringLiteral("transcript")).toString();
        if (transcript.isEmpty())
            transcript = texts.join(QLatin1Char(' ')).trimmed();
        if (!transcript.isEmpty())
            m_store->updateTranscription(id, transcript);
        if (spec.contains(QStringLiteral("edited")))
            m_store->updateEditedTranscription(id, spec.value(QStringLiteral("edited")).toString());
        if (spec.contains(QStringLiteral("summary")))
            m_store->updateSummary(id, spec.value(QStringLiteral("summary")).toString());
        if (spec.contains(QStringLiteral("status")))
            m_store->updateProcessingStatus(id, spec.value(QStringLiteral("status")).toString());
        if (spec.contains(QStringLiteral("failure")))
            m_store->setFailureReason(id, spec.value(QStringLiteral("failure")).toString());
        return id;
    }

    Q_INVOKABLE QString editedText(int id) const
    {
        return column(QStringLiteral("SELECT edited_transcription FROM recordings WHERE id = ?"), id).toString();
    }
    Q_INVOKABLE QString storedTitle(int id) const
    {
        return column(QStringLiteral("SELECT title FROM recordings WHERE id = ?"), id).toString();
    }
    Q_INVOKABLE bool hasEditedValue(int id) const
    {
        return !column(QStringLiteral("SELECT edited_transcription FROM recordings WHERE id = ?"), id).isNull();
    }

    // Writes of one column fail, as on a full or locked database; repair() undoes it.
    Q_INVOKABLE bool breakColumn(const QString &column)
    {
        return exec(QStringLiteral("CREATE TRIGGER broken_%1 BEFORE UPDATE OF %1 ON recordings "
                                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(column));
    }
    Q_INVOKABLE bool repair(const QString &column)
    {
        return exec(QStringLiteral("DROP TRIGGER IF EXISTS broken_%1").arg(column));
    }
    Q_INVOKABLE void repairAll()
    {
        repair(QStringLiteral("edited_transcription"));
        repair(QStringLiteral("title"));
    }
    Q_INVOKABLE QString logText() const { return QString::fromUtf8(TestSupport::logText()); }

    Q_INVOKABLE QString localPath(const QUrl &url) const { return url.toLocalFile(); }

    // Where a picture of a screen state goes (the folder is made).
    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        const QString dir = QStringLiteral(TOLVAN_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + name + QStringLiteral(".png");
    }
    // A picture is blank when it is missing or holds fewer than three colours.
    Q_INVOKABLE bool isBlank(const QString &path) const
    {
        const QImage image(path);
        if (image.isNull())
            return true;
        QSet<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < 3; y += 4) {
            for (int x = 0; x < image.width() && colours.size() < 3; x += 4)
                colours.insert(image.pixel(x, y));
        }
        return colours.size() < 3;
    }

private:
    QVariant column(const QString &sql, int id) const
    {
        QSqlQuery query(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)));
        query.prepare(sql);
        query.addBindValue(id);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery query(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)));
        return query.exec(sql);
    }

    TestSupport::TempHome m_home;
    QString m_library;
    QString m_records;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<RecordingManager> m_store;
    int m_counter = 0;
};

class ReviewSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        Tolvan::useQmlModule();
        registerQSQLCipherDriver();
        TestSupport::setAppNames();
        qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        LocalOnlyNetworkFactory::install(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testLibrary"), new TestLibrary(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tolvan_review, ReviewSetup)

#include "qmlsetup.moc"
