/*
 * Exercises the import side of the store: outside audio files are checked, copied into the records
 * folder and added as rows, missing durations are filled in, and rows whose files moved are
 * pointed at the new place. The audio fixtures are made first, and later tests read them or copy
 * them into folders of their own. Tests build a fresh library so that ids, rows and file names
 * start from nothing; the test over the file kinds instead shares one library across its data
 * rows. Asynchronous work is followed through signals, or through the log for the back-fill.
 * Handing over the converter path is a step with an effect of its own, so some tests check results
 * before and after it.
 */
#include "StoreFixture.h"

#include "Audio/AudioConverter.h"
#include "Audio/AudioMixUtils.h"
#include "Utils/Logger.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QUrl>

namespace {

// Gives an empty string when the file cannot be opened, so a poll on a log that is not there yet
// sees no match and tries again.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A 16-bit PCM WAV of silence whose header declares `channels` channels and `rate` Hz.
QByteArray silentWav(int channels, int frames, quint32 rate = 16000)
{
    // Two bytes per sample and channel: 64 channels with 32 frames make 4096 bytes. The header
    // writes this number, so it has to agree with the zeros appended at the end.
    const quint32 dataBytes = quint32(frames) * quint32(channels) * 2;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian numbers unless told otherwise, and a RIFF file stores them
    // little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    // The tags go out raw because the stream operator for C strings would put a length in front of
    // them.
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own tag and size field, so of the 44 header bytes 36 are
    // counted, plus the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // After the chunk size and the PCM format tag come channels, rate, bytes per second, bytes per
    // frame and bits per sample. The derived fields follow the declared ones, so even an extreme
    // header is consistent in itself: 1,024 channels give 2048 bytes per frame.
    out << quint32(16) << quint16(1) << quint16(channels) << rate << quint32(rate * 2 * quint32(channels))
        << quint16(2 * channels) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    return bytes + QByteArray(qsizetype(dataBytes), '\0');
}

// An index past the end gives an empty map instead of an assertion, so a result list that is too
// short shows up as a failed comparison in the caller.
QVariantMap checkOf(const QVariantList &checks, int index)
{
    return checks.value(index).toMap();
}

} // namespace

// QtTest runs the private slots in the order they are declared, apart from initTestCase, which
// runs first, and cleanupTestCase, which runs last wherever it stands. A slot ending in _data
// supplies the rows for the slot of the same name.
class TestImportStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requestIdsAcrossKinds();
    void checks();
    void channelCounts_data();
    void channelCounts();
    void sampleRates_data();
    void sampleRates();
    void checkSeventeenKinds_data();
    void checkSeventeenKinds();
    void cleanupTestCase();
    void copies();
    void copyNames();
    void backfill();
    void backfillWithoutWork();
    void relink();

private:
    // Passed to backfillDurationsAsync, which is how a store in these tests gets its converter.
    QString m_ffmpeg;
    // Audio fixtures made once: a 2 s WAV, a 2 s FLAC, a 0.5 s WAV, a 2 s m4a.
    QTemporaryDir m_fixtures;
    QString m_wav, m_flac, m_short, m_m4a;
    // Made by the first data row of checkSeventeenKinds and reused by the later ones, so names and
    // rows pile up in it from kind to kind.
    std::unique_ptr<StoreFixture> m_kinds;
};

// The rows sit on both sides of the limit: 64 channels must pass and 65 must fail. "refused" is
// the expected answer of the check and, inverted, of the decoder.
void TestImportStore::channelCounts_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("refused");
    QTest::newRow("stereo") << 2 << false;
    QTest::newRow("as many as the converter mixes") << 64 << false;
    QTest::newRow("one more") << 65 << true;
    QTest::newRow("1,024 in 4 KiB") << 1024 << true;
}

