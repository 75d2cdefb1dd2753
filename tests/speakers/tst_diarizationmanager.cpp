// The speaker identification manager on a real library file and the stand-in
// models: which audio, model and threshold a recording gets, results kept and
// applied later, names carried over, cancels, and a store that fails.

#include <QtTest>

#include "Audio/LoudnessEnvelope.h"
#include "Processing/DiarizationManager.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include "tests/store/StoreFixture.h"
#include "tests/support/SpeakerModels.h"
#include "tests/support/TestSupport.h"

#include <QtEndian>

using namespace TestSupport;

namespace {

// Two voices long enough for both to be kept as speakers.
const QList<Voice> kTwoVoices{{8, kLowVoice}, {3, 0}, {8, kHighVoice}};

// Builds a transcript segment with one numbered word per second. A word is added only while half a
// second of the segment remains: segment(0, 14) holds w0 to w13, since at 14 the test 14.5 <= 14
// fails. Without withWords the text is the same but carries no word times, and speakerId -1 leaves
// the segment without a speaker.
TranscriptionSegment segment(double start, double end, int speakerId = -1, bool withWords = false)
{
    TranscriptionSegment s;
    s.startTime = start;
    s.endTime = end;
    QStringList words;
    for (double t = start; t + 0.5 <= end; t += 1.0) {
        words << QStringLiteral("w%1").arg(int(t));
        if (withWords)
            s.words.append({t, t + 1.0, words.last()});
    }
    s.text = words.join(u' ');
    s.speakerId = speakerId;
    return s;
}

// Writes the smallest envelope these tests need: a header and two float values. Each field goes to
// a fixed offset in little-endian order, whatever the host uses. The last write ends at byte 32,
// so HeaderSize must be at least 24 for the buffer to hold it; bytes not written stay 0.
bool writeTwoChannelEnvelope(const QString &path)
{
    QByteArray data(LoudnessEnvelope::HeaderSize + 8, 0);
    auto *p = reinterpret_cast<uchar *>(data.data());
    qToLittleEndian<quint64>(LoudnessEnvelope::Magic, p);
    qToLittleEndian<quint32>(20, p + 8);
    qToLittleEndian<quint32>(2, p + 12);
    qToLittleEndian<quint32>(1, p + 16);
    qToLittleEndian<float>(0.1f, p + 24);
    qToLittleEndian<float>(0.1f, p + 28);
    return writeFile(path, data);
}

} // namespace

// A library, model setup with the stand-in models where the catalogue puts
// them, and the manager wired as the entry point wires it.
struct Rig
{
    // Puts the chosen models in place, then connects the three parts. The segmentation model is
    // always copied, while the voice model goes either to its current path or to the legacy one,
    // never to both, so a test can tell which one the manager picked.
    Rig(const QString &models, bool callModel = false, bool legacy = false)
    {
        const QString dir = ModelSetupManager::appDataDir() + QStringLiteral("/models/diarization/");
        QDir().mkpath(dir);
        QFile::copy(models + QStringLiteral("/seg.onnx"), dir + QStringLiteral("pyannote-segmentation-3.0.onnx"));
        QFile::copy(models + QStringLiteral("/emb.onnx"),
                    legacy ? ModelSetupManager::legacyDiarizationEmbeddingPath()
                           : dir + QStringLiteral("3dspeaker-campplus-en.onnx"));
        if (callModel)
            QFile::copy(models + QStringLiteral("/nemo.onnx"), dir + QStringLiteral("nemo-titanet-small-en.onnx"));
        // Has to follow the copies, so that the status is taken with the model files already
        // there.
        setup.checkStatus();
        manager.recordingLibrary = store.store.get();
        manager.setModelSetupManager(&setup);
    }

