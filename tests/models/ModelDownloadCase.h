// One download against a local hub: the test class, its fixtures and helpers.
// Its cases are in tst_modeldownload.cpp (the transfer) and
// tst_modeldownload_install.cpp (the file's checks and install, the token's
// reach, release archives, a download killed half way).

#pragma once

#include <QJsonArray>
#include <QLibraryInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <signal.h>
#include <sys/socket.h>

#include "BoundedAnswer.h"
#include "ModelFixture.h"
#include "Setup/DamagedModels.h"

using namespace ModelFixture;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace ModelDownloadCase {
inline const QString kId = QStringLiteral("diar_segmentation");

// A server that answers every request with a head of its own, then `block`
// over and over (`repeat` bytes in all, or for as long as the client reads
// when it is negative), and then closes the connection, resets it or keeps it
// open. It never holds more than a few blocks of what it sends.
class ScriptedServer : public QObject
{
public:
    enum class End { Close, Reset, Hold };
    QByteArray head;
    QByteArray block;
    qint64 repeat = 0;
    End end = End::Close;

    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::onConnection);
        return m_server.listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/seg.onnx").arg(m_server.serverPort()); }

private:
    void onConnection()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket->property("sent").isValid() || !socket->peek(65536).contains("\r\n\r\n"))
                    return;
                socket->readAll();
                socket->setProperty("sent", qint64(0));
                socket->write(head);
                pump(socket);
            });
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { pump(socket); });
        }
    }
    void pump(QTcpSocket *socket)
    {
        qint64 sent = socket->property("sent").toLongLong();
        while (socket->bytesToWrite() < 4 * block.size() && (repeat < 0 || sent < repeat)) {
            const QByteArray piece = repeat < 0 ? block : block.left(int(qMin<qint64>(block.size(), repeat - sent)));
            socket->write(piece);
            sent += piece.size();
        }
        socket->setProperty("sent", sent);
        if (repeat < 0 || sent < repeat || socket->bytesToWrite() > 0 || socket->property("ended").isValid())
            return;
        socket->setProperty("ended", true);
        if (end == End::Close) {
            socket->disconnectFromHost();
        } else if (end == End::Reset) {
            // Closed with no lingering: the peer gets a reset, not an orderly end.
            const linger now{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            socket->abort();
        }
    }

    QTcpServer m_server;
};

// The program's and Qt's catalogues of a language, installed while it lives.
class Speaking
{
public:
    explicit Speaking(const QString &language)
    {
        if (language == u"en")
            return;
        m_loaded = m_app.load(QStringLiteral(":/i18n/tolvan_%1.qm").arg(language))
                   && m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_app);
        QCoreApplication::installTranslator(&m_qt);
    }
    ~Speaking()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_app);
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_app;
    QTranslator m_qt;
    bool m_loaded = true;
};

inline QByteArray chunked(const QByteArray &data, int chunk)
{
    QByteArray out;
    for (qsizetype at = 0; at < data.size(); at += chunk) {
        const QByteArray part = data.mid(at, chunk);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out;
}
} // namespace ModelDownloadCase

using namespace ModelDownloadCase;

class TestModelDownload : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<LocalHttpServer> m_hub;
    std::unique_ptr<LocalHttpServer> m_foreign;

    // The other required models are in place, so a run is about this one item.
    std::unique_ptr<ModelSetupManager> manager()
    {
        auto m = makeManager();
        m->checkStatus();
        for (const char *id : {"whisper_model", "llama_model", "diar_embedding", "diar_embedding_call"})
            writeFile(m->item(id)->path, "installed");
        m->checkStatus();
        QTest::qWait(20);   // the configuration answers (no web service: nothing is sent)
        return m;
    }
    // One retry at once, and no run of its own after: a failure ends the run.
    std::unique_ptr<ModelSetupManager> failingManager()
    {
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        return m;
    }
    QString path(const ModelSetupManager &m) { return m.item(kId)->path; }
    // Downloads the one item and waits for its run to end.
    void download(ModelSetupManager &m, int timeoutMs = 10000)
    {
        QVERIFY(m.downloadVariant(kId) || m.isDownloading());
        QTRY_VERIFY_WITH_TIMEOUT(!m.isDownloading(), timeoutMs);
    }
    QString reason(const ModelSetupManager &m)
    {
        return m.itemsVariant().at(4).toMap().value("failureReason").toString();
    }
    void giveSum(ModelSetupManager &m, const QString &sum, const QString &url = QString())
    {
        QJsonObject entry{{"sha256", sum}};
        if (!url.isEmpty())
            entry.insert("url", url);
        m.applyRemoteConfig(QJsonObject{{"diar_seg", entry}});
    }
    // The validator an earlier attempt kept beside its partial file: the date the
    // local hub gives its files.
    void giveValidator(const ModelSetupManager &m)
    {
        QVERIFY(writeFile(path(m) + ".part.etag", LocalHttpServer::FileOptions().lastModified));
    }
    QList<QByteArray> rangesAsked(const QByteArray &file)
    {
        QList<QByteArray> ranges;
        for (const auto &r : m_hub->requests()) {
            if (r.path == file)
                ranges << r.headers.value("range");
        }
        return ranges;
    }

    // A new version of the model as the web service may name it (by its checksum, a new
    // address and a size, each as the case asks), its file served both at the built-in
    // address and at the new one.
    struct NewVersion
    {
        QByteArray builtInPath;
        QString part; // the download's partial file
        QJsonObject entry;
    };
    NewVersion serveNewVersion(const QByteArray &data, bool sum, bool address, int sizeMB)
    {
        NewVersion version;
        {
            ModelSetupManager list;
            list.setNetworkAllowed(false);
            list.checkStatus();
            version.builtInPath = hubPath(list, kId);
            version.part = path(list) + ".part";
        }
        m_hub->serveBytes(version.builtInPath, data);
        m_hub->serveBytes("/v3/seg.onnx", data);
        version.entry = QJsonObject{{"name", "Segmentation 3"}};
        if (sum)
            version.entry.insert("sha256", sha(data));
        if (address)
            version.entry.insert("url", m_hub->url("/v3/seg.onnx").toString());
        if (sizeMB > 0)
            version.entry.insert("size_mb", sizeMB);
        return version;
    }

    // The library refuses a file: as damaged, or for its chat template.
    static void refuse(const QString &file, bool templateRefused)
    {
        DamagedModels::markLibraryFailure(file, QStringLiteral("refused in a test"), DamagedModels::Library::OnnxRuntime,
                                          templateRefused ? DamagedModels::Fault::ChatTemplate
                                                          : DamagedModels::Fault::Damaged);
    }
    static void refusalRows()
    {
        QTest::addColumn<bool>("templateRefused");
        QTest::newRow("damaged") << false;
        QTest::newRow("chat template") << true;
    }

