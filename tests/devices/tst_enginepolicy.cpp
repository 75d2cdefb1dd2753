/*
 * Feeds a policy the way earlier runs ended and checks when it moves work from the GPU to the CPU:
 * for one engine's next job, for one backend, or for every GPU. Short event strings go through
 * apply(), and the tests then compare the keys left under "engines" with the answers of the query
 * functions. That settings group is the state the events share: each event builds on the keys of
 * the one before, so their order matters, and init() has to empty the group before each row.
 */
#include "DeviceTestUtil.h"
#include "Setup/EnginePolicy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTranslator>

namespace {

using DeviceTest::kVersion;

// Every "engines/" key that is set, as sorted "key=value" lines.
QStringList stored()
{
    QSettings settings;
    // childKeys() lists the keys directly in this group, so a key in a nested group would not show
    // up here.
    settings.beginGroup(QStringLiteral("engines"));
    QStringList lines;
    for (const QString &key : settings.childKeys())
        lines << key + QLatin1Char('=') + settings.value(key).toString();
    // Sorting frees the result from the order the settings return, so the expected lists in the
    // tests have to be written in alphabetical order of the whole line.
    lines.sort();
    return lines;
}

// Runs one previous-run event: "crash <stage> <version>" (died with a crash
// record), "unclean <stage> <version>" (no record), "clean", "gpujob <backend>",
// "cpujob <engine>".
void apply(const QString &event)
{
    // Words are split at single spaces, so a stage may hold none. "crash llama-run-vulkan 1.9.0"
    // gives the stage in p[1] and the version in p[2]; with no third word the version is kVersion,
    // which the expected keys show as 2.0.0.
    const QStringList p = event.split(QLatin1Char(' '));
    // Both words reach the same call and differ in its last argument alone: true for "crash",
    // false for "unclean".
    if (p[0] == QLatin1String("crash") || p[0] == QLatin1String("unclean"))
        EnginePolicy::noteUncleanExit(p[1], p.value(2, kVersion), p[0] == QLatin1String("crash"));
    else if (p[0] == QLatin1String("clean"))
        EnginePolicy::noteCleanExit();
    else if (p[0] == QLatin1String("gpujob"))
        EnginePolicy::noteGpuJobDone(p[1]);
    else if (p[0] == QLatin1String("cpujob"))
        EnginePolicy::cpuJobDone(p[1]);
    else
        QFAIL(qPrintable(QStringLiteral("unknown event ") + event));
}

// Engines come out in the fixed order of the loop, joined by commas, so a row expects "llama" for
// one marked engine and an empty string for none.
QString cpuNext()
{
    QStringList engines;
    for (const char *engine : {"whisper", "llama", "diarize"}) {
        if (EnginePolicy::cpuForNextJob(QLatin1String(engine)))
            engines << QLatin1String(engine);
    }
    return engines.join(QLatin1Char(','));
}

// A translator that knows one text in one context, enough to tell a text translated when it is
// asked for from one stored in English.
class SwedishPolicy : public QTranslator
{
public:
    // The source is matched with its %1 still in place, so the Swedish text is found only if the
    // stage is filled in after the translation, not before.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "EnginePolicy" && QByteArray(source) == "The app stopped unexpectedly during '%1'")
            return QStringLiteral("Appen stannade oväntat under '%1'");
        // A null string tells Qt that this translator has no entry, and the source text is used
        // instead.
        return {};
    }
};

} // namespace