    // Writes the audio into the library's folder and registers it. The counter gives each take its
    // own file name. The result is -1 when the audio could not be written, and without segments
    // the recording has no timecode rows at all.
    int addRecording(const QList<Voice> &voices, const QList<TranscriptionSegment> &segments = {})
    {
        const QString path = store.recordsDir + QStringLiteral("/take%1.wav").arg(++takes);
        if (!writeVoices(path, voices))
            return -1;
        const int id = store.store->addRecording(QStringLiteral("Take"), path);
        if (!segments.isEmpty())
            store.store->addTimecodes(id, segments);
        return id;
    }
    // Reads the path back from the database, so tests work with the path the library stored and
    // not the one passed in.
    QString filePath(int id) const
    {
        return store.value(QStringLiteral("SELECT file_path FROM recordings WHERE id = ?"), {id}).toString();
    }
    QString status(int id) const { return store.store->diarizationStatus(id); }
    // (label, display name) of each speaker, in list order.
    QList<QPair<QString, QString>> speakers(int id) const
    {
        QList<QPair<QString, QString>> list;
        for (const QVariant &row : store.store->getSpeakers(id))
            list.append({row.toMap().value(QStringLiteral("label")).toString(),
                         row.toMap().value(QStringLiteral("displayName")).toString()});
        return list;
    }
    // (start, speaker label) of each stored segment.
    QList<QPair<double, QString>> timecodes(int id) const
    {
        // Segments refer to speakers by id, and ids differ between runs, so they are translated to
        // labels for comparison. An id without a speaker gives an empty label.
        QHash<int, QString> labels;
        for (const QVariant &row : store.store->getSpeakers(id))
            labels.insert(row.toMap().value(QStringLiteral("id")).toInt(),
                          row.toMap().value(QStringLiteral("label")).toString());
        QList<QPair<double, QString>> list;
        for (const QVariant &row : store.store->getTimecodes(id))
            list.append({row.toMap().value(QStringLiteral("startTime")).toDouble(),
                         labels.value(row.toMap().value(QStringLiteral("speakerId")).toInt())});
        return list;
    }

    // The order of these members matters. The manager holds pointers to the library and to the
    // setup, so it is declared after both and destroyed before them.
    StoreFixture store;
    ModelSetupManager setup;
    DiarizationManager manager;
    int takes = 0;
};

// Waits for the job to end; true when it ended with finished.
static bool waitForEnd(DiarizationManager &manager, QSignalSpy &finished, QSignalSpy &failed)
{
    // Processes events while waiting, which lets results from the worker arrive here. Either
    // signal ends the wait, and so does one recorded earlier: spies must be created before the job
    // starts and cleared before they are used for another.
    if (!QTest::qWaitFor([&] { return finished.size() + failed.size() > 0; }, 60000))
        return false;
    // Tells only that the manager is idle again. The callers look at the two spies to learn how
    // the job ended.
    return !manager.isRunning();
}

// Each test builds its own Rig, starts jobs through the manager and waits for a signal before it
// looks at the database. Only the model files are shared; they are made once and copied into each
// Rig.
class TestDiarizationManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void refusals();
    void keptThenApplied();
    void namesAndMe_data();
    void namesAndMe();
    void noTimecodes();
    void storeFailure();
    void discard();
    void failureNamesTheFileByItsTag();
    void cancel_data();
    void cancel();

private:
    QTemporaryDir m_models;
};

void TestDiarizationManager::initTestCase()
{
    setAppNames();
    QVERIFY(m_models.isValid());
    const QString dir = m_models.path();
    // The models get the short names that Rig copies from. An empty source path makes the rename
    // fail, so these checks also cover the making of the models.
    QVERIFY(QFile::rename(makeSpeakerModel(dir, SpeakerModel::Segmentation), dir + QStringLiteral("/seg.onnx")));
    QVERIFY(QFile::rename(makeSpeakerModel(dir, SpeakerModel::Embedding), dir + QStringLiteral("/emb.onnx")));
    QVERIFY(QFile::rename(makeSpeakerModel(dir, SpeakerModel::Nemo), dir + QStringLiteral("/nemo.onnx")));
}

