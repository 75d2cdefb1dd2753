// Items published as a release archive: the asset is looked up in the latest
// release, downloaded into a private temporary folder and unpacked there with
// the system's archive tools; one program file is installed from it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>

#include "Setup/ModelSetupManager.h"
#include "Setup/ModelSetupManager_p.h"
#include "Utils/BoundedReply.h"
#include "Utils/FileSync.h"
#include "Utils/Logger.h"
#include "Utils/ProgramEnvironment.h"
#include "Utils/ServiceEndpoints.h"

// Carries one archive item from release lookup to installed program, in callbacks that run one
// after another on the manager. The lookup's answer picks an asset and passes its address to
// downloadUrl; once the archive is in and any needed checksum has matched, extractArchive unpacks
// it and finishExtraction settles the item. Every callback finds the item again by its id, since
// an index held across the wait could point at another item or none. A failure marks this item
// alone, then the run moves on to the next pending one.
void ModelSetupManager::fetchGitHubAssetUrl(int index)
{
    DownloadItem &item = m_items[index];
    item.status = Downloading;
    item.bytesReceived = 0;
    item.bytesExpected = 0;
    emit itemsChanged();

    QString base = m_releaseApiBase.toString();
    // The path added below starts with a slash, so a base ending in one or more would give a
    // doubled slash in the address.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QNetworkRequest request(QUrl(base + QStringLiteral("/repos/%1/releases/latest").arg(item.releaseRepo)));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("tolvan-desktop"));
    // Redirects are followed here, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A release lists its assets: some kilobytes, a few megabytes at most.
    QNetworkReply *reply = BoundedReply::get(m_network, request, {4 << 20, 60000});
    const QString id = item.id;
    connect(reply, &QNetworkReply::finished, this, [this, reply, id] {
        // Deletion waits for the event loop, so the reply can still be read in the rest of this
        // handler.
        reply->deleteLater();
        const int i = indexOf(id);
        if (i < 0)
            return;
        if (const QString failure = BoundedReply::failure(reply); !failure.isEmpty()) {
            // Qt's own words unless the answer was cut for its size or time.
            const TranslatableText why = BoundedReply::cutReason(reply).isEmpty()
                ? networkFailureText(reply->error(), reply->errorString(), reply->url().host())
                : TranslatableText::verbatim(failure);
            markItemFailed(i, QStringLiteral("release_lookup"), said(QT_TR_NOOP("GitHub API: %1"), {why}));
            processNextPending();
            return;
        }
        BoundedReply::parseJson(reply, this, [this, id](const QJsonDocument &release) { useRelease(id, release); });
    });
}

// Starts the download of the first asset, in the release's own order, whose name contains the
// item's pattern and whose address is allowed. An answer without an asset list gives an empty
// array and so ends in the same failure as one where nothing matches.
void ModelSetupManager::useRelease(const QString &id, const QJsonDocument &release)
{
    const int i = indexOf(id);
    // The item may have been removed or changed state while the answer was under way; only one
    // still marked Downloading goes on.
    if (i < 0 || m_items[i].status != Downloading)
        return;
    const DownloadItem &current = m_items[i];
    const QJsonArray assets = release.object().value(QStringLiteral("assets")).toArray();
    for (const QJsonValue &value : assets) {
        const QJsonObject asset = value.toObject();
        const QString name = asset.value(QStringLiteral("name")).toString();
        if (name.isEmpty() || !name.contains(current.assetPattern, Qt::CaseInsensitive))
            continue;
        const QUrl address(asset.value(QStringLiteral("browser_download_url")).toString());
        // Only a web address is fetched: https, or the release service's own origin.
        if (address.scheme() != QLatin1String("https") && !ServiceEndpoints::sameOrigin(address, m_releaseApiBase)) {
            log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] release asset %2 has an address that "
                                                "is not https — skipped")
                                     .arg(id, name));
            // A refused address does not end the search: a later asset may match as well.
            continue;
        }
        log(Logger::INFO, QStringLiteral("ModelSetupManager: [%1] release asset %2 at %3")
                              .arg(id, name, address.toString()));
        downloadUrl(i, address);
        return;
    }
    markItemFailed(i, QStringLiteral("release_lookup"),
                   said(QT_TR_NOOP("No release asset matches '%1'"), {TranslatableText::verbatim(current.assetPattern)}));
    processNextPending();
}