// A header can declare any channel count; a recording has a handful. A file that
// declares more than the converter mixes is refused at the check with its count,
// and decoding it fails before it allocates a chunk of every channel (256 MiB for
// 1,024).
void TestImportStore::channelCounts()
{
    QFETCH(int, channels);
    QFETCH(bool, refused);
    StoreFixture f;
    QVERIFY(f.ok());
    // The integer division keeps the samples within 4 KiB for each count: 65 channels get 31
    // frames, which is 4030 bytes, and 1,024 channels get 2 frames. A large memory use can then
    // come only from the declared count, not from the size of the file.
    const QString path = f.touch(f.home.makeDir(QStringLiteral("Downloads")) + QStringLiteral("/many.wav"),
                                 silentWav(channels, 2048 / channels));
    // The 44 bytes are the WAV header in front of the samples.
    QVERIFY(QFileInfo(path).size() <= 4096 + 44);

    const QVariantMap check = f.store->checkImport(QUrl::fromLocalFile(path));
    QCOMPARE(check.value("refuse").toBool(), refused);
    QCOMPARE(check.value("problem").toString(), refused ? QStringLiteral("too_many_channels") : QString());
    // The count is reported for accepted and refused files alike, next to the limit, so a caller
    // can show both numbers.
    QCOMPARE(check.value("channels").toInt(), channels);
    QCOMPARE(check.value("maxChannels").toInt(), 64);

    // A peak does not fall when memory is freed, so it is reset here; otherwise an earlier high
    // mark could hide the growth caused by this decode.
    TestSupport::resetPeakMemory();
    const double before = TestSupport::peakMemoryMiB();
    std::vector<float> samples;
    QString error;
    // The decoder is called directly, without the check in front of it, because it has to refuse
    // such a header by itself.
    QCOMPARE(AudioMixUtils::readMonoResampled(path, 16000, samples, &error), !refused);
    if (refused)
        QVERIFY2(error.contains(QStringLiteral("%1 channels").arg(channels)), qPrintable(error));
    const double growth = TestSupport::peakMemoryMiB() - before;
    QVERIFY2(growth < 32, qPrintable(QString::number(growth)));
}

// Both limits are inclusive, so each is tested together with its neighbour one hertz outside.
// "bytes" is the size of the samples without the header.
void TestImportStore::sampleRates_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("refused");
    QTest::newRow("1 Hz in 4 KiB") << 1 << 4096 << true;
    QTest::newRow("63 Hz in 64 KiB") << 63 << 65536 << true;
    QTest::newRow("one below the slowest") << 3999 << 65536 << true;
    QTest::newRow("the slowest") << 4000 << 65536 << false;
    QTest::newRow("telephone") << 8000 << 65536 << false;
    // At this rate 32768 frames last 8 ms, which still leaves about 128 samples at 16 kHz, so the
    // decoded result is not empty.
    QTest::newRow("the fastest the converter reads") << 4096000 << 65536 << false;
    QTest::newRow("one above it") << 4096001 << 65536 << true;
}

// A header can declare any sample rate, and decoding makes 16 kHz of whatever it
// declares: 4 KiB at 1 Hz took 293 MiB, 64 KiB at 63 Hz 63.5 MiB and 12 s. A rate
// no recording has is refused at the check with the rate, and decoding such a file
// fails before it resamples; a rate in use decodes as it is.
void TestImportStore::sampleRates()
{
    QFETCH(int, rate);
    QFETCH(int, bytes);
    QFETCH(bool, refused);
    StoreFixture f;
    QVERIFY(f.ok());
    // One channel of 16-bit samples takes two bytes per frame. The 4 KiB row therefore holds 2048
    // frames, which at 1 Hz declare 2048 s of sound: 32,768,000 samples at 16 kHz, or 125 MiB as
    // floats.
    const QString path = f.touch(f.home.makeDir(QStringLiteral("Downloads")) + QStringLiteral("/slow.wav"),
                                 silentWav(1, bytes / 2, quint32(rate)));

    const QVariantMap check = f.store->checkImport(QUrl::fromLocalFile(path));
    QCOMPARE(check.value("refuse").toBool(), refused);
    QCOMPARE(check.value("problem").toString(), refused ? QStringLiteral("bad_sample_rate") : QString());
    QCOMPARE(check.value("sampleRate").toInt(), rate);
    QCOMPARE(check.value("minSampleRate").toInt(), 4000);
    QCOMPARE(check.value("maxSampleRate").toInt(), 4096000);

    TestSupport::resetPeakMemory();
    const double before = TestSupport::peakMemoryMiB();
    std::vector<float> samples;
    QString error;
    QCOMPARE(AudioMixUtils::readMonoResampled(path, 16000, samples, &error), !refused);
    if (refused)
        QVERIFY2(error.contains(QStringLiteral("sampled at %1 Hz").arg(rate)), qPrintable(error));
    else
        QVERIFY(!samples.empty());
    // The slowest accepted row stays far below the bound: 32768 frames at 4000 Hz become about
    // 131072 floats, half a MiB. Resampling one of the refused slow files in full would go past
    // it.
    const double growth = TestSupport::peakMemoryMiB() - before;
    QVERIFY2(growth < 32, qPrintable(QString::number(growth)));
}