void TestDiarizationManager::choice_data()
{
    QTest::addColumn<QString>("input");     // "system", "callmix", "mixed", "file"
    QTest::addColumn<bool>("callModel");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<QString>("audio");     // "system", "mixed", "file"
    QTest::addColumn<QString>("model");     // "call", "voices", "legacy"
    QTest::addColumn<float>("threshold");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("speakers");

    // The count stored with a recording is lowered by one for the system track: 3 stored gives 3 -
    // 1 = 2. With 1 stored nothing useful is left, so the manager passes 0 and the number is found
    // automatically.
    QTest::newRow("system track, call model") << "system" << true << false << 0 << "system" << "call" << 0.9f << false << 0;
    QTest::newRow("system track, 3 stored: 2") << "system" << false << false << 3 << "system" << "voices" << 1.0f << false << 2;
    QTest::newRow("system track, 1 stored: automatic") << "system" << false << false << 1 << "system" << "voices" << 1.0f << false << 0;
    QTest::newRow("system track, legacy") << "system" << false << true << 0 << "system" << "legacy" << 1.0f << false << 0;
    // The call model is installed in this row and still must not be chosen, unlike for the plain
    // mixed audio two rows below. The voices model gets its highest threshold of the table here,
    // 1.3.
    QTest::newRow("call mix, never the call model") << "callmix" << true << false << 0 << "mixed" << "voices" << 1.3f << false << 0;
    QTest::newRow("call mix, legacy") << "callmix" << false << true << 0 << "mixed" << "legacy" << 1.0f << false << 0;
    QTest::newRow("mixed audio, call model") << "mixed" << true << false << 0 << "mixed" << "call" << 0.9f << false << 0;
    // A second speaker is forced only for mixed audio or the recording file, and only when no
    // count is given. The next row stores a count of 2, which is passed on unchanged and turns the
    // forcing off.
    QTest::newRow("mixed audio") << "mixed" << false << false << 0 << "mixed" << "voices" << 1.2f << true << 0;
    QTest::newRow("mixed audio, count given") << "mixed" << false << false << 2 << "mixed" << "voices" << 1.2f << false << 2;
    QTest::newRow("mixed audio, legacy") << "mixed" << false << true << 0 << "mixed" << "legacy" << 1.0f << true << 0;
    QTest::newRow("recording file") << "file" << false << false << 0 << "file" << "voices" << 1.2f << true << 0;
}

void TestDiarizationManager::choice()
{
    QFETCH(QString, input);
    QFETCH(bool, callModel);
    QFETCH(bool, legacy);
    QFETCH(int, storedCount);
    QFETCH(QString, audio);
    QFETCH(QString, model);
    QFETCH(float, threshold);
    QFETCH(bool, force);
    QFETCH(int, speakers);

    // Comes first because the paths used below depend on the library and the models it sets up.
    Rig rig(m_models.path(), callModel, legacy);
    QVERIFY(rig.store.ok());
    QVERIFY(rig.manager.isReady());
    const int id = rig.addRecording({{2, kLowVoice}});
    const QString file = rig.filePath(id);
    QVERIFY(rig.store.store->setSpeakerCount(id, storedCount));
    QString mixed;
    // The system track is not a WAV, so a WAV is written beside it and converted to the track's
    // own path. Finding that file is what makes the manager prefer it over the recording.
    if (input == QLatin1String("system"))
        QVERIFY(writeVoices(LibraryPaths::systemTrackPathFor(file) + QStringLiteral(".wav"), {{2, kHighVoice}})
                && ffmpegConvert(LibraryPaths::systemTrackPathFor(file) + QStringLiteral(".wav"),
                                 LibraryPaths::systemTrackPathFor(file)));
    if (input == QLatin1String("callmix"))
        QVERIFY(writeTwoChannelEnvelope(LibraryPaths::sidecarPathFor(file)));
    // Both kinds use the same extra audio file. The two-channel envelope written above is all that
    // tells a call mix from other mixed audio.
    if (input == QLatin1String("mixed") || input == QLatin1String("callmix")) {
        mixed = rig.store.recordsDir + QStringLiteral("/mixed.wav");
        QVERIFY(writeVoices(mixed, {{2, kLowVoice}}));
    }

    // The request signal carries the id, the audio path and the settings, so the manager's choice
    // can be read without looking into the worker.
    QSignalSpy requests(&rig.manager, &DiarizationManager::requestRun);
    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    // The 0 gives no speaker count of its own, which lets the stored one apply. For the "system"
    // and "file" rows the last argument is empty, so the manager has to find the audio itself.
    QVERIFY(rig.manager.diarize(id, 0, true, mixed));
    QCOMPARE(rig.status(id), QStringLiteral("running"));
    QVERIFY(rig.manager.isRunning());
    QCOMPARE(rig.manager.currentRecordingId(), id);
    QVERIFY(!rig.manager.diarize(rig.addRecording({{1, kLowVoice}}))); // one job at a time
    // Still one request: the refused second job sent nothing to the worker.
    QCOMPARE(requests.size(), 1);

    // Mirrors the "audio" column. The paths are only known once the Rig exists, so the table holds
    // keywords instead.
    const QString expectedAudio = audio == QLatin1String("system") ? LibraryPaths::systemTrackPathFor(file)
                                  : audio == QLatin1String("mixed") ? mixed
                                                                    : file;
    const QString dir = ModelSetupManager::appDataDir() + QStringLiteral("/models/diarization/");
    const QString expectedModel = model == QLatin1String("call")     ? dir + QStringLiteral("nemo-titanet-small-en.onnx")
                                  : model == QLatin1String("legacy") ? ModelSetupManager::legacyDiarizationEmbeddingPath()
                                                                     : dir + QStringLiteral("3dspeaker-campplus-en.onnx");
    const auto config = requests[0][2].value<DiarizationConfig>();
    QCOMPARE(requests[0][1].toString(), expectedAudio);
    QCOMPARE(config.embeddingModel, expectedModel);
    QCOMPARE(config.segmentationModel, dir + QStringLiteral("pyannote-segmentation-3.0.onnx"));
    QCOMPARE(config.threshold, threshold);
    QCOMPARE(config.forceTwoWhenOne, force);
    QCOMPARE(config.numSpeakers, speakers);
    QCOMPARE(config.threads, 0);

    // The job is allowed to finish so that the chosen files are really used. The recording has no
    // segments, and still ends as "done".
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(rig.status(id), QStringLiteral("done"));
}

