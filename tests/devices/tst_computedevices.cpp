/*
 * Checks how ComputeDevices turns a list of devices into menu options, a backend and card for a
 * stored choice, and device orders for whisper and llama. Most tests build made-up devices with
 * device(), install them through useRegistry() and compare the answers; realRegistry() goes back
 * to the real backends and needs Mesa's software device. The registry is shared by all tests and
 * stays until replaced, so a test installs its own before asking anything. Settings under
 * "engines" are wiped before each test, but the log is not.
 */
#include "DeviceTestUtil.h"
#include "Setup/ComputeDevices.h"
#include "Setup/EnginePolicy.h"
#include "Setup/linux/GgmlBackends.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTest>

#include <cstdint>

using Device = ComputeDevices::Device;
// Lets QList<Device> be a column of test data in optionEntries_data().
Q_DECLARE_METATYPE(ComputeDevices::Device)

namespace {

// 64 bits wide, because amounts such as 8 * kGiB do not fit in 32.
constexpr quint64 kGiB = 1024ull * 1024 * 1024;
// Plain ints, as Device::type is filled from an int here and optionEntries_data() also passes
// numbers outside these four.
constexpr int kCpu = GGML_BACKEND_DEVICE_TYPE_CPU;
constexpr int kGpu = GGML_BACKEND_DEVICE_TYPE_GPU;
constexpr int kIgpu = GGML_BACKEND_DEVICE_TYPE_IGPU;
constexpr int kAccel = GGML_BACKEND_DEVICE_TYPE_ACCEL;

// A made-up device; its handle is a token that is compared, never used.
Device device(const QString &backend, const QString &description, int type, quint64 totalGiB = 0)
{
    // Goes up by 0x10 per device and is never reset, so no two devices share a handle. The name
    // uses the value before the step: a first "vulkan" device is "vulkan0" with handle 0x1010, the
    // next "vulkan16" with 0x1020. Names use the low byte only and so repeat after 16 devices of a
    // backend.
    static std::uintptr_t next = 0x1000;
    Device d;
    d.backend = backend;
    d.name = backend.isEmpty() ? QStringLiteral("dev") : backend + QString::number(next & 0xff);
    d.description = description;
    d.type = type;
    d.totalBytes = totalGiB * kGiB;
    // Half of the total, so tests can tell the two apart: a 4 GiB card has 2 GiB free.
    d.freeBytes = d.totalBytes / 2;
    d.handle = reinterpret_cast<ggml_backend_dev_t>(next += 0x10);
    return d;
}

// Puts a synthetic registry in place; backends named in failing do not start.
void useRegistry(const QList<Device> &devices, const QStringList &failing = {})
{
    // Both lambdas hold copies, because the registry calls them long after this function has
    // returned. The first lists the devices and ignores its flag, the second says whether a
    // device's backend starts.
    ComputeDevices::setRegistry({[devices](bool) { return devices; },
                                 [failing](const Device &d) { return !failing.contains(d.backend); }});
}

QStringList optionIds()
{
    // Keeps the order of the options, which the tests compare as well.
    QStringList ids;
    for (const QVariantMap &o : ComputeDevices::options())
        ids << o.value(QStringLiteral("id")).toString();
    return ids;
}

QVariantMap optionById(const QString &id)
{
    for (const QVariantMap &o : ComputeDevices::options()) {
        if (o.value(QStringLiteral("id")).toString() == id)
            return o;
    }
    // An unknown id gives an empty map, whose values read as empty text or false.
    return {};
}

qsizetype logCount(const QString &text)
{
    // Counts over the whole log, including what earlier tests wrote. A test therefore looks for a
    // message that only it causes, or compares with a count taken beforehand.
    return QString::fromUtf8(TestSupport::logText()).count(text);
}

} // namespace

class TestComputeDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        DeviceTest::setUp();
    }
    // Runs before each test and each data row. Without it the disabled backend that
    // choiceResolution() stores would still switch off the GPUs in the tests after it.
    void init() { QSettings().remove(QStringLiteral("engines")); }
    // Drops the made-up devices, so nothing keeps using them after the last test.
    void cleanupTestCase() { ComputeDevices::setRegistry({}); }

    void noGpu()
    {
        // Neither an accelerator nor the CPU counts as a GPU, so the machine is treated as having
        // none.
        useRegistry({device(QStringLiteral("blas"), QStringLiteral("BLAS"), kAccel),
                     device(QStringLiteral("cpu"), QStringLiteral("Some CPU"), kCpu)});
        QVERIFY(ComputeDevices::gpuBackends().isEmpty());
        // An empty backend stands for the CPU, and all these choices must end there, even the one
        // naming a backend that is listed but is no GPU.
        for (const char *choice : {"auto", "cpu", "", "blas", "vulkan:Card"})
            QCOMPARE(ComputeDevices::effectiveBackend(QLatin1String(choice)), QString());
        QCOMPARE(optionIds(), (QStringList{QStringLiteral("auto"), QStringLiteral("cpu")}));
        // The automatic entry is named after what it would pick, here the CPU.
        QCOMPARE(optionById(QStringLiteral("auto")).value(QStringLiteral("name")).toString(), QStringLiteral("CPU"));
        QCOMPARE(ComputeDevices::describe(QString()), QStringLiteral("CPU"));
        QCOMPARE(ComputeDevices::describe(QStringLiteral("blas")), QString());
        QVERIFY(ComputeDevices::llamaDevices(QStringLiteral("blas"), QString(), 0).empty());
        QVERIFY(!ComputeDevices::autoGpu(false).found);
        QVERIFY(ComputeDevices::whisperDevices(QStringLiteral("blas"), QString()).isEmpty());
        // Only a named backend is worth a warning.
        QCOMPARE(logCount(QStringLiteral("Compute device '' not usable")), 0);
        QCOMPARE(logCount(QStringLiteral("Compute device 'auto' not usable")), 0);
        QCOMPARE(logCount(QStringLiteral("Compute device 'cpu' not usable")), 0);
        // The warning quotes the whole choice, card included, and comes once for the single call
        // above.
        QCOMPARE(logCount(QStringLiteral("Compute device 'vulkan:Card' not usable (not on this machine); using automatic")),
                 1);
    }

    void discreteAndIntegrated()
    {
        const Device small = device(QStringLiteral("vulkan"), QStringLiteral("Small iGPU"), kIgpu, 2);
        const Device discrete = device(QStringLiteral("vulkan"), QStringLiteral("Discrete"), kGpu, 4);
        const Device big = device(QStringLiteral("vulkan"), QStringLiteral("Big iGPU"), kIgpu, 8);
        // The CPU is skipped when GPUs are counted, so small has index 0, discrete 1 and big 2.
        useRegistry({device(QStringLiteral("cpu"), QStringLiteral("CPU"), kCpu), small, discrete, big});

        // Discrete first, then more memory first; the index is the registry's GPU count.
        const QList<ComputeDevices::WhisperDevice> order = ComputeDevices::whisperDevices(QStringLiteral("vulkan"), {});
        QCOMPARE(order.size(), 3);
        // The 4 GiB discrete card comes before the 8 GiB integrated one: the kind counts before
        // the memory. The two integrated ones then go by memory, giving the indices 1, 2, 0.
        QCOMPARE(order[0].description, QStringLiteral("Discrete"));
        QCOMPARE(order[0].gpuIndex, 1);
        QVERIFY(order[0].discrete);
        QCOMPARE(order[0].totalBytes, 4 * kGiB);
        QCOMPARE(order[0].freeBytes, 2 * kGiB);
        QCOMPARE(order[0].label, discrete.name + QStringLiteral(" (Discrete)"));
        QCOMPARE(order[1].gpuIndex, 2);
        QCOMPARE(order[2].gpuIndex, 0);

        using Set = ComputeDevices::DeviceSet;
        // The last argument is the number of the attempt. With no card chosen, attempt 0 gives the
        // discrete devices, attempt 1 the integrated ones together in registry order, and then
        // nothing is left. An empty set tells the caller to stop, and a negative number gives one
        // too.
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), {}, 0), (Set{discrete.handle}));
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), {}, 1), (Set{small.handle, big.handle}));
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), {}, 2), Set());
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), {}, -1), Set());
        // A chosen card alone first, then each other device alone by rank.
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), QStringLiteral("Small iGPU"), 0),
                 (Set{small.handle}));
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), QStringLiteral("Small iGPU"), 1),
                 (Set{discrete.handle}));
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), QStringLiteral("Small iGPU"), 2),
                 (Set{big.handle}));
        // Three devices allow the attempts 0 to 2, so 3 is past the end.
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), QStringLiteral("Small iGPU"), 3), Set());
        QCOMPARE(ComputeDevices::llamaDevices(QStringLiteral("cuda"), {}, 0), Set());

        // The automatic pick follows the same ranking: 4 GiB discrete rather than 8 GiB
        // integrated.
        const ComputeDevices::AutoGpu best = ComputeDevices::autoGpu(true);
        QVERIFY(best.found);
        QVERIFY(best.discrete);
        QCOMPARE(best.totalBytes, 4 * kGiB);
        // The description keeps the registry's order, not the ranking.
        QCOMPARE(ComputeDevices::describe(QStringLiteral("vulkan")),
                 QStringList({small.label(), discrete.label(), big.label()}).join(QStringLiteral(", ")));
    }

    void whisperCardFirst_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("order");
        const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
        // C leads with 8 GiB; A and B tie at 4 GiB and stay in registry order.
        QTest::newRow("no card") << QString() << QStringList{c, a, b};
        QTest::newRow("card already first") << c << QStringList{c, a, b};
        // The chosen card moves to the front and the others keep their ranking, so c, a, b becomes
        // b, c, a.
        QTest::newRow("card last") << b << QStringList{b, c, a};
        // A card that is not there changes nothing; the ranked devices are still returned.
        QTest::newRow("card of nothing") << QStringLiteral("Z") << QStringList{c, a, b};
    }

    void whisperCardFirst()
    {
        QFETCH(QString, card);
        QFETCH(QStringList, order);
        useRegistry({device(QStringLiteral("vulkan"), QStringLiteral("A"), kGpu, 4),
                     device(QStringLiteral("vulkan"), QStringLiteral("B"), kGpu, 4),
                     device(QStringLiteral("vulkan"), QStringLiteral("C"), kGpu, 8)});
        QStringList got;
        for (const ComputeDevices::WhisperDevice &w : ComputeDevices::whisperDevices(QStringLiteral("vulkan"), card))
            got << w.description;
        QCOMPARE(got, order);
    }

    void optionEntries_data()
    {
        QTest::addColumn<QList<Device>>("devices");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("autoName");

        const QString vk = QStringLiteral("vulkan");
        const QString cuda = QStringLiteral("cuda");
        // A single card needs no entry of its own, as the backend's entry already means it.
        QTest::newRow("one card") << QList<Device>{device(vk, QStringLiteral("Card"), kGpu, 4)}
                                  << QStringList{QStringLiteral("auto"), vk, QStringLiteral("cpu")}
                                  << QStringLiteral("Vulkan");
        // Descriptions are compared without outer spaces, so both devices count as the same card.
        QTest::newRow("one card twice, one entry")
            << QList<Device>{device(vk, QStringLiteral("Card"), kGpu, 4), device(vk, QStringLiteral(" Card "), kGpu, 4)}
            << QStringList{QStringLiteral("auto"), vk, QStringLiteral("cpu")} << QStringLiteral("Vulkan");
        // With several distinct cards on the only GPU backend, the card entries replace the bare
        // "vulkan" entry. The second "Card A" adds no entry.
        QTest::newRow("two cards, card entries")
            << QList<Device>{device(vk, QStringLiteral("Card A"), kGpu, 4), device(vk, QStringLiteral("Card B"), kIgpu, 4),
                             device(vk, QStringLiteral("Card A"), kGpu, 4)}
            << QStringList{QStringLiteral("auto"), QStringLiteral("vulkan:Card A"), QStringLiteral("vulkan:Card B"),
                           QStringLiteral("cpu")}
            << QStringLiteral("Vulkan");
        // With two GPU backends each gets its bare entry, and card entries follow only where there
        // is more than one card: cuda has A and B, vulkan just A. The accelerator and the types 4
        // and 99 are no GPUs and are left out. All cards are equal in kind and size, and the
        // automatic entry names the backend listed first.
        QTest::newRow("two backends")
            << QList<Device>{device(QStringLiteral("blas"), QStringLiteral("BLAS"), kAccel),
                             device(cuda, QStringLiteral("A"), kGpu, 8), device(cuda, QStringLiteral("B"), kGpu, 8),
                             device(vk, QStringLiteral("A"), kGpu, 8), device(QStringLiteral("x"), QStringLiteral("M"), 4),
                             device(QStringLiteral("y"), QStringLiteral("U"), 99)}
            << QStringList{QStringLiteral("auto"), cuda, QStringLiteral("cuda:A"), QStringLiteral("cuda:B"), vk,
                           QStringLiteral("cpu")}
            << QStringLiteral("CUDA");
        // The device without a backend name could not be chosen by id. It is passed over for the
        // automatic entry too, although it has 4 GiB against 1.
        QTest::newRow("unnamed backend is left out")
            << QList<Device>{device(QString(), QStringLiteral("Orphan"), kGpu, 4), device(QStringLiteral("opencl"), QStringLiteral("O"), kGpu, 1)}
            << QStringList{QStringLiteral("auto"), QStringLiteral("opencl"), QStringLiteral("cpu")}
            << QStringLiteral("OpenCL");
    }

    void optionEntries()
    {
        QFETCH(QList<Device>, devices);
        QFETCH(QStringList, ids);
        QFETCH(QString, autoName);
        useRegistry(devices);
        QCOMPARE(optionIds(), ids);
        const QList<QVariantMap> options = ComputeDevices::options();
        // The automatic entry is expected to be the first one.
        QCOMPARE(options.first().value(QStringLiteral("name")).toString(), autoName);
        for (const QVariantMap &o : options) {
            // QVariantMap returns its keys sorted, so the expected list is alphabetical. An added
            // or renamed key has to be entered here.
            QCOMPARE(o.keys(), (QStringList{QStringLiteral("backend"), QStringLiteral("backendName"), QStringLiteral("id"),
                                            QStringLiteral("name"), QStringLiteral("unavailable")}));
            const QString backend = o.value(QStringLiteral("backend")).toString();
            QCOMPARE(o.value(QStringLiteral("backendName")).toString(),
                     backend.isEmpty() ? QString() : ComputeDevices::backendDisplayName(backend));
            // Holds because init() has cleared the settings, so no backend is disabled.
            QVERIFY(!o.value(QStringLiteral("unavailable")).toBool());
        }
        // The CPU entry carries no name of its own, unlike the automatic entry.
        QCOMPARE(optionById(QStringLiteral("cpu")).value(QStringLiteral("name")).toString(), QString());
    }

    void gpuIndexAcrossBackends()
    {
        Device later = device(QStringLiteral("vulkan"), QStringLiteral("V2"), kIgpu, 2);
        // An odd amount, so that the lookup by index below cannot be confused with another
        // device's memory.
        later.freeBytes = 12345;
        // The index runs across all backends and skips the accelerator: C is 0, V1 is 1 and V2 is
        // 2. Counting within vulkan alone would give 0 and 1 and point whisper at the wrong card.
        useRegistry({device(QStringLiteral("cuda"), QStringLiteral("C"), kGpu, 8),
                     device(QStringLiteral("blas"), QStringLiteral("BLAS"), kAccel),
                     device(QStringLiteral("vulkan"), QStringLiteral("V1"), kGpu, 8), later});
        const QList<ComputeDevices::WhisperDevice> vk = ComputeDevices::whisperDevices(QStringLiteral("vulkan"), {});
        QCOMPARE(vk.size(), 2);
        QCOMPARE(vk[0].gpuIndex, 1);
        QCOMPARE(vk[1].gpuIndex, 2);
        QCOMPARE(ComputeDevices::whisperFreeMemory(2), quint64(12345));
        // Device C, with half of its 8 GiB free.
        QCOMPARE(ComputeDevices::whisperFreeMemory(0), 4 * kGiB);
        // An index past the end or below zero gives 0 bytes.
        QCOMPARE(ComputeDevices::whisperFreeMemory(3), quint64(0));
        QCOMPARE(ComputeDevices::whisperFreeMemory(-1), quint64(0));
        // GPU backends are listed in registry order, without blas.
        QCOMPARE(ComputeDevices::gpuBackends(), (QStringList{QStringLiteral("cuda"), QStringLiteral("vulkan")}));
    }

    void choiceStrings_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("card");
        // These two words are no backends, so both parts come back empty.
        QTest::newRow("auto") << QStringLiteral("auto") << QString() << QString();
        QTest::newRow("cpu") << QStringLiteral("cpu") << QString() << QString();
        QTest::newRow("bare backend") << QStringLiteral("vulkan") << QStringLiteral("vulkan") << QString();
        QTest::newRow("colon and nothing") << QStringLiteral("vulkan:") << QStringLiteral("vulkan") << QString();
        QTest::newRow("card trimmed") << QStringLiteral("vulkan: card ") << QStringLiteral("vulkan") << QStringLiteral("card");
        // Only the first colon separates, so a card description may contain colons itself.
        QTest::newRow("further colons stay in the card") << QStringLiteral("a:b:c") << QStringLiteral("a")
                                                         << QStringLiteral("b:c");
    }

    void choiceStrings()
    {
        QFETCH(QString, choice);
        QFETCH(QString, backend);
        QFETCH(QString, card);
        QCOMPARE(ComputeDevices::choiceBackend(choice), backend);
        QCOMPARE(ComputeDevices::choiceCard(choice), card);
        // Putting the parts together and splitting them again must give the same card. Choices
        // without a backend are skipped, as there is nothing to put together.
        if (!backend.isEmpty())
            QCOMPARE(ComputeDevices::choiceCard(ComputeDevices::cardChoice(backend, card)), card);
    }

    void choiceResolution()
    {
        useRegistry({device(QStringLiteral("cuda"), QStringLiteral("Big"), kGpu, 8),
                     device(QStringLiteral("vulkan"), QStringLiteral("Card A"), kGpu, 8),
                     device(QStringLiteral("vulkan"), QStringLiteral("Card B"), kIgpu, 2)});
        QCOMPARE(ComputeDevices::effectiveBackend(QStringLiteral("auto")), QStringLiteral("cuda"));
        QCOMPARE(ComputeDevices::effectiveBackend(QStringLiteral("vulkan:Card B")), QStringLiteral("vulkan"));
        QCOMPARE(ComputeDevices::summaryBackend(QStringLiteral("vulkan")), QStringLiteral("vulkan"));
        QCOMPARE(ComputeDevices::effectiveCard(QStringLiteral("vulkan:Card B")), QStringLiteral("Card B"));
        // The backend is there but the card is not: the card is dropped, which leaves the backend
        // without a preferred card.
        QCOMPARE(ComputeDevices::effectiveCard(QStringLiteral("vulkan:Card Z")), QString());
        QCOMPARE(ComputeDevices::effectiveCard(QStringLiteral("vulkan")), QString());

        // Absent: automatic with a warning, and the card goes with its backend.
        QCOMPARE(ComputeDevices::effectiveBackend(QStringLiteral("metal:Card A")), QStringLiteral("cuda"));
        QCOMPARE(ComputeDevices::effectiveCard(QStringLiteral("metal:Card A")), QString());
        // At least once, since both calls above were given this choice.
        QVERIFY(logCount(QStringLiteral("Compute device 'metal:Card A' not usable (not on this machine); using automatic")) >= 1);

        // Disabled after a crash: still offered, marked unavailable, never used.
        DeviceTest::storeDisable(QStringLiteral("cuda"));
        // The disable counts because storeDisable() writes the same version that setUp() gave the
        // application. Automatic now passes over cuda and picks vulkan.
        QCOMPARE(ComputeDevices::effectiveBackend(QStringLiteral("auto")), QStringLiteral("vulkan"));
        QCOMPARE(ComputeDevices::effectiveBackend(QStringLiteral("cuda")), QStringLiteral("vulkan"));
        // The reason differs from that of an absent backend. Asking for "auto" did not add a
        // warning, only the explicit "cuda" did.
        QCOMPARE(logCount(QStringLiteral("Compute device 'cuda' not usable (stopped after a crash); using automatic")), 1);
        QCOMPARE(optionById(QStringLiteral("auto")).value(QStringLiteral("name")).toString(), QStringLiteral("Vulkan"));
        // The entry stays in the list with its flag set, while the other backend's entry is
        // untouched.
        QVERIFY(optionById(QStringLiteral("cuda")).value(QStringLiteral("unavailable")).toBool());
        QVERIFY(!optionById(QStringLiteral("vulkan")).value(QStringLiteral("unavailable")).toBool());
        QCOMPARE(optionById(QStringLiteral("cuda")).value(QStringLiteral("backendName")).toString(), QStringLiteral("CUDA"));

        // Every GPU off: the CPU whatever the choice.
        DeviceTest::storeDisable(QStringLiteral("gpu"));
        // Both calls of storeDisable() write the same key, so "gpu" has replaced "cuda"; it covers
        // all GPU backends, not one of that name.
        QCOMPARE(ComputeDevices::effectiveBackend(QStringLiteral("vulkan:Card A")), QString());
        QCOMPARE(ComputeDevices::effectiveCard(QStringLiteral("vulkan:Card A")), QString());
        QVERIFY(!ComputeDevices::autoGpu(false).found);
        for (const char *id : {"cuda", "vulkan", "vulkan:Card A", "vulkan:Card B"})
            QVERIFY(optionById(QLatin1String(id)).value(QStringLiteral("unavailable")).toBool());
    }

    void failedStartIsReportedOnce()
    {
        useRegistry({device(QStringLiteral("vulkan"), QStringLiteral("Broken"), kGpu, 4)}, {QStringLiteral("vulkan")});
        // The message names no test device here, so the check below works on the difference.
        const qsizetype before = logCount(QStringLiteral("does not start on this machine; using the CPU"));
        // Asked twice on purpose: the result stays false, but the failure is logged a single time.
        QVERIFY(!ComputeDevices::backendStarts(QStringLiteral("vulkan")));
        QVERIFY(!ComputeDevices::backendStarts(QStringLiteral("vulkan")));
        QVERIFY(ComputeDevices::llamaDevices(QStringLiteral("vulkan"), {}, 0).empty());
        // With true, autoGpu() accepts only a backend that starts; with false it goes by the
        // device list alone and still finds the card.
        QVERIFY(!ComputeDevices::autoGpu(true).found);
        QVERIFY(ComputeDevices::autoGpu(false).found);
        QCOMPARE(logCount(QStringLiteral("does not start on this machine; using the CPU")), before + 1);
        QVERIFY(!ComputeDevices::backendStarts(QString()));
        // useRegistry() would let cuda start, so this false comes from its having no device in the
        // registry.
        QVERIFY(!ComputeDevices::backendStarts(QStringLiteral("cuda")));
    }

    void realRegistry()
    {
        // The made-up registry of the tests before has to go first, or the checks below would see
        // its devices.
        ComputeDevices::setRegistry({});
        ComputeDevices::loadBackends();
        // Expects a machine where Vulkan is the only GPU backend with devices, and just one card
        // in it, so that no card entries appear.
        QCOMPARE(ComputeDevices::gpuBackends(), QStringList{QStringLiteral("vulkan")});
        QCOMPARE(optionIds(), (QStringList{QStringLiteral("auto"), QStringLiteral("vulkan"), QStringLiteral("cpu")}));
        QCOMPARE(optionById(QStringLiteral("auto")).value(QStringLiteral("name")).toString(), QStringLiteral("Vulkan"));
        QCOMPARE(ComputeDevices::effectiveBackend(QStringLiteral("cpu")), QString());
        QVERIFY(ComputeDevices::backendStarts(QStringLiteral("vulkan")));
        // False whether or not the blas module has been loaded, as it is never a GPU backend.
        QVERIFY(!ComputeDevices::backendStarts(QStringLiteral("blas")));

        const ComputeDevices::AutoGpu best = ComputeDevices::autoGpu(true);
        QVERIFY(best.found);
        QVERIFY(best.totalBytes > 0);
        const QList<ComputeDevices::WhisperDevice> devices = ComputeDevices::whisperDevices(QStringLiteral("vulkan"), {});
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices[0].gpuIndex, 0);
        // llvmpipe is Mesa's software renderer; the test fails on a real graphics card.
        QVERIFY(devices[0].description.contains(QLatin1String("llvmpipe")));
        QVERIFY(ComputeDevices::whisperFreeMemory(0) > 0);
        const ComputeDevices::DeviceSet set = ComputeDevices::llamaDevices(QStringLiteral("vulkan"), {}, 0);
        QCOMPARE(set.size(), size_t(1));
        // Here the handle is a real one. Reading its description through ggml shows that the llama
        // set and the whisper list mean the same device.
        QCOMPARE(QString::fromUtf8(ggml_backend_dev_description(set[0])), devices[0].description);

        ComputeDevices::logAvailable();
        const QString log = QString::fromUtf8(TestSupport::logText());
        // The log prints the type as a bare number: 1 for the Vulkan device, and 0 for the CPU
        // further down.
        QVERIFY(log.contains(QStringLiteral(", backend=vulkan, type=1, memory=")));
        // Listed as an accelerator where the system's BLAS is an optimised one, never on the reference BLAS.
        const bool optimised =
            !GgmlBackends::optimisedBlas(QDir(GgmlBackends::moduleFolder()).filePath(QStringLiteral("libggml-blas.so"))).isEmpty();
        // Compared both ways: the line must be there with an optimised BLAS and must be missing
        // otherwise.
        QCOMPARE(log.contains(QStringLiteral(", backend=blas, type=%1,").arg(kAccel)), optimised);
        QVERIFY(log.contains(QStringLiteral(", backend=cpu, type=0, memory=")));
    }

private:
    // A member, so it exists before initTestCase() runs and outlives cleanupTestCase().
    TestSupport::TempHome m_home;
};

// Needs no window system, as the test uses only a QCoreApplication.
QTEST_GUILESS_MAIN(TestComputeDevices)
#include "tst_computedevices.moc"