// A skip or a failure here keeps the other tests from running, so they can rely on the four
// fixture files being present.
void TestImportStore::initTestCase()
{
    if (!TestSupport::haveTool(QStringLiteral("ffmpeg")) || !TestSupport::haveTool(QStringLiteral("sox")))
        QSKIP("ffmpeg and sox are needed for the audio fixtures");
    m_ffmpeg = AudioConverter::defaultFfmpegPath();
    m_wav = m_fixtures.filePath(QStringLiteral("two.wav"));
    m_flac = m_fixtures.filePath(QStringLiteral("two.flac"));
    m_short = m_fixtures.filePath(QStringLiteral("half.wav"));
    m_m4a = m_fixtures.filePath(QStringLiteral("two.m4a"));
    QVERIFY(TestSupport::makeTone(m_wav, 2.0));
    QVERIFY(TestSupport::makeTone(m_flac, 2.0));
    // Half a second is chosen for its rounding: the import check rounds it up to 1, while a stored
    // duration comes out as 0.
    QVERIFY(TestSupport::makeTone(m_short, 0.5));
    // Converted from the WAV, so that one has to exist first. AAC in an m4a needs the converter,
    // which makes this file the probe for whether a store has been given one.
    QVERIFY(TestSupport::ffmpegConvert(m_wav, m_m4a, {QStringLiteral("-c:a"), QStringLiteral("aac")}));
}

// Checks and copies draw their ids from one counter, so a check, a copy and a check get 1, 2 and
// 3. An empty list is still a request: it gets an id and its finishing signal.
void TestImportStore::requestIdsAcrossKinds()
{
    StoreFixture f;
    QVERIFY(f.ok());
    // The spies are attached before the first request, since a signal sent earlier would not be
    // recorded.
    QSignalSpy checked(f.store.get(), &RecordingManager::importChecked);
    QSignalSpy finished(f.store.get(), &RecordingManager::importCopiesFinished);
    QCOMPARE(f.store->checkImportsAsync({}), 1);
    QCOMPARE(f.store->copyFilesToRecordsDirAsync({}, f.recordsDir), 2);
    QCOMPARE(f.store->checkImportsAsync({}), 3);
    // QTRY_COMPARE runs the event loop while it waits, which lets results from background work be
    // delivered to this thread.
    QTRY_COMPARE(checked.count(), 2);
    QTRY_COMPARE(finished.count(), 1);
    // Requests run side by side: they are told apart by id, not by order.
    QCOMPARE((QSet<int>{checked.at(0).at(0).toInt(), checked.at(1).at(0).toInt()}), (QSet<int>{1, 3}));
    QVERIFY(checked.at(0).at(1).toList().isEmpty());
    QCOMPARE(finished.at(0).at(0).toInt(), 2);
}