void TestDiarizationManager::refusals()
{
    Rig rig(m_models.path());
    const int id = rig.addRecording({{2, kLowVoice}});
    QSignalSpy requests(&rig.manager, &DiarizationManager::requestRun);
    // An invalid id is refused without a message, while the later cases with a missing recording
    // or file set one.
    QVERIFY(!rig.manager.diarize(-1));
    QVERIFY(rig.manager.lastError().isEmpty());

    QVERIFY(!rig.manager.diarize(id + 100));
    QCOMPARE(rig.manager.lastError(), QStringLiteral("The audio file of this recording was not found."));
    // The row stays in the library and only the file goes, which gives the same message as an
    // unknown id.
    QFile::remove(rig.filePath(id));
    QVERIFY(!rig.manager.diarize(id));
    QCOMPARE(rig.manager.lastError(), QStringLiteral("The audio file of this recording was not found."));

    // Has working models but no library, so the refusal can only come from the missing library.
    DiarizationManager noLibrary;
    noLibrary.setModelSetupManager(&rig.setup);
    QVERIFY(!noLibrary.diarize(rig.addRecording({{2, kLowVoice}})));
    // The status is not checked again after this, and the manager must still notice that the model
    // is gone.
    QFile::remove(ModelSetupManager::appDataDir() + QStringLiteral("/models/diarization/pyannote-segmentation-3.0.onnx"));
    QVERIFY(!rig.manager.isReady());
    QVERIFY(!rig.manager.diarize(rig.addRecording({{2, kLowVoice}})));
    // None of the refusals on this manager reached the worker, and the recording was not left
    // marked as running.
    QCOMPARE(requests.size(), 0);
    QVERIFY(rig.store.store->diarizationStatus(id) != QLatin1String("running"));
}

