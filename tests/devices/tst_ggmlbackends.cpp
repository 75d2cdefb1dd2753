// The ggml back ends the program loads: the CPU module that suits this
// processor best at start-up, the installed GPU modules with the first device
// question, BLAS with them only where the BLAS library it links is an optimised
// one, never the network back end, and the OpenMP waiting policy set before the
// CPU module starts libgomp.

#include "DeviceTestUtil.h"
#include "Setup/ComputeDevices.h"
#include "Setup/linux/GgmlBackends.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <ggml-backend.h>

#include <dlfcn.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

QStringList registeredBackends()
{
    QStringList names;
    for (size_t i = 0; i < ggml_backend_reg_count(); ++i)
        names.append(QString::fromUtf8(ggml_backend_reg_name(ggml_backend_reg_get(i))));
    return names;
}

// The ggml CPU modules mapped into this process.
QStringList mappedCpuModules()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList modules;
    static const QRegularExpression cpu(QStringLiteral("(\\S*/libggml-cpu[^/\\s]*\\.so)$"));
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch m = cpu.match(QString::fromUtf8(line));
        if (m.hasMatch() && !modules.contains(m.captured(1)))
            modules.append(m.captured(1));
    }
    return modules;
}

// Whether a file whose name holds part is mapped into this process.
bool mapped(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && QString::fromUtf8(maps.readAll()).contains(part);
}

int score(const QString &module)
{
    void *handle = dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return 0;
    const auto fn = reinterpret_cast<int (*)()>(dlsym(handle, "ggml_backend_score"));
    const int s = fn ? fn() : 0;
    dlclose(handle);
    return s;
}

} // namespace

class TestGgmlBackends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DeviceTest::setUp();
        qunsetenv("OMP_WAIT_POLICY");
        qunsetenv("GOMP_SPINCOUNT");
    }

    // Start-up loads the CPU module alone; the GPU modules, and the drivers they
    // start, come with the first device question. That question may come from
    // several threads at once (the interface and two jobs): the modules load once,
    // the CPU module's answer stays readable meanwhile, and every asker sees every
    // device.
    void gpuModulesWaitForTheFirstDeviceQuestion()
    {
        ComputeDevices::loadBackends();
        QCOMPARE(registeredBackends(), QStringList{QStringLiteral("CPU")});
        QVERIFY(!mapped(QStringLiteral("libggml-vulkan")));
        QVERIFY(!mapped(QStringLiteral("libvulkan.so")));

        constexpr int kAskers = 4;
        std::atomic<int> loads{0};
        std::atomic<bool> cpuLost{false};
        QList<QStringList> seen(kAskers);
        std::vector<std::thread> askers;
        for (int i = 0; i < kAskers; ++i) {
            askers.emplace_back([&, i] {
                for (int n = 0; n < 100; ++n)
                    cpuLost = cpuLost || !GgmlBackends::loadCpu();
                if (GgmlBackends::loadGpus())
                    ++loads;
                seen[i] = ComputeDevices::gpuBackends();
            });
        }
        for (std::thread &asker : askers)
            asker.join();
        QCOMPARE(loads.load(), 1);
        QVERIFY(!cpuLost);
        for (const QStringList &backends : std::as_const(seen))
            QCOMPARE(backends, seen.first());
        if (QDir(GgmlBackends::moduleFolder()).exists(QStringLiteral("libggml-vulkan.so"))) {
            QVERIFY(registeredBackends().contains(QStringLiteral("Vulkan")));
            QVERIFY(mapped(QStringLiteral("libggml-vulkan")));
        }
    }

    void loadsTheChosenSetOnce()
    {
        const QDir folder(GgmlBackends::moduleFolder());
        QVERIFY2(folder.exists(), qPrintable(folder.path()));
        // Through the device registry, as the program's first question does, then again.
        QVERIFY(!ComputeDevices::gpuBackends().contains(QStringLiteral("blas")));
        GgmlBackends::loadGpus();
        QVERIFY(GgmlBackends::loadCpu());

        const QStringList names = registeredBackends();
        QCOMPARE(names.count(QStringLiteral("CPU")), 1);
        // This system's BLAS as its loader resolves it for the module: OpenBLAS where
        // it is installed, else the reference BLAS, which must stay out.
        const QString blasModule = folder.filePath(QStringLiteral("libggml-blas.so"));
        const bool optimised = !GgmlBackends::optimisedBlas(blasModule).isEmpty();
        QCOMPARE(names.contains(QStringLiteral("BLAS")), folder.exists(QStringLiteral("libggml-blas.so")) && optimised);
        // ggml's module never sets the library's thread count: a job's count reaches it here.
        QCOMPARE(GgmlBackends::setBlasThreads(2), names.contains(QStringLiteral("BLAS")));
        if (void *openBlas = dlopen("libblas.so.3", RTLD_LAZY | RTLD_NOLOAD)) {
            if (const auto threads = reinterpret_cast<int (*)()>(dlsym(openBlas, "openblas_get_num_threads")))
                QCOMPARE(threads(), 2);
            dlclose(openBlas);
        }
        QVERIFY2(!names.contains(QStringLiteral("RPC")), qPrintable(names.join(u' ')));
        if (folder.exists(QStringLiteral("libggml-vulkan.so")))
            QVERIFY2(names.contains(QStringLiteral("Vulkan")), qPrintable(names.join(u' ')));
    }

    // A module's BLAS counts as optimised by the library it links, as the loader
    // finds it beside the module: never the reference BLAS.
    void blasModuleOnlyOnAnOptimisedBlas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reference") << QStringLiteral("reference") << QString();
        QTest::newRow("OpenBLAS") << QStringLiteral("openblas") << QStringLiteral("OpenBLAS");
        QTest::newRow("BLIS") << QStringLiteral("blis") << QStringLiteral("BLIS");
        QTest::newRow("MKL") << QStringLiteral("mkl") << QStringLiteral("MKL");
        QTest::newRow("no module") << QStringLiteral("absent") << QString();
    }

    void blasModuleOnlyOnAnOptimisedBlas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QString module = QStringLiteral(TOLVAN_FAKE_BLAS_DIR "/%1/libggml-blas.so").arg(kind);
        QCOMPARE(QFileInfo::exists(module), kind != QLatin1String("absent"));
        QCOMPARE(GgmlBackends::optimisedBlas(module), expected);
        QVERIFY(!mapped(module)); // looked at, not kept
    }

    void cpuModuleIsTheBestVariant()
    {
        GgmlBackends::loadGpus();
        QVERIFY(GgmlBackends::loadCpu());
        const QStringList mapped = mappedCpuModules();
        QCOMPARE(mapped.size(), 1);
        const QDir folder(GgmlBackends::moduleFolder());
        int best = 0;
        for (const QFileInfo &variant : folder.entryInfoList({QStringLiteral("libggml-cpu-*.so")}, QDir::Files))
            best = std::max(best, score(variant.absoluteFilePath()));
        QVERIFY(best > 0);
        QCOMPARE(score(mapped.first()), best);
    }
};

QTEST_GUILESS_MAIN(TestGgmlBackends)
#include "tst_ggmlbackends.moc"