// The same list is checked twice, first without and then with a converter, and results are matched
// to files by index. The order of the list is therefore tied to the numbers used further down.
void TestImportStore::checks()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString downloads = f.home.makeDir(QStringLiteral("Downloads"));
    // The extension promises audio and the content is text, so the answer has to come from reading
    // the file.
    const QString fake = f.touch(downloads + QStringLiteral("/notes.mp3"), QByteArrayLiteral("this is plain text, not audio\n"));
    // To a command-line tool a leading dash looks like an option, and the "http:" in the next name
    // looks like a protocol. Both have to be handled as plain file names.
    const QString dashed = f.touch(downloads + QStringLiteral("/-i.mp3"), QByteArrayLiteral("plain text again\n"));
    const QString protocol = f.touch(downloads + QStringLiteral("/http:evil.mp3"), QByteArrayLiteral("text\n"));
    // A folder with an audio extension exists on disk but is no file, and is expected to be
    // reported as missing.
    const QString folder = f.home.makeDir(QStringLiteral("Downloads/album.mp3"));
    const QVariantList files = {QUrl::fromLocalFile(m_wav), QUrl::fromLocalFile(m_short), QUrl::fromLocalFile(m_m4a),
                                QUrl::fromLocalFile(fake), QUrl::fromLocalFile(downloads + QStringLiteral("/gone.wav")),
                                QUrl::fromLocalFile(folder), QUrl::fromLocalFile(dashed),
                                QUrl::fromLocalFile(protocol), QStringLiteral("not a url at all")};

    // Before the back-fill hands over the converter only libsndfile answers.
    QSignalSpy checked(f.store.get(), &RecordingManager::importChecked);
    const int early = f.store->checkImportsAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 30000); // ffmpeg probes, slow on a busy machine
    QCOMPARE(checked.at(0).at(0).toInt(), early);
    QVariantList result = checked.at(0).at(1).toList();
    // Each input gets its own entry, including the missing file and the string that is no URL;
    // without that the indexes below would shift.
    QCOMPARE(result.size(), files.size());
    // The whole map is compared, so a key that is added, dropped or renamed fails here too. The
    // later checks look at single keys.
    QCOMPARE(checkOf(result, 0), (QVariantMap{{"seconds", 2}, {"problem", ""}, {"refuse", false}, {"codec", ""},
                                              {"channels", 1}, {"maxChannels", 64}, {"sampleRate", 48000},
                                              {"minSampleRate", 4000}, {"maxSampleRate", 4096000},
                                              {"name", "two.wav"}}));
    QCOMPARE(checkOf(result, 1).value("seconds").toInt(), 1); // 0.5 s, rounded up
    // Lacking the converter is reported as a problem but does not refuse the file, as its audio
    // may be fine.
    QCOMPARE(checkOf(result, 2).value("problem").toString(), QStringLiteral("no_ffmpeg"));
    QCOMPARE(checkOf(result, 2).value("refuse").toBool(), false);
    // Zero stands for a length that could not be found out.
    QCOMPARE(f.store->probeDurationSeconds(m_m4a), 0);

    // The library has no rows, so this call matters for the converter alone. The path has to be in
    // effect when the call returns, because the next line probes at once.
    f.store->backfillDurationsAsync(m_ffmpeg);
    QCOMPARE(f.store->probeDurationSeconds(m_m4a), 2);
    // The same half second that the check shows as 1 is 0 here: the probe does not round up.
    QCOMPARE(f.store->probeDurationSeconds(m_short), 0);
    // Cleared so that index 0 below is the second answer and not the one from before the
    // hand-over.
    checked.clear();
    f.store->checkImportsAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 30000); // ffmpeg probes, slow on a busy machine
    result = checked.at(0).at(1).toList();
    QCOMPARE(checkOf(result, 2).value("problem").toString(), QString());
    QCOMPARE(checkOf(result, 2).value("seconds").toInt(), 2);
    QCOMPARE(checkOf(result, 2).value("codec").toString(), QStringLiteral("aac"));

    // "index" is the position in the list of files above, so inserting a file there means
    // renumbering these entries.
    struct Refusal { int index; QString problem; QString name; };
    const QList<Refusal> refusals = {{3, QStringLiteral("unreadable"), QStringLiteral("notes.mp3")},
                                     {4, QStringLiteral("missing"), QStringLiteral("gone.wav")},
                                     {5, QStringLiteral("missing"), QStringLiteral("album.mp3")},
                                     {6, QStringLiteral("unreadable"), QStringLiteral("-i.mp3")},
                                     {7, QStringLiteral("unreadable"), QStringLiteral("http:evil.mp3")},
                                     {8, QStringLiteral("missing"), QStringLiteral("not a url at all")}};
    for (const Refusal &r : refusals) {
        const QVariantMap check = checkOf(result, r.index);
        QCOMPARE(check.value("problem").toString(), r.problem);
        QCOMPARE(check.value("refuse").toBool(), true);
        QCOMPARE(check.value("name").toString(), r.name);
        QCOMPARE(check.value("seconds").toInt(), 0);
    }
    // A file that cannot be read is not refused: the reason is shown instead.
    const QString locked = f.touch(downloads + QStringLiteral("/locked.wav"), QByteArrayLiteral("RIFF"));
    // Removes each permission bit. The file exists but its content cannot be opened, which has to
    // be told apart from missing and from unreadable audio.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // Root can read a file whatever its permission bits say, so the outcome is tested before
    // anything is expected of it.
    if (QFileInfo(locked).isReadable()) {
        qInfo("running with the right to read any file: no unreadable file to check");
    } else {
        const QVariantMap check = f.store->checkImport(QUrl::fromLocalFile(locked));
        QCOMPARE(check.value("problem").toString(), QStringLiteral("no_access"));
        QCOMPARE(check.value("refuse").toBool(), false);
    }
    // The synchronous form answers the same.
    QCOMPARE(f.store->checkImport(QUrl::fromLocalFile(m_flac)).value("seconds").toInt(), 2);
}