void TestDiarizationManager::keptThenApplied()
{
    Rig rig(m_models.path());
    // One segment across both voices and one on the second only.
    const int id = rig.addRecording(kTwoVoices, {segment(0, 14), segment(14, 19)});
    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    QSignalSpy updated(rig.store.store.get(), &RecordingManager::speakersUpdated);
    // The false keeps the result in the manager instead of writing it. Until it is applied, the
    // database must look as it did before the job.
    QVERIFY(rig.manager.diarize(id, 0, false));
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    // The count is 0 because no speakers have been stored yet, not because none were found.
    QCOMPARE(finished[0], (QList<QVariant>{id, 0}));
    QCOMPARE(rig.status(id), QStringLiteral("running")); // kept, not applied
    QCOMPARE(rig.timecodes(id).size(), 2);
    QCOMPARE(updated.size(), 0);

    // The transcript's own segments bring the word times that allow the cut.
    const QList<TranscriptionSegment> transcript{segment(0, 14, -1, true), segment(14, 19, -1, true)};
    // Returns the number of speakers stored. The segments come from the caller and replace the two
    // rows that had no word times.
    QCOMPARE(rig.manager.applyPending(id, transcript), 2);
    QCOMPARE(rig.status(id), QStringLiteral("done"));
    QCOMPARE(updated.size(), 1);
    const auto stored = rig.timecodes(id);
    // The voices cover 0 to 8 s and 11 to 19 s, so the segment from 0 to 14 is cut in two and the
    // one from 14 to 19 stays whole: 2 + 1 = 3 rows.
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored[0], qMakePair(0.0, QStringLiteral("speaker_1")));
    QCOMPARE(stored[1].second, QStringLiteral("speaker_2"));
    // The cut falls on a word start, and words start at whole seconds, so it is expected inside or
    // right after the pause from 8 to 11 s.
    QVERIFY(stored[1].first > 8.0 && stored[1].first < 12.0);
    QCOMPARE(stored[2], qMakePair(14.0, QStringLiteral("speaker_2")));
    QCOMPARE(rig.speakers(id).size(), 2);
    QCOMPARE(rig.store.value(QStringLiteral("SELECT DISTINCT source FROM speakers WHERE recording_id = ?"), {id}).toString(),
             QStringLiteral("diarization"));

    // Nothing pending any more.
    QCOMPARE(rig.manager.applyPending(id, transcript), 0);
    QCOMPARE(updated.size(), 1);
}

void TestDiarizationManager::namesAndMe_data()
{
    QTest::addColumn<QStringList>("oldLabels");   // speakers before the run
    QTest::addColumn<QList<int>>("owners");       // index into oldLabels per segment
    QTest::addColumn<QStringList>("expected");    // label=name of each speaker after the run

    // Segments: [0, 8] first voice, [11, 19] second voice.
    QTest::newRow("a named speaker keeps the name") << QStringList{"speaker_1", "speaker_2=Alice"} << QList<int>{0, 1}
                                                    << QStringList{"speaker_1=", "speaker_2=Alice"};
    // Bob owned both segments, 8 s of each voice. Each new speaker therefore gets 8 of his 16 s,
    // or 50 %, which is too little to inherit the name.
    QTest::newRow("under 60 %: the name is dropped") << QStringList{"speaker_1=Bob"} << QList<int>{0, 0}
                                                     << QStringList{"speaker_1=", "speaker_2="};
    // The speaker "me" keeps its label and name for the first voice. Only the other voice is
    // numbered, so it becomes speaker_1 and "others" disappears.
    QTest::newRow("\"me\" stays first") << QStringList{"me=Ana", "others"} << QList<int>{0, 1}
                                        << QStringList{"me=Ana", "speaker_1="};
}

