#include <QtTest>

#include "TestSupport.h"
#include "App/DependencyVersions.h"
#include "Processing/linux/OnnxRuntimeLibrary.h"

#include <ggml.h>
#include <pulse/version.h>
#include <sqlcipher/sqlite3.h>
#include <whisper.h>

constexpr int kFfmpegMs = 120000;

class TestDependencyVersions : public QObject
{
    Q_OBJECT
private slots:
    // The line names what is loaded, with the versions the libraries give at run time.
    void namesTheLoadedLibraries()
    {
        // The real ffmpeg gets all the time it needs: a busy machine can take seconds to start it.
        const QString line = DependencyVersions::summaryWithFfmpegLine(
            DependencyVersions::ffmpegVersionLine(QStringLiteral("ffmpeg"), kFfmpegMs));
        const QStringList expected = {
            QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
            QStringLiteral("(SQLite ") + QString::fromLatin1(sqlite3_libversion()) + u')',
            QStringLiteral("whisper.cpp ") + QString::fromLatin1(whisper_version()),
            QStringLiteral("llama.cpp"),
            QStringLiteral("ggml ") + QString::fromLatin1(ggml_version()),
            QStringLiteral("ONNX Runtime "),
            QStringLiteral("libsndfile "),
            QStringLiteral("libsamplerate "),
            QStringLiteral("speexdsp"),
            QStringLiteral("libpulse ") + QString::fromLatin1(pa_get_library_version()),
            QStringLiteral("qtkeychain"),
            QStringLiteral("ffmpeg version "),
        };
        qsizetype at = 0;
        for (const QString &part : expected) {
            const qsizetype found = line.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part + QStringLiteral(" not in order in: ") + line));
            at = found + part.size();
        }
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("^.*SQLCipher \\d+\\.\\d+"))), qPrintable(line));
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("libsndfile \\d+\\.\\d+"))), qPrintable(line));
        // Nothing this build does not load, and no copyright text from ffmpeg.
        for (const char *absent : {"sherpa", "QSimpleUpdater", "Copyright", "a8ad690"})
            QVERIFY2(!line.contains(QLatin1StringView(absent)), absent);
    }

    // ONNX Runtime is opened by the first speaker job: until then the line names the
    // version built against and says so, and asking does not open it; once open, the
    // line gives the runtime's own version.
    void onnxRuntimeOpenedByItsFirstUse()
    {
        const auto runtimeMapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libonnxruntime.so");
        };
        QVERIFY(!runtimeMapped());
        QVERIFY(OnnxRuntimeLibrary::loadedVersion().isEmpty());
        const QString before = DependencyVersions::summary(QString());
        QVERIFY2(before.contains(QStringLiteral("ONNX Runtime ") + OnnxRuntimeLibrary::builtVersion()
                                 + QStringLiteral(" (loaded when first needed)")),
                 qPrintable(before));
        QVERIFY(!runtimeMapped());

        QString reason;
        QVERIFY2(OnnxRuntimeLibrary::api(&reason), qPrintable(reason));
        QVERIFY(runtimeMapped());
        const QString version = OnnxRuntimeLibrary::loadedVersion();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+")).match(version).hasMatch(), qPrintable(version));
        const QString after = DependencyVersions::summary(QString());
        QVERIFY2(after.contains(QStringLiteral("ONNX Runtime ") + version + QStringLiteral(", ")), qPrintable(after));
        QVERIFY(!after.contains(QStringLiteral("first needed")));
    }

    // ffmpeg is optional: missing, failing or silent, it is simply left out.
    void ffmpegLeftOutWhenItDoesNotAnswer()
    {
        QTemporaryDir dir;
        const QString failing = dir.filePath(QStringLiteral("failing"));
        const QString hanging = dir.filePath(QStringLiteral("hanging"));
        const QString other = dir.filePath(QStringLiteral("other"));
        QVERIFY(TestSupport::writeScript(failing, QStringLiteral("#!/bin/sh\necho 'ffmpeg version 9'\nexit 1\n")));
        QVERIFY(TestSupport::writeScript(hanging, QStringLiteral("#!/bin/sh\nexec sleep 30\n")));
        QVERIFY(TestSupport::writeScript(other, QStringLiteral("#!/bin/sh\necho 'usage: something else'\n")));
        for (const QString &path : {dir.filePath(QStringLiteral("missing")), failing, hanging, other, QString()})
            QCOMPARE(DependencyVersions::ffmpegVersionLine(path, 500), QString());
        QVERIFY(!DependencyVersions::summary(dir.filePath(QStringLiteral("missing"))).contains(QStringLiteral("ffmpeg")));

        const QString line = DependencyVersions::ffmpegVersionLine(QStringLiteral("ffmpeg"), kFfmpegMs);
        QVERIFY2(line.startsWith(QStringLiteral("ffmpeg version ")), qPrintable(line));
        QVERIFY(!line.contains(u'\n'));
    }
};

QTEST_GUILESS_MAIN(TestDependencyVersions)
#include "tst_dependencyversions.moc"