// Each row gives an extension and the extra arguments for ffmpeg. An empty list leaves the choice
// of encoder to ffmpeg, and "-f" names the container outright instead of leaving it to the
// extension.
void TestImportStore::checkSeventeenKinds_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("args");
    const QStringList aac = {QStringLiteral("-c:a"), QStringLiteral("aac")};
    QTest::newRow("mp3") << "mp3" << QStringList{"-c:a", "libmp3lame"};
    QTest::newRow("m4a") << "m4a" << aac;
    QTest::newRow("wav") << "wav" << QStringList();
    QTest::newRow("flac") << "flac" << QStringList();
    QTest::newRow("aac") << "aac" << aac;
    QTest::newRow("ogg") << "ogg" << QStringList{"-c:a", "libvorbis"};
    QTest::newRow("opus") << "opus" << QStringList{"-c:a", "libopus"};
    QTest::newRow("wma") << "wma" << QStringList{"-c:a", "wmav2"};
    QTest::newRow("aiff") << "aiff" << QStringList();
    QTest::newRow("aif") << "aif" << QStringList{"-f", "aiff"};
    QTest::newRow("mp4") << "mp4" << aac;
    QTest::newRow("mov") << "mov" << aac;
    QTest::newRow("m4v") << "m4v" << QStringList{"-c:a", "aac", "-f", "mp4"};
    QTest::newRow("3gp") << "3gp" << QStringList{"-c:a", "aac", "-ar", "16000"};
    QTest::newRow("amr") << "amr" << QStringList(); // written by hand: ffmpeg here has no AMR encoder
    QTest::newRow("webm") << "webm" << QStringList{"-c:a", "libopus"};
    QTest::newRow("mkv") << "mkv" << QStringList{"-c:a", "flac"};
}

// Takes one file of each kind down the whole import path: check it, copy it into the records
// folder, add the copy as a row and read that row back.
void TestImportStore::checkSeventeenKinds()
{
    QFETCH(QString, extension);
    QFETCH(QStringList, args);
    // One library for all kinds keeps the test quick.
    if (!m_kinds) {
        m_kinds = std::make_unique<StoreFixture>();
        // With no rows yet there is nothing to fill in; the call gives the store its converter,
        // without which the kinds that libsndfile cannot read would report no_ffmpeg.
        m_kinds->store->backfillDurationsAsync(m_ffmpeg);
    }
    StoreFixture &f = *m_kinds;
    QVERIFY(f.ok());
    const QString source = f.home.makeDir(QStringLiteral("in")) + QStringLiteral("/Interview.") + extension;
    if (extension == QLatin1String("amr")) {
        // AMR-NB: the magic line, then 100 frames of 20 ms in the 12.2 kbit/s mode.
        QByteArray amr("#!AMR\n");
        // Each frame is one header byte and 31 bytes of payload, so the file has 6 + 100 * 32 =
        // 3206 bytes and lasts 100 * 20 ms = 2 s, like the converted kinds.
        for (int frame = 0; frame < 100; ++frame)
            amr += char(0x3c) + QByteArray(31, '\0');
        f.touch(source, amr);
    } else {
        QVERIFY(TestSupport::ffmpegConvert(m_wav, source, args));
    }

    const QVariantMap check = f.store->checkImport(QUrl::fromLocalFile(source));
    QCOMPARE(check.value("problem").toString(), QString());
    QVERIFY(!check.value("refuse").toBool());
    // A lower bound, since an encoder may pad the 2 s tone and the check rounds a started second
    // up.
    QVERIFY(check.value("seconds").toInt() >= 2);

    const QString copy = RecordingManager::copyIntoRecordsDir(source, f.recordsDir);
    // Each kind keeps its extension; the base name "Interview" is taken only once
    // in a library, so the later kinds get "Interview_1", "Interview_2", ...
    QVERIFY2(copy.startsWith(f.recordsDir + QStringLiteral("/Interview")) && copy.endsWith(QLatin1Char('.') + extension),
             qPrintable(copy));
    // The original path goes along because the copy may be called "Interview_2" by now, while the
    // title has to start with plain "Interview".
    const int id = f.store->addImportedRecording(copy, QStringLiteral("Voice memo"), source);
    QVERIFY(id > 0);
    // The caller owns the returned recording, so it is held in a unique_ptr that also frees it
    // when a check below leaves the function early.
    std::unique_ptr<Recording> recording(f.store->getRecording(id));
    QVERIFY(recording->title().startsWith(QStringLiteral("Interview - ")));
    // Looser than the check above: the stored length is not rounded up, so a file a little under 2
    // s may be stored as 1.
    QVERIFY(recording->durationSeconds() >= 1);
    QVERIFY(f.store->isImported(id));
}

// Closes the shared library after the last test; left alone, it would stay open until the test
// object itself is destroyed.
void TestImportStore::cleanupTestCase()
{
    m_kinds.reset();
}

