/*
 * Builds a library with database, records folder and log in a temporary home, and lets QML tests
 * fill and inspect it. add() turns a map into files on disk and a series of RecordingManager
 * calls, while the checks read the recordings table directly through the same named connection,
 * past the manager. breakColumn() and repair() plant and remove a trigger that makes updates of a
 * column fail. Further helpers serve the log text and screenshots.
 */
#include "ReviewLibrary.h"

#include "HostileModelText.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QSqlQuery>

#include "Storage/DatabaseManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "SpeakerModels.h"

ReviewLibrary::ReviewLibrary(const QString &screenshotDir, QObject *parent)
    : QObject(parent)
    , m_screenshotDir(screenshotDir)
{
    m_library = m_home.makeDir(QStringLiteral("My Library"));
    m_records = m_library + QStringLiteral("/Records");
    QDir().mkpath(m_records);
    QDir().mkpath(m_library + QStringLiteral("/sidecars"));
    LibraryPaths::setLibraryDir(m_library);
    Logger::instance()->setLogFilePath(m_home.filePath(QStringLiteral("review.log")));
    // The database is initialised before the store, which is given just the connection name and
    // relies on that connection being there.
    m_database = std::make_unique<DatabaseManager>();
    m_database->init(m_library + QStringLiteral("/.tolvan.sqlite3"), QString());
    m_store = std::make_unique<RecordingManager>();
    m_store->init(QString(DatabaseManager::CONNECTION_NAME));
}

// Defined here because the header only declares DatabaseManager. Members go in reverse order: the
// store, then the database, and the temporary home after both.
ReviewLibrary::~ReviewLibrary() = default;

int ReviewLibrary::add(const QVariantMap &spec)
{
    // The counter rises even when the spec names a file, because the default is built either way:
    // one add() with a file and then one without gives "take 2.flac".
    const QString file = spec.value(QStringLiteral("file"), QStringLiteral("take %1.flac").arg(++m_counter)).toString();
    const QString path = m_records + QLatin1Char('/') + file;
    // "voices" wins over "audio". Otherwise the file is a single byte, enough to exist but not to
    // be decoded.
    if (spec.value(QStringLiteral("voices")).toBool())
        TestSupport::writeVoices(path, {{8, TestSupport::kLowVoice}, {3, 0}, {8, TestSupport::kHighVoice}});
    else if (spec.value(QStringLiteral("audio"), true).toBool())
        TestSupport::writeFile(path, QByteArrayLiteral("x"));
    if (spec.value(QStringLiteral("recorded"), true).toBool())
        TestSupport::writeFile(LibraryPaths::sidecarPathFor(path), QByteArrayLiteral("TLVNSPK1"));
    const int id = m_store->addRecording(spec.value(QStringLiteral("title"), QStringLiteral("Take")).toString(), path, 60,
                                         spec.value(QStringLiteral("titleGenerated")).toBool());
    // The calls below attach their data to this id, so a failed insert ends here and its files
    // stay on disk.
    if (id <= 0)
        return id;
    const QVariantList segments = spec.value(QStringLiteral("segments")).toList();
    QStringList labels;
    for (const QVariant &s : segments) {
        const QString label = s.toMap().value(QStringLiteral("speaker")).toString();
        // Keeps labels once, in order of first appearance: speakers B, A, B and an empty one give
        // B, A.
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
        // A segment without a speaker label is stored with speaker id -1.
        segment.speakerId = speakers.value(m.value(QStringLiteral("speaker")).toString(), -1);
        stored.append(segment);
        texts.append(segment.text.trimmed());
    }
    if (!stored.isEmpty())
        m_store->addTimecodes(id, stored);
    QString transcript = spec.value(QStringLiteral("transcript")).toString();
    // Without a transcript of its own the recording gets the joined segment texts: " Hello " and
    // "there" become "Hello there". The segments themselves keep their spaces.
    if (transcript.isEmpty())
        transcript = texts.join(QLatin1Char(' ')).trimmed();
    if (!transcript.isEmpty())
        m_store->updateTranscription(id, transcript);
    // Tests for the key, not for a value: an empty string is passed on as an edit, while a missing
    // key leaves the column untouched. The optional fields below work the same way.
    if (spec.contains(QStringLiteral("edited")))
        m_store->updateEditedTranscription(id, spec.value(QStringLiteral("edited")).toString());
    if (spec.contains(QStringLiteral("summary")))
        m_store->updateSummary(id, spec.value(QStringLiteral("summary")).toString());
    if (spec.contains(QStringLiteral("preset")))
        m_store->setSummaryPreset(id, spec.value(QStringLiteral("preset")).toString());
    if (spec.contains(QStringLiteral("status")))
        m_store->updateProcessingStatus(id, spec.value(QStringLiteral("status")).toString());
    if (spec.contains(QStringLiteral("failure")))
        m_store->setFailureReason(id, spec.value(QStringLiteral("failure")).toString());
    if (spec.contains(QStringLiteral("speakerCount")))
        m_store->setSpeakerCount(id, spec.value(QStringLiteral("speakerCount")).toInt());
    if (spec.contains(QStringLiteral("folder"))) {
        const QString name = spec.value(QStringLiteral("folder")).toString();
        // 0 stands for no folder of that name. Looking it up first lets several recordings share a
        // folder.
        int folderId = 0;
        for (const QVariant &f : m_store->folders()) {
            const QVariantMap folder = f.toMap();
            if (folder.value(QStringLiteral("name")).toString() == name)
                folderId = folder.value(QStringLiteral("id")).toInt();
        }
        if (folderId <= 0)
            folderId = m_store->createFolder(name);
        m_store->setRecordingFolder(id, folderId);
    }
    for (const QVariant &t : spec.value(QStringLiteral("chat")).toList()) {
        const QVariantMap turn = t.toMap();
        m_store->addChatMessage(id, turn.value(QStringLiteral("role")).toString(),
                                turn.value(QStringLiteral("content")).toString());
    }
    return id;
}