// Unpacks in a separate process and returns at once; the installation happens in `finish` when the
// tool ends. The archive is used up: `finish` deletes it on success and on failure alike.
void ModelSetupManager::extractArchive(int index, const QString &archivePath)
{
    const DownloadItem &item = m_items[index];
    const QString id = item.id;
    // The archive lies in the manager's private folder, so the unpacking folder beside it is private too.
    const QString folder = QFileInfo(archivePath).absolutePath() + QStringLiteral("/tolvan_ext_") + id;
    // Leftovers of an earlier unpacking would otherwise be searched too, and an old program could
    // be installed as the new one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    QString program = QStringLiteral("tar");
    // gzip is the default, taken for .tar.gz, .tgz and a name with no known ending. The
    // case-sensitive tests below suffice because downloadUrl appends the ending from its own
    // lower-case list: an asset ending in ".ZIP" is stored as ".zip".
    QStringList args{QStringLiteral("-xzf"), archivePath, QStringLiteral("-C"), folder};
    if (archivePath.endsWith(QLatin1String(".tar.bz2"))) {
        args[0] = QStringLiteral("-xjf");
    } else if (archivePath.endsWith(QLatin1String(".zip"))) {
        program = QStringLiteral("unzip");
        args = {QStringLiteral("-q"), archivePath, QStringLiteral("-d"), folder};
    }

    auto *process = new QProcess(this);
    ProgramEnvironment::prepare(*process);
    // Shared because each connection below holds its own copy of `finish`; a plain bool would be
    // copied with it and could not stop a second pass.
    auto ended = std::make_shared<bool>(false);
    auto finish = [this, process, ended, id, archivePath, folder](const TranslatableText &error) {
        if (*ended)
            return;
        *ended = true;
        process->deleteLater();
        QFile::remove(archivePath);
        const int i = indexOf(id);
        if (i < 0) {
            QDir(folder).removeRecursively();
            return;
        }
        if (!error.isEmpty()) {
            QDir(folder).removeRecursively();
            finishExtraction(i, error);
            return;
        }
        const DownloadItem &current = m_items[i];
        // This search blocks the calling thread, for ten seconds at most and one more after a
        // kill. `-type f` leaves out folders and symbolic links of the same name.
        QProcess find;
        ProgramEnvironment::prepare(find);
        find.start(QStringLiteral("find"), {folder, QStringLiteral("-name"), current.binaryName,
                                            QStringLiteral("-type"), QStringLiteral("f")});
        find.waitForFinished(10000);
        // Several matches come one to a line and the first is taken; no output gives an empty
        // string, handled below as not found.
        const QString found = QString::fromUtf8(find.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).value(0).trimmed();
        if (find.state() != QProcess::NotRunning) {
            find.kill();
            find.waitForFinished(1000);
        }
        if (found.isEmpty() || !QFileInfo(found).isFile()) {
            QDir(folder).removeRecursively();
            finishExtraction(i, said(QT_TR_NOOP("Binary '%1' not found in archive"), {TranslatableText::verbatim(current.binaryName)}));
            return;
        }
        // Copied under another name and renamed, so the path never holds half a program.
        const QString path = current.path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString staging = path + QStringLiteral(".copying");
        // QFile::copy does not overwrite, so a staging file left by an interrupted install would
        // make this one fail.
        QFile::remove(staging);
        // The contents are flushed to disk before the rename, so that the final name does not come
        // to stand for data not yet written.
        bool copied = QFile::copy(found, staging) && FileSync::syncFile(staging);
        if (copied && current.executable) {
            QFile staged(staging);
            // Execute bits are added to those the copy has: 0644 becomes 0755. Done before the
            // rename, so the program is executable from the moment it appears at its path.
            copied = staged.setPermissions(staged.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                           | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        }
        if (copied) {
            // QFile::rename refuses an existing target, so the earlier program has to go first.
            QFile::remove(path);
            copied = QFile::rename(staging, path);
        }
        if (!copied) {
            QFile::remove(staging);
            QDir(folder).removeRecursively();
            finishExtraction(i, said(QT_TR_NOOP("Failed to copy binary to %1"), {TranslatableText::verbatim(path)}));
            return;
        }
        // Makes the rename itself last through a power loss, as syncing the file alone does not.
        FileSync::syncDirectory(QFileInfo(path).absolutePath());
        // Shared libraries shipped beside the program go beside it.
        const QString targetFolder = QFileInfo(path).absolutePath();
        // Only the program's own folder is searched, not those below it. The second pattern takes
        // versioned names such as "libx.so.1". A link to a library is copied as a full file, since
        // QFile::copy follows it.
        QDirIterator libs(QFileInfo(found).absolutePath(), {QStringLiteral("*.so"), QStringLiteral("*.so.*")},
                          QDir::Files);
        while (libs.hasNext()) {
            const QFileInfo lib(libs.next());
            const QString target = targetFolder + QLatin1Char('/') + lib.fileName();
            QFile::remove(target);
            if (QFile::copy(lib.absoluteFilePath(), target))
                log(Logger::INFO, QStringLiteral("ModelSetupManager: copied lib %1").arg(lib.fileName()));
        }
        // `found` and the libraries lie in this folder, so it can go only once they are copied.
        // finishExtraction comes last because it may start the next item.
        QDir(folder).removeRecursively();
        finishExtraction(i, {});
    };
    // Any exit code but 0 counts as failure, and a crash, which has no exit code of its own, is
    // shown as -1.
    connect(process, &QProcess::finished, this, [process, finish](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || exitCode != 0)
            finish(said(QT_TR_NOOP("Extraction failed (exit %1)"),
                        {TranslatableText::verbatim(QString::number(status == QProcess::NormalExit ? exitCode : -1))}));
        else
            finish({});
        Q_UNUSED(process);
    });
    // Other errors are left to the handler above: a crash, for instance, also emits finished.
    connect(process, &QProcess::errorOccurred, this, [process, finish](QProcess::ProcessError error) {
        // A tool that never starts never finishes either.
        if (error == QProcess::FailedToStart)
            finish(said(QT_TR_NOOP("Extraction failed: %1 could not be started"), {TranslatableText::verbatim(process->program())}));
    });
    // Started after both connections are made, so that an early failure to start is not missed.
    // The arguments go as a list without a shell, so spaces in a path do no harm.
    process->start(program, args);
}

// The common end of an extraction; an empty error means success.
void ModelSetupManager::finishExtraction(int index, const TranslatableText &error)
{
    if (!error.isEmpty())
        markItemFailed(index, QStringLiteral("extract"), error);
    else
        markItemDone(index);
    // An archive whose check ended after its run was over is still unpacked, but must not set off
    // further downloads.
    if (m_isDownloading)
        processNextPending();
}