private slots:
    void initTestCase();
    void init();

    void resume_data();
    void resume();

    void changedFileRestarts();

    void wrongOffsetRefused();

    void stallAndDrop_data();
    void stallAndDrop();

    void shortReplyNeverInstalled();

    void cutEveryTimeEnds_data();
    void cutEveryTimeEnds();

    void outageKeepsThePart();

    void unannouncedLength_data();
    void unannouncedLength();

    void hostileAnswers_data();
    void hostileAnswers();

    void endlessChunkSizeLine();

    void oversizeBody_data();
    void oversizeBody();

    void sizeOfTheFileItself_data();
    void sizeOfTheFileItself();

    void fileTheServiceNames_data();
    void fileTheServiceNames();

    void laterVersionWithoutAnAddress_data();
    void laterVersionWithoutAnAddress();

    void sizeShownIsOfTheFileItself_data();
    void sizeShownIsOfTheFileItself();

    void unusableFileComesAgainOnlyAsAnotherVersion_data();
    void unusableFileComesAgainOnlyAsAnotherVersion();

    void usersUnusableFileGivesWayToTheDownload_data();
    void usersUnusableFileGivesWayToTheDownload();

    void usersUnusableFileGivesWayToTheInstalledFile_data();
    void usersUnusableFileGivesWayToTheInstalledFile();

    void stallAndTrickleAreStalls_data();
    void stallAndTrickleAreStalls();

    void bodyStaysOffTheWindowThread();

    void failureInTheUsersLanguage();

    void resumeWithoutValidatorStartsAgain();

    void diskSpace_data();
    void diskSpace();

    void integrity();

    void updateKeepsPrevious();

    void previousCannotBeKept();

    void writeFailure();

    void cancelWhileHashing_data();
    void cancelWhileHashing();


    void tokenDecision_data();
    void tokenDecision();

    void tokenOnTheWire_data();
    void tokenOnTheWire();

    void redirectLoop();


    void archives_data();
    void archives();

    void releaseLookupFailures_data();
    void releaseLookupFailures();

    void releaseListBounded_data();
    void releaseListBounded();

private:
    // Looks up the release of a tool at the hub and waits for the outcome.
    std::unique_ptr<ModelSetupManager> lookUpTool(const QUrl &releaseApi = QUrl())
    {
        ModelSetupManager::DownloadItem tool;
        tool.id = "tool";
        tool.releaseRepo = "maker/tool";
        tool.assetPattern = "linux";
        tool.binaryName = "tool";
        tool.path = ModelSetupManager::appDataDir() + "/tools/tool";
        tool.group = "tools";
        auto m = makeManager();
        m->setNetworkAllowed(false);   // the missing models stay out of it
        m->setReleaseApiBase(releaseApi.isEmpty() ? m_hub->url() : releaseApi);
        m->setExtraItems({tool});
        m->checkStatus();
        QTest::qWait(20);
        m->startOptionalDownloads("tools");
        // The callers check the outcome; a lookup that never ends fails there.
        (void)QTest::qWaitFor([&m] { return !m->isDownloading(); }, 20000);
        return m;
    }

private slots:


    void killedMidwayResumes();

    void installKilledAtEachStep();
};