void TestDiarizationManager::namesAndMe()
{
    QFETCH(QStringList, oldLabels);
    QFETCH(QList<int>, owners);
    QFETCH(QStringList, expected);

    Rig rig(m_models.path());
    const int id = rig.addRecording(kTwoVoices);
    QStringList labels;
    // Takes the part before "=", or the whole entry when there is none, as with "others".
    for (const QString &entry : oldLabels)
        labels << entry.section(u'=', 0, 0);
    // The ids are only known once the library has created the speakers. Names and segments below
    // are attached through this map from label to id.
    const QHash<QString, int> ids = rig.store.store->setSpeakers(id, labels, QStringLiteral("channel"));
    for (const QString &entry : oldLabels)
        if (entry.contains(u'='))
            rig.store.store->renameSpeaker(ids.value(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
    // The times match the two voices of the recording, so who owned which voice before the run
    // depends on the row's owners alone.
    rig.store.store->addTimecodes(id, {segment(0, 8, ids.value(labels[owners[0]])),
                                       segment(11, 19, ids.value(labels[owners[1]]))});

    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    QVERIFY(rig.manager.diarize(id));
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    QCOMPARE(failed.size(), 0);
    QStringList actual;
    // A speaker without a name gives a bare "label=", which is why the expected lists contain
    // entries such as "speaker_1=".
    for (const auto &[label, name] : rig.speakers(id))
        actual << label + u'=' + name;
    QCOMPARE(actual, expected);
    // The reported count includes "me": the third row expects 2 for "me" and speaker_1.
    QCOMPARE(finished[0][1].toInt(), int(expected.size()));
}

void TestDiarizationManager::noTimecodes()
{
    Rig rig(m_models.path());
    // No segments are passed, so there is nothing a speaker could be assigned to. The job must
    // still succeed, with 0 speakers, no update signal and the status "done".
    const int id = rig.addRecording(kTwoVoices);
    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    QSignalSpy updated(rig.store.store.get(), &RecordingManager::speakersUpdated);
    QVERIFY(rig.manager.diarize(id));
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    QCOMPARE(finished[0], (QList<QVariant>{id, 0}));
    QCOMPARE(updated.size(), 0);
    QVERIFY(rig.speakers(id).isEmpty());
    QCOMPARE(rig.status(id), QStringLiteral("done"));
}

void TestDiarizationManager::storeFailure()
{
    Rig rig(m_models.path());
    const int id = rig.addRecording(kTwoVoices);
    const QHash<QString, int> ids = rig.store.store->setSpeakers(id, {QStringLiteral("me")}, QStringLiteral("channel"));
    // One segment has an owner and one has none, so a partly written result would show in the
    // comparison below.
    rig.store.store->addTimecodes(id, {segment(0, 8, ids.value(QStringLiteral("me"))), segment(11, 19)});
    // Copies taken before the job. The library must match them afterwards, which shows that a
    // failed save leaves no half-replaced speakers or segments.
    const auto speakersBefore = rig.speakers(id);
    const auto timecodesBefore = rig.timecodes(id);
    // The library refuses every new segment row from now on.
    QVERIFY(rig.store.exec(QStringLiteral("CREATE TRIGGER refuse_segments BEFORE INSERT ON timecodes "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    QSignalSpy updated(rig.store.store.get(), &RecordingManager::speakersUpdated);
    QVERIFY(rig.manager.diarize(id));
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    QCOMPARE(finished.size(), 0);
    QCOMPARE(failed.size(), 1);
    // The signal and lastError() carry the same text, and the status becomes "failed", unlike
    // after a cancel, which sets it back to "none".
    QCOMPARE(failed[0][1].toString(), QStringLiteral("The speakers could not be saved."));
    QCOMPARE(rig.manager.lastError(), QStringLiteral("The speakers could not be saved."));
    QCOMPARE(rig.status(id), QStringLiteral("failed"));
    QCOMPARE(rig.speakers(id), speakersBefore);
    QCOMPARE(rig.timecodes(id), timecodesBefore);
    // Nothing changed in the library, so listeners must not be told to reload.
    QCOMPARE(updated.size(), 0);
}

void TestDiarizationManager::discard()
{
    Rig rig(m_models.path());
    const int id = rig.addRecording(kTwoVoices, {segment(0, 8), segment(11, 19)});
    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    QVERIFY(rig.manager.diarize(id, 0, false));
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    QCOMPARE(rig.status(id), QStringLiteral("running"));
    // Without this the recording would stay "running", as a kept result leaves it. Discarding sets
    // it back to "none" and leaves nothing for applyPending() to store.
    rig.manager.discardPending(id);
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QCOMPARE(rig.manager.applyPending(id), 0);
    QVERIFY(rig.speakers(id).isEmpty());
}

// A recording that cannot be converted: the message names its file for the
// screen, the log by its tag.
void TestDiarizationManager::failureNamesTheFileByItsTag()
{
    Rig rig(m_models.path());
    // The name has spaces, brackets and quotes, so a log that masked only part of it would still
    // show one of the words searched for below.
    const QString file = rig.store.recordsDir + QStringLiteral("/Kestrel layoffs (1) 'Q3'.mka");
    QVERIFY(writeFile(file, QByteArray(4096, 'x')));
    // Registered directly, because the Rig's own helper would write a valid WAV under a plain
    // name.
    const int id = rig.store.store->addRecording(QStringLiteral("Take"), file);
    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    QTemporaryDir logs;
    Logger *logger = Logger::instance();
    // The logger is shared by the whole process, so its path is remembered and put back once the
    // job has ended.
    const QString before = logger->logFilePath();
    logger->setLogFilePath(logs.filePath(QStringLiteral("run.log")));
    QVERIFY(rig.manager.diarize(id));
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    logger->setLogFilePath(before);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(rig.manager.lastError().contains(QStringLiteral("Kestrel layoffs (1) 'Q3'.mka")),
             qPrintable(rig.manager.lastError()));
    const QString log = QString::fromUtf8(readFile(logs.filePath(QStringLiteral("run.log"))));
    // The log must hold the same failure with the tag in place of the name. This also proves that
    // the job wrote to this log, without which the search for absent words would pass on an empty
    // file.
    QVERIFY2(log.contains(QStringLiteral("failed: Could not convert %1 for").arg(Logger::fileTag(file))), qPrintable(log));
    for (const char *word : {"Kestrel", "layoffs", "Q3"})
        QVERIFY2(!log.contains(QLatin1StringView(word)), qPrintable(log));
}

void TestDiarizationManager::cancel_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("before the job starts") << "before";
    QTest::newRow("while the models work") << "during";
    QTest::newRow("with the result on its way") << "after";
}

void TestDiarizationManager::cancel()
{
    QFETCH(QString, when);
    Rig rig(m_models.path());
    // Two voices of 40 s keep the models busy long enough for a cancel to land in the middle of
    // the work.
    const int id = rig.addRecording({{40, kLowVoice}, {3, 0}, {40, kHighVoice}}, {segment(0, 40), segment(43, 83)});
    const auto timecodesBefore = rig.timecodes(id);
    QSignalSpy finished(&rig.manager, &DiarizationManager::finished);
    QSignalSpy failed(&rig.manager, &DiarizationManager::failed);
    // Stays unconnected for the other rows; disconnecting it later then does nothing.
    QMetaObject::Connection canceller;
    // The signal arrives through the event loop while waitForEnd() runs, and the lambda reads the
    // current value from the manager. At 5 % the work has begun but is far from done.
    if (when == QLatin1String("during"))
        canceller = connect(&rig.manager, &DiarizationManager::progressChanged, this, [&] {
            if (rig.manager.progress() >= 5)
                rig.manager.cancel();
        });
    QVERIFY(rig.manager.diarize(id));
    // Follows diarize() directly, with no events handled in between on this thread.
    if (when == QLatin1String("before"))
        rig.manager.cancel();
    if (when == QLatin1String("after")) {
        // The job finishes while this thread takes no events, so its result
        // waits in the queue when the cancel comes.
        QThread::sleep(std::chrono::seconds(8));
        // The result has been computed but not delivered, and the manager must drop it when it
        // arrives instead of storing it.
        rig.manager.cancel();
    }
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    // All three moments must end the same way: one failed signal with "Cancelled", no finished
    // signal, and a library without any trace of the job.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0], (QList<QVariant>{id, QStringLiteral("Cancelled")}));
    // A cancel is not an error to show, so the text travels with the signal only.
    QVERIFY(rig.manager.lastError().isEmpty());
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QCOMPARE(rig.timecodes(id), timecodesBefore);
    QVERIFY(rig.speakers(id).isEmpty());
    QCOMPARE(rig.manager.applyPending(id), 0);

    // The next job of the same manager runs normally.
    const int next = rig.addRecording({{2, kLowVoice}}, {segment(0, 2)});
    // The cancelled job's entry would otherwise end the next wait at once, while the new job is
    // still running.
    failed.clear();
    // Left connected, the lambda would cancel the next job as well when it reaches 5 %.
    disconnect(canceller);
    QVERIFY(rig.manager.diarize(next));
    QVERIFY(waitForEnd(rig.manager, finished, failed));
    // No finished signal came from the cancelled job, so this one belongs to the second recording.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(rig.status(next), QStringLiteral("done"));
}

// The core application provides the event loop through which the manager's signals arrive. No
// display is needed.
QTEST_GUILESS_MAIN(TestDiarizationManager)
#include "tst_diarizationmanager.moc"