QString ReviewLibrary::editedText(int id) const
{
    return column(QStringLiteral("SELECT edited_transcription FROM recordings WHERE id = ?"), id).toString();
}

QVariantList ReviewLibrary::titleCases() const
{
    return HostileModelText::titlesAsVariantList();
}

QString ReviewLibrary::storedTitle(int id) const
{
    return column(QStringLiteral("SELECT title FROM recordings WHERE id = ?"), id).toString();
}

bool ReviewLibrary::hasEditedValue(int id) const
{
    // editedText() returns an empty string both for NULL and for an emptied text; this tells the
    // two apart. An id with no row also gives false.
    return !column(QStringLiteral("SELECT edited_transcription FROM recordings WHERE id = ?"), id).isNull();
}

bool ReviewLibrary::breakColumn(const QString &column)
{
    // ABORT undoes the failing statement, while reads and inserts go on working. The column name
    // is put into the SQL as text, since a bound value cannot name a column. The trigger is named
    // after the column, so several can be broken at once; breaking the same one twice returns
    // false.
    return exec(QStringLiteral("CREATE TRIGGER broken_%1 BEFORE UPDATE OF %1 ON recordings "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(column));
}

bool ReviewLibrary::repair(const QString &column)
{
    return exec(QStringLiteral("DROP TRIGGER IF EXISTS broken_%1").arg(column));
}

void ReviewLibrary::repairAll()
{
    // Covers these two columns; any other broken column needs its own repair().
    repair(QStringLiteral("edited_transcription"));
    repair(QStringLiteral("title"));
}

QString ReviewLibrary::logText() const
{
    return QString::fromUtf8(TestSupport::logText());
}

QString ReviewLibrary::screenshotPath(const QString &name) const
{
    QDir().mkpath(m_screenshotDir);
    return m_screenshotDir + QLatin1Char('/') + name + QStringLiteral(".png");
}

bool ReviewLibrary::isBlank(const QString &path) const
{
    const QImage image(path);
    if (image.isNull())
        return true;
    QSet<QRgb> colours;
    // Looks at every fourth pixel in both directions and stops at the third colour. A blank 800 x
    // 600 picture costs 200 x 150 = 30000 looks, and details finer than the grid can be missed.
    for (int y = 0; y < image.height() && colours.size() < 3; y += 4) {
        for (int x = 0; x < image.width() && colours.size() < 3; x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size() < 3;
}

QVariant ReviewLibrary::column(const QString &sql, int id) const
{
    QSqlQuery query(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)));
    query.prepare(sql);
    query.addBindValue(id);
    // A failed query and a missing row both give an invalid variant, which callers see as null,
    // like a NULL column.
    if (!query.exec() || !query.next())
        return {};
    return query.value(0);
}

bool ReviewLibrary::exec(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)));
    return query.exec(sql);
}