// A batch of three files whose middle one disappears: the loss has to be reported for that file
// without stopping the third.
void TestImportStore::copies()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString downloads = f.home.makeDir(QStringLiteral("Downloads"));
    const QString a = downloads + QStringLiteral("/a.wav");
    const QString b = downloads + QStringLiteral("/b.wav");
    const QString c = downloads + QStringLiteral("/c.flac");
    QVERIFY(QFile::copy(m_wav, a));
    QVERIFY(QFile::copy(m_wav, b));
    QVERIFY(QFile::copy(m_flac, c));
    // Checked, then deleted before the copy.
    QVERIFY(f.store->checkImport(QUrl::fromLocalFile(b)).value("problem").toString().isEmpty());
    // A passed check is no promise for the copy, since the file can vanish between the two. The
    // copy has to notice that by itself.
    QVERIFY(QFile::remove(b));

    QStringList order;
    // Two separate spies could not show how the two signals interleave, so both handlers append to
    // one list.
    connect(f.store.get(), &RecordingManager::importFileCopied, this,
            [&order](int, int index, const QString &, const QString &) { order.append(QString::number(index)); });
    connect(f.store.get(), &RecordingManager::importCopiesFinished, this,
            [&order](int) { order.append(QStringLiteral("finished")); });
    QSignalSpy copied(f.store.get(), &RecordingManager::importFileCopied);
    QSignalSpy finished(f.store.get(), &RecordingManager::importCopiesFinished);
    // The test does not create this folder; the copy has to.
    const QString newRecords = f.libraryDir + QStringLiteral("/NewRecords");
    // The list mixes URLs with a plain path string, and both forms have to be accepted.
    const int request = f.store->copyFilesToRecordsDirAsync({QUrl::fromLocalFile(a), b, QUrl::fromLocalFile(c)}, newRecords);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(order, (QStringList{"0", "1", "2", "finished"}));
    QCOMPARE(copied.at(0), (QVariantList{request, 0, a, newRecords + QStringLiteral("/a.wav")}));
    // A failed copy still sends its signal with its index and source; the empty target is what
    // marks the failure.
    QCOMPARE(copied.at(1), (QVariantList{request, 1, b, QString()}));
    QCOMPARE(copied.at(2), (QVariantList{request, 2, c, newRecords + QStringLiteral("/c.flac")}));
    QCOMPARE(QFile(newRecords + QStringLiteral("/c.flac")).size(), QFile(m_flac).size());

    // Each copy becomes a recording named after its original.
    const int id = f.store->addImportedRecording(newRecords + QStringLiteral("/a.wav"), QStringLiteral("Voice memo"), a);
    std::unique_ptr<Recording> recording(f.store->getRecording(id));
    QCOMPARE(recording->durationSeconds(), 2);
    QVERIFY(recording->title().startsWith(QStringLiteral("Voice memo - "))); // "a" is no person's title
}

// When a name is taken, the first free number is put in front of the last suffix. The contents
// "old" and "new" show afterwards which file is which.
void TestImportStore::copyNames()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString in = f.home.makeDir(QStringLiteral("in"));
    const QString meeting = f.touch(in + QStringLiteral("/meeting.m4a"), QByteArrayLiteral("new"));
    const QString talk = f.touch(in + QStringLiteral("/talk.tar.gz"), QByteArrayLiteral("new"));
    const QString notes = f.touch(in + QStringLiteral("/notes"), QByteArrayLiteral("new"));
    // A bare file name given to touch lands in the records folder, so these are the names already
    // taken there.
    f.touch(QStringLiteral("meeting.m4a"), QByteArrayLiteral("old"));
    f.touch(QStringLiteral("meeting_1.m4a"), QByteArrayLiteral("old"));
    f.touch(QStringLiteral("talk.tar.gz"), QByteArrayLiteral("old"));
    f.touch(QStringLiteral("notes"), QByteArrayLiteral("old"));

    // The plain name and "_1" are both in use, so the search goes on to 2.
    QCOMPARE(RecordingManager::copyIntoRecordsDir(meeting, f.recordsDir), f.recordsDir + QStringLiteral("/meeting_2.m4a"));
    // Just the part after the last dot counts as the suffix, so the number lands between "tar" and
    // "gz".
    QCOMPARE(RecordingManager::copyIntoRecordsDir(talk, f.recordsDir), f.recordsDir + QStringLiteral("/talk.tar_1.gz"));
    QCOMPARE(f.store->copyFileToRecordsDir(notes, f.recordsDir), f.recordsDir + QStringLiteral("/notes_1."));
    // Nothing existing was overwritten.
    QCOMPARE(readAll(f.recordsDir + QStringLiteral("/meeting.m4a")), QStringLiteral("old"));
    QCOMPARE(readAll(f.recordsDir + QStringLiteral("/meeting_1.m4a")), QStringLiteral("old"));
    QCOMPARE(readAll(f.recordsDir + QStringLiteral("/meeting_2.m4a")), QStringLiteral("new"));
    // A folder as the source gives an empty path, the same answer as for a missing file below.
    QCOMPARE(RecordingManager::copyIntoRecordsDir(in, f.recordsDir), QString());
    QCOMPARE(RecordingManager::copyIntoRecordsDir(in + QStringLiteral("/none.wav"), f.recordsDir), QString());
    // A target folder that cannot be made.
    QCOMPARE(RecordingManager::copyIntoRecordsDir(meeting, meeting + QStringLiteral("/sub")), QString());
}