class TestEnginePolicy : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here keeps the test functions from running at all, so none of them works
    // without a valid temporary home.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        DeviceTest::setUp();
    }
    // Qt Test calls this before each data row as well as before each plain test, so the events of
    // one row cannot add to the death count of the next.
    void init()
    {
        QSettings().remove(QStringLiteral("engines"));
        // With probing on, a death also stores a request and the exact key lists below would no
        // longer match. probeRequest() turns it on for itself, and this line turns it off again
        // for the test that follows.
        EnginePolicy::setProbeSupported(false);
    }

    // Each row gives the events in order, then the keys they leave, the name disabledBackend()
    // returns and the engines the helper cpuNext() lists.
    void previousRuns_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("cpuNext");

        // What one counted death leaves. The CPU mark sorts first, which lets a later row drop it
        // with mid(1) and keep the three count keys.
        const QStringList countOne{QStringLiteral("cpuForNextJob=llama"), QStringLiteral("gpuCrashBackend=vulkan"),
                                   QStringLiteral("gpuCrashCount=1"), QStringLiteral("gpuCrashVersion=2.0.0")};
        // A disable replaces the count keys and the CPU mark: none of them is left beside these
        // four.
        const QStringList disabledVulkan{
            QStringLiteral("disabledBackend=vulkan"),
            QStringLiteral("forceCpuReason=The app stopped unexpectedly during 'llama-run-vulkan'"),
            QStringLiteral("forceCpuStage=llama-run-vulkan"), QStringLiteral("forceCpuVersion=2.0.0")};
        // A single end without a crash record leaves these keys, with no count and no CPU mark.
        const QStringList suspect{QStringLiteral("suspectBackend=vulkan"), QStringLiteral("suspectStage=whisper-run-vulkan"),
                                  QStringLiteral("suspectVersion=2.0.0")};

        // The stage supplies both names: "llama-run-vulkan" marks the engine llama for the CPU and
        // counts against the backend vulkan.
        QTest::newRow("first death: next llama job on the CPU")
            << QStringList{QStringLiteral("crash llama-run-vulkan")} << countOne << QString() << QStringLiteral("llama");
        // The count reaches two for the same backend and version, so vulkan goes off. No engine is
        // marked for the CPU any more, hence the empty last column.
        QTest::newRow("second death, same backend and version: disabled")
            << QStringList{QStringLiteral("crash llama-run-vulkan"), QStringLiteral("crash llama-run-vulkan")}
            << disabledVulkan << QStringLiteral("vulkan") << QString();
        // The stored version 1.9.0 differs from 2.0.0, so the second death is written as count 1
        // under the new version instead of making 2.
        QTest::newRow("the first death was another version: the count restarts")
            << QStringList{QStringLiteral("crash llama-run-vulkan 1.9.0"), QStringLiteral("crash llama-run-vulkan")}
            << countOne << QString() << QStringLiteral("llama");
        // The finished job on vulkan wipes the count, so the death after it is a first one again.
        QTest::newRow("a clean GPU job between the deaths")
            << QStringList{QStringLiteral("crash llama-run-vulkan"), QStringLiteral("gpujob vulkan"),
                           QStringLiteral("crash llama-run-vulkan")}
            << countOne << QString() << QStringLiteral("llama");
        // The count belongs to vulkan; a job on cuda proves nothing about it, and the next death
        // is the second.
        QTest::newRow("a GPU job on another backend keeps the count")
            << QStringList{QStringLiteral("crash llama-run-vulkan"), QStringLiteral("gpujob cuda"),
                           QStringLiteral("crash llama-run-vulkan")}
            << disabledVulkan << QStringLiteral("vulkan") << QString();
        // "GPU" and "gpu" count as the same backend, and the keys hold the lower-case form. As a
        // backend name, "gpu" stands for all of them.
        QTest::newRow("device gpu twice: every GPU off")
            << QStringList{QStringLiteral("crash whisper-load-GPU"), QStringLiteral("crash whisper-load-gpu")}
            << QStringList{QStringLiteral("disabledBackend=gpu"),
                           QStringLiteral("forceCpuReason=The app stopped unexpectedly during 'whisper-load-gpu'"),
                           QStringLiteral("forceCpuStage=whisper-load-gpu"), QStringLiteral("forceCpuVersion=2.0.0")}
            << QStringLiteral("gpu") << QString();
        // A death counts only if its stage ends in a GPU backend. "cpu" is recognised in either
        // case, idle and startup also behind a prefix, and a bare "whisper" names no backend.
        QTest::newRow("cpu, idle and startup stages record nothing")
            << QStringList{QStringLiteral("crash whisper-run-cpu"), QStringLiteral("crash idle"),
                           QStringLiteral("crash startup"), QStringLiteral("unclean llama-load-CPU"),
                           QStringLiteral("crash diarize-idle"), QStringLiteral("crash app-startup"),
                           QStringLiteral("crash whisper")}
            << QStringList() << QString() << QString();
        QTest::newRow("no crash record: only suspect keys")
            << QStringList{QStringLiteral("unclean whisper-run-vulkan")} << suspect << QString() << QString();
        // One clean exit is enough to take the suspicion away.
        QTest::newRow("no crash record, then a clean run")
            << QStringList{QStringLiteral("unclean whisper-run-vulkan"), QStringLiteral("clean")} << QStringList()
            << QString() << QString();
        // The second such end in a row becomes a first death: the suspect keys make way for a
        // count of 1 and a CPU mark, and the GPU is not disabled yet.
        QTest::newRow("no crash record twice in a row counts as a death")
            << QStringList{QStringLiteral("unclean whisper-run-vulkan"), QStringLiteral("unclean whisper-run-vulkan")}
            << QStringList{QStringLiteral("cpuForNextJob=whisper"), QStringLiteral("gpuCrashBackend=vulkan"),
                           QStringLiteral("gpuCrashCount=1"), QStringLiteral("gpuCrashVersion=2.0.0")}
            << QString() << QStringLiteral("whisper");
        // The suspicion from 1.9.0 does not carry over; the second event starts a new one under
        // 2.0.0.
        QTest::newRow("no crash record on another version does not repeat")
            << QStringList{QStringLiteral("unclean whisper-run-vulkan 1.9.0"), QStringLiteral("unclean whisper-run-vulkan")}
            << suspect << QString() << QString();
        // The job of whisper leaves the mark of llama alone, and the job of llama removes it. The
        // death count outlives both, since a CPU job says nothing about the GPU.
        QTest::newRow("the CPU job done clears the CPU mark only")
            << QStringList{QStringLiteral("crash llama-run-vulkan"), QStringLiteral("cpujob whisper"),
                           QStringLiteral("cpujob llama")}
            << countOne.mid(1) << QString() << QString();
        // The keys stay in the settings with version 1.9.0, yet the queries, asked as 2.0.0,
        // report nothing disabled.
        QTest::newRow("a disable of another version allows every backend")
            << QStringList{QStringLiteral("crash llama-run-vulkan 1.9.0"), QStringLiteral("crash llama-run-vulkan 1.9.0")}
            << QStringList{QStringLiteral("disabledBackend=vulkan"),
                           QStringLiteral("forceCpuReason=The app stopped unexpectedly during 'llama-run-vulkan'"),
                           QStringLiteral("forceCpuStage=llama-run-vulkan"), QStringLiteral("forceCpuVersion=1.9.0")}
            << QString() << QString();
    }

    void previousRuns()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, keys);
        QFETCH(QString, disabled);
        QFETCH(QString, cpuNext);

        for (const QString &event : std::as_const(events))
            apply(event);
        // Compared before any query runs, so the list shows what the events alone left behind.
        QCOMPARE(stored(), keys);
        QCOMPARE(EnginePolicy::disabledBackend(), disabled);
        // QFETCH has declared a local variable named cpuNext that hides the helper, so the leading
        // :: is needed to reach the function.
        QCOMPARE(::cpuNext(), cpuNext);
        QCOMPARE(EnginePolicy::forceCpu(), disabled == QLatin1String("gpu"));
        // Rows that disable anything name either vulkan or gpu, and both cover vulkan, so a
        // non-empty name is enough here; cuda, below, is covered by gpu alone.
        QCOMPARE(EnginePolicy::backendDisabled(QStringLiteral("vulkan")), !disabled.isEmpty());
        QCOMPARE(EnginePolicy::backendDisabled(QStringLiteral("cuda")), disabled == QLatin1String("gpu"));
        // Checked in one direction: an empty backend name may read as disabled only while every
        // GPU is off.
        QVERIFY(!EnginePolicy::backendDisabled(QString()) || disabled == QLatin1String("gpu"));
        // The text follows the disable that is in force, not the stored key: in the row disabled
        // under 1.9.0, forceCpuReason is set and reason() is still empty.
        QCOMPARE(EnginePolicy::reason().isEmpty(), disabled.isEmpty());

        // Has to clear keys of another version too, as the last row leaves some.
        EnginePolicy::reset();
        QCOMPARE(stored(), QStringList());
        QCOMPARE(EnginePolicy::disabledBackend(), QString());
    }

    // Three events walk the whole ladder: the first raises a suspicion, the second turns it into a
    // first death and marks whisper for the CPU, and the third is the second death and disables
    // the GPU. No earlier row uses the stage whisper-run-gpu, so the lines naming it stem from
    // here.
    void logLines()
    {
        apply(QStringLiteral("unclean whisper-run-gpu"));
        apply(QStringLiteral("unclean whisper-run-gpu"));
        apply(QStringLiteral("crash whisper-run-gpu"));
        const QString log = QString::fromUtf8(TestSupport::logText());
        QVERIFY(log.contains(QStringLiteral("[EnginePolicy] Previous session ended without a crash record in "
                                            "whisper-run-gpu; GPU inference stays on unless the next one ends the same way")));
        QVERIFY(log.contains(QStringLiteral("[EnginePolicy] Second session in a row ended without a crash record on gpu")));
        QVERIFY(log.contains(QStringLiteral("[EnginePolicy] Previous session died in whisper-run-gpu; the next whisper "
                                            "job runs on the CPU, GPU inference stays on unless it happens again")));
        QVERIFY(log.contains(QStringLiteral("[EnginePolicy] Previous session died in whisper-run-gpu, the second time "
                                            "in a row; GPU inference disabled for 2.0.0")));
    }

    void reasonIsTranslatedFromTheStage()
    {
        apply(QStringLiteral("crash llama-run-vulkan"));
        apply(QStringLiteral("crash llama-run-vulkan"));
        SwedishPolicy swedish;
        // Installed after both deaths, so the stored reason is English and a Swedish answer must
        // have been built from the stage on request.
        QCoreApplication::installTranslator(&swedish);
        // Kept in a variable and compared after the removal, so the translator is out again
        // whatever the comparison yields.
        const QString translated = EnginePolicy::reason();
        QCoreApplication::removeTranslator(&swedish);
        QCOMPARE(translated, QStringLiteral("Appen stannade oväntat under 'llama-run-vulkan'"));

        // Without a stage the stored English text stands.
        QSettings().remove(QStringLiteral("engines/forceCpuStage"));
        QCOMPARE(EnginePolicy::reason(), QStringLiteral("The app stopped unexpectedly during 'llama-run-vulkan'"));
        // Removing the stage affects the wording alone; the disable still holds.
        QCOMPARE(EnginePolicy::disabledBackend(), QStringLiteral("vulkan"));

        // A disable without a backend name covers every GPU.
        QSettings().remove(QStringLiteral("engines/disabledBackend"));
        QVERIFY(EnginePolicy::forceCpu());
    }

    void probeRequest()
    {
        // Off: no request is written.
        apply(QStringLiteral("crash whisper-load-gpu"));
        // Searches keys and values in one string, so any trace of a request would be found.
        QVERIFY(!stored().join(QLatin1Char(' ')).contains(QLatin1String("probe")));
        // Drops the death just counted. Otherwise the next one would be the second in a row and
        // disable the GPU instead of asking for a trial.
        EnginePolicy::reset();

        EnginePolicy::setProbeSupported(true);
        apply(QStringLiteral("crash whisper-load-gpu"));
        // whisper died, but both engines are listed: each has to pass a trial of its own.
        QVERIFY(stored().contains(QStringLiteral("probeEngines=whisper,llama")));
        QCOMPARE(EnginePolicy::probeStage(), QStringLiteral("whisper-load-gpu"));
        // "gpu" matches any backend, while the engine is listed.
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
        QVERIFY(EnginePolicy::probePending(QStringLiteral("cuda"), QStringLiteral("llama")));
        // Engine names are compared with their case, unlike the backend part of a stage.
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("Whisper")));
        QVERIFY(!EnginePolicy::probePending(QString(), QStringLiteral("whisper")));
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QString()));

        // The request was stored for "gpu", yet passing on vulkan is enough to take whisper off
        // the list.
        EnginePolicy::probePassed(QStringLiteral("vulkan"), QStringLiteral("whisper"));
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
        QVERIFY(stored().contains(QStringLiteral("probeEngines=llama")));
        // With the last engine gone, the whole request goes, not just its list of engines.
        EnginePolicy::probePassed(QStringLiteral("cuda"), QStringLiteral("llama"));
        QVERIFY(!stored().join(QLatin1Char(' ')).contains(QLatin1String("probe")));
        // The death count itself stays until a GPU job finishes.
        QVERIFY(stored().contains(QStringLiteral("gpuCrashCount=1")));

        // A request of another version is not pending; one for a named backend
        // matches only it.
        apply(QStringLiteral("crash whisper-load-vulkan 1.9.0"));
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
        // One end without a crash record is enough to ask for a trial, though it does not count as
        // a death yet.
        apply(QStringLiteral("unclean llama-load-vulkan"));
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("cuda"), QStringLiteral("llama")));

        // The trial died too: the backend is off, every mark but the disable goes.
        EnginePolicy::probeFailed(QString());
        // A failure that names no backend changes nothing, so the request is still pending.
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
        EnginePolicy::probeFailed(QStringLiteral("vulkan"));
        // The reason and stage name the death that led to the trial, not the trial itself.
        QCOMPARE(stored(), (QStringList{QStringLiteral("disabledBackend=vulkan"),
                                        QStringLiteral("forceCpuReason=The app stopped unexpectedly during 'llama-load-vulkan'"),
                                        QStringLiteral("forceCpuStage=llama-load-vulkan"),
                                        QStringLiteral("forceCpuVersion=2.0.0")}));
        QVERIFY(QString::fromUtf8(TestSupport::logText())
                    .contains(QStringLiteral("[EnginePolicy] After the app died in llama-load-vulkan, the test of vulkan "
                                             "in a separate process died too; vulkan disabled for 2.0.0")));
    }

    void unreadableSettingsHoldNoRecord()
    {
        apply(QStringLiteral("crash llama-run-vulkan"));
        apply(QStringLiteral("crash llama-run-vulkan"));
        // The path is read while the file is still in place, because the steps below move the file
        // away and back under this name.
        const QString file = QSettings().fileName();
        QVERIFY(QFile::rename(file, file + QStringLiteral(".saved")));
        QVERIFY(QDir().mkpath(file)); // a folder where the file should be
        // A disable was stored just before, so these empty answers come from the failed read:
        // without a readable record the GPU stays allowed.
        QCOMPARE(EnginePolicy::disabledBackend(), QString());
        QVERIFY(!EnginePolicy::backendDisabled(QStringLiteral("vulkan")));
        QCOMPARE(EnginePolicy::reason(), QString());
        QVERIFY(!EnginePolicy::cpuForNextJob(QStringLiteral("llama")));
        // QFile::rename() does not replace an existing target, so the folder has to go before the
        // saved file can take its name again.
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY(QFile::rename(file + QStringLiteral(".saved"), file));
    }

private:
    TestSupport::TempHome m_home;
};

// A QCoreApplication is enough: settings and translators work without a window system.
QTEST_GUILESS_MAIN(TestEnginePolicy)
#include "tst_enginepolicy.moc"