// Six rows cover the ways a row can qualify or not. Three are worked on: those with no stored
// length and a file that exists. The missing file, the known length and the empty path drop out,
// which is why the log counts 3.
void TestImportStore::backfill()
{
    StoreFixture f;
    QVERIFY(f.ok());
    // The log is moved into this fixture's home, so the lines searched for below come from this
    // test.
    Logger::instance()->setLogFilePath(f.home.filePath(QStringLiteral("store.log")));
    const QString wav = f.recordsDir + QStringLiteral("/two.wav");
    const QString m4a = f.recordsDir + QStringLiteral("/two.m4a");
    const QString half = f.recordsDir + QStringLiteral("/half.wav");
    QVERIFY(QFile::copy(m_wav, wav));
    QVERIFY(QFile::copy(m_m4a, m4a));
    QVERIFY(QFile::copy(m_short, half));
    // Added with known durations so that nothing is probed now, then reset.
    const int a = f.store->addRecording(QStringLiteral("WAV"), wav, 9);
    const int b = f.store->addRecording(QStringLiteral("M4A"), m4a, 9);
    const int c = f.store->addRecording(QStringLiteral("Half"), half, 9);
    const int gone = f.store->addRecording(QStringLiteral("Gone"), f.recordsDir + QStringLiteral("/gone.wav"), 9);
    const int known = f.store->addRecording(QStringLiteral("Known"), f.recordsDir + QStringLiteral("/known.wav"), 9);
    const int pathless = f.store->addRecording(QStringLiteral("No path"), QStringLiteral(""), 9);
    // Zero and NULL both count as a length not known yet, so the rows are split between the two
    // forms.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET audio_duration_seconds = 0 WHERE id IN (?, ?, ?)"), {a, c, gone}));
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET audio_duration_seconds = NULL WHERE id IN (?, ?)"), {b, pathless}));
    // The file lasts 2 s but its row says 9, so a back-fill that probed this row would change the
    // number and be noticed.
    QVERIFY(QFile::copy(m_wav, f.recordsDir + QStringLiteral("/known.wav")));

    QSignalSpy updated(f.store.get(), &RecordingManager::recordingUpdated);
    f.store->backfillDurationsAsync(m_ffmpeg);
    // The closing log line is the sign that the job has ended. Reading the signals or the rows
    // before it would race with the background work.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(Logger::instance()->logFilePath()).contains(QStringLiteral("[Duration] backfill wrote 2 of 3")), 30000);
    QVERIFY(readAll(Logger::instance()->logFilePath()).contains(QStringLiteral("[Duration] backfilling 3 recording(s)")));
    QList<int> ids;
    for (const QList<QVariant> &signal : updated)
        ids.append(signal.first().toInt());
    // Two signals for three candidates: the half second comes out as 0, so nothing is written or
    // announced for it. The ids arrive in ascending order.
    QCOMPARE(ids, (QList<int>{a, b}));
    auto duration = [&](int id) {
        return f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {id});
    };
    QCOMPARE(duration(a).toInt(), 2);
    QCOMPARE(duration(b).toInt(), 2);
    QCOMPARE(duration(c).toInt(), 0);
    QCOMPARE(duration(gone).toInt(), 0);
    QCOMPARE(duration(known).toInt(), 9);
    // A row that is passed over keeps its NULL and is not turned into 0.
    QVERIFY(duration(pathless).isNull());
}

// Covers a job that finds nothing worth writing, then a call that has no job to start at all.
void TestImportStore::backfillWithoutWork()
{
    StoreFixture f;
    QVERIFY(f.ok());
    Logger::instance()->setLogFilePath(f.home.filePath(QStringLiteral("store.log")));
    f.store->addRecording(QStringLiteral("Known"), f.touch(QStringLiteral("a.flac")), 5);
    const QString half = f.recordsDir + QStringLiteral("/half.wav");
    QVERIFY(QFile::copy(m_short, half));
    // A length of 0 asks for a probe while adding, but half a second gives 0 again, so the row
    // remains a candidate.
    const int onlyShort = f.store->addRecording(QStringLiteral("Half"), half, 0);
    QCOMPARE(f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {onlyShort}).toInt(), 0);

    QSignalSpy updated(f.store.get(), &RecordingManager::recordingUpdated);
    f.store->backfillDurationsAsync(m_ffmpeg);
    QTRY_VERIFY_WITH_TIMEOUT(readAll(Logger::instance()->logFilePath()).contains(QStringLiteral("[Duration] backfill wrote 0 of 1")), 30000);
    QCOMPARE(updated.count(), 0);

    // A library where every recording has its length: no job, no line, but the
    // converter is handed over all the same.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM recordings WHERE id = ?"), {onlyShort}));
    f.store->backfillDurationsAsync(m_ffmpeg);
    // The one line counted is from the first call; the second must not add another.
    QCOMPARE(readAll(Logger::instance()->logFilePath()).count(QStringLiteral("[Duration] backfilling")), 1);
    QCOMPARE(f.store->probeDurationSeconds(m_m4a), 2);
}

// Each row is added with a path in an old folder or an odd spelling, and the outcome depends on
// what lies at the old path and under the same name in the records folder. Rewritten are a file
// gone from the old place and a pair of equal size.
void TestImportStore::relink()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString old = f.home.makeDir(QStringLiteral("OldLibrary/Records"));
    // Gone from the old place, present in Records: rewritten.
    const QString moved = f.touch(QStringLiteral("moved.flac"), QByteArrayLiteral("12345"));
    const int a = f.store->addRecording(QStringLiteral("A"), old + QStringLiteral("/moved.flac"), 3);
    // Still in the old place with the same size: rewritten; with another size: left.
    f.touch(old + QStringLiteral("/same.flac"), QByteArrayLiteral("abc"));
    // The contents differ while both have 3 bytes, which pins down that the size is compared and
    // not the content.
    const QString same = f.touch(QStringLiteral("same.flac"), QByteArrayLiteral("xyz"));
    const int b = f.store->addRecording(QStringLiteral("B"), old + QStringLiteral("/same.flac"), 3);
    // Four bytes against two: the file in the records folder is taken for a different one and the
    // row keeps its old path.
    f.touch(old + QStringLiteral("/other.flac"), QByteArrayLiteral("abcd"));
    f.touch(QStringLiteral("other.flac"), QByteArrayLiteral("xy"));
    const int c = f.store->addRecording(QStringLiteral("C"), old + QStringLiteral("/other.flac"), 3);
    // Already in place, written with a redundant "./" and a doubled separator.
    const QString inPlace = f.touch(QStringLiteral("here.flac"));
    // This spelling leads to the same file as the plain path. It has to be left as it is, and not
    // be counted as relinked.
    const QString redundant = f.recordsDir + QStringLiteral("/.//here.flac");
    const int d = f.store->addRecording(QStringLiteral("D"), redundant, 3);
    // A folder of that name is no candidate; nothing anywhere: left.
    QDir().mkpath(f.recordsDir + QStringLiteral("/folder.flac"));
    const int e = f.store->addRecording(QStringLiteral("E"), old + QStringLiteral("/folder.flac"), 3);
    const int g = f.store->addRecording(QStringLiteral("G"), old + QStringLiteral("/nowhere.flac"), 3);
    Q_UNUSED(inPlace);

    // Reads the column straight from the database, so the stored text is compared exactly as it
    // was written.
    auto path = [&](int id) { return f.value(QStringLiteral("SELECT file_path FROM recordings WHERE id = ?"), {id}).toString(); };
    QSignalSpy updated(f.store.get(), &RecordingManager::recordingUpdated);
    // The trailing slash is deliberate input: the rewritten paths must still match the ones
    // without a doubled separator.
    const int count = f.store->relinkMovedFiles(f.recordsDir + QStringLiteral("/"));
    QCOMPARE(path(a), moved);
    QCOMPARE(path(b), same);
    QCOMPARE(path(c), old + QStringLiteral("/other.flac"));
    QCOMPARE(path(d), redundant);
    QCOMPARE(path(e), old + QStringLiteral("/folder.flac"));
    QCOMPARE(path(g), old + QStringLiteral("/nowhere.flac"));
    QCOMPARE(count, 2);
    // Relinking reports through its return value and sends no update signal for the rows it
    // rewrites.
    QCOMPARE(updated.count(), 0);
    // Nothing is left to do the second time.
    QCOMPARE(f.store->relinkMovedFiles(f.recordsDir), 0);
}

// Runs on a core application without a GUI, so no display is needed, yet there is an event loop
// for the signals. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestImportStore)
#include "tst_importstore.moc"
