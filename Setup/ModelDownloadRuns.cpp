// Download runs: which item comes next, retries of items and of whole runs,
// cancellation, the queue of on-demand models and the network's return.

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>

#include "Setup/ModelSetupManager.h"
#include "Setup/ModelSetupManager_p.h"
#include "Utils/Logger.h"

namespace {

// scheduleRunRetry starts another whole run only when a required item failed for one of these
// reasons. The http_ test goes by prefix, so http_503 and http_404 both count; a reason outside
// this list does not bring on a new run there.
bool transientReason(const QString &reason)
{
    return reason == QLatin1String("network") || reason == QLatin1String("stall")
           || reason == QLatin1String("release_lookup") || reason.startsWith(QLatin1String("http_"));
}

} // namespace

void ModelSetupManager::setNetworkAllowed(bool allowed)
{
    // Only the change from not allowed to allowed re-arms the automatic start; a repeated true
    // leaves m_autoStarted as it is. Nothing starts here: autoStartDownloads has to be called
    // afterwards.
    if (allowed && !m_networkAllowed)
        m_autoStarted = false;
    m_networkAllowed = allowed;
}

// Only records what the run is about. The callers set m_isDownloading and emit the signals
// themselves.
void ModelSetupManager::beginRun(const QString &kind, const QStringList &ids, bool autoStarted)
{
    m_runKind = kind;
    m_runItemIds = ids;
    m_runAutoStarted = autoStarted;
}

// Starts the run over the required items or, when none is left to fetch, goes straight to the
// closing steps. The token is kept because onRunRetryTimer and onNetworkOnline pass it in again.
void ModelSetupManager::startDownloads(const QString &hfToken)
{
    if (m_isDownloading)
        return;
    m_hubToken = hfToken;
    m_cancelled = false;
    m_waitingForNetwork = false;
    // This run replaces a scheduled restart; left running, the timer could fire after this run's
    // end and start one more.
    m_runRetryTimer.stop();
    // An automatic start must keep the count: if onRunRetryTimer's own start reset it,
    // scheduleRunRetry would never reach its limit.
    if (!m_startingAutomatically)
        m_runRetries = 0;
    // With an empty group, inCurrentRun selects the required items.
    m_runGroup.clear();
    for (DownloadItem &item : m_items) {
        // The same file again would fail the same way: it keeps its failure and waits
        // for the user's choice of another file.
        if (failureWouldRecur(item))
            continue;
        // failureStands is tested too because an item an automatic run has set back to Pending may
        // still show its old failure, and the user's start has to clear that.
        if (item.status == Failed || item.failureStands) {
            if (item.status == Failed)
                item.status = Pending;
            // A run the program starts by itself leaves a failure in view until it
            // has overcome it; the user's start clears it.
            item.failureStands = m_startingAutomatically;
            if (!item.failureStands) {
                item.error.clear();
                item.failureReason.clear();
            }
            item.retries = 0;
            item.bestBytes = 0;
            item.integrityFailures = 0;
        }
    }
    QStringList ids;
    // An item passed over above because its failure would recur is still Failed here, so it stays
    // out of the run and cannot keep it open.
    for (const DownloadItem &item : m_items) {
        if (isRequired(item) && item.status != Done && item.status != Failed)
            ids.append(item.id);
    }
    if (!ids.isEmpty()) {
        // Set before the signals, so that a slot calling back into a start method finds the run
        // under way and is turned away or queued.
        m_isDownloading = true;
        beginRun(QStringLiteral("setup"), ids, m_startingAutomatically);
        emit isDownloadingChanged();
        emit itemsChanged();
        const QString base = appDataDir();
        QDir().mkpath(base + QStringLiteral("/models/diarization"));
        QDir().mkpath(base + QStringLiteral("/engines"));
        processNextPending();
        return;
    }
    // No required item is left to fetch, but some may still be Failed, so pathsResolved depends on
    // a check of its own.
    emit itemsChanged();
    emit allCompleteChanged();
    if (allRequiredDone())
        emit pathsResolved();
    migrateDiarizationEmbedding();
    startQueuedVariant();
}

void ModelSetupManager::autoStartDownloads()
{
    if (!m_networkAllowed || m_autoStarted || m_isDownloading || !setupRequired())
        return;
    // Allows one automatic start until setNetworkAllowed or the end of a group run clears the
    // flag; repeated calls in between do nothing.
    m_autoStarted = true;
    // While the configuration is being fetched, the start is only noted in m_autoRunDeferred
    // instead of running against settings that may be about to change.
    if (m_configFetchInFlight)
        m_autoRunDeferred = true;
    else
        beginAutoRun();
}

void ModelSetupManager::retryDownload(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0 || m_items[index].status == Done || !downloadHelps(m_items[index]))
        return;
    DownloadItem &item = m_items[index];
    // With no run active, a required item brings back the whole setup run, including other failed
    // required items whose failure would not recur. An optional item gets a run of its own.
    if (!m_isDownloading) {
        if (isRequired(item))
            startDownloads(QString());
        else
            downloadVariant(id);
        return;
    }
    // The item being fetched right now needs nothing.
    if (index == m_activeIndex && m_retryIndex != index && item.status != Failed)
        return;
    m_runRetries = 0;
    // Pending is all an item of the current run needs: nextPendingIndex finds it again when the
    // run moves on.
    if (item.status == Failed)
        item.status = Pending;
    item.error.clear();
    item.failureReason.clear();
    item.failureStands = false;
    item.retries = 0;
    item.bestBytes = 0;
    item.integrityFailures = 0;
    emit itemsChanged();
    emit totalProgressChanged();
    log(Logger::INFO, QStringLiteral("ModelSetupManager: [%1] retry asked for").arg(id));
    // m_retryIndex is set only while an item waits between attempts. Starting the timer again
    // replaces the rest of the pause with the short one.
    if (m_retryIndex == index) {
        // Waiting for its next attempt: that attempt is now.
        m_retryTimer.start(m_timings.networkBackMs);
    } else if (!inCurrentRun(item) && !m_variantQueue.contains(id)) {
        // Another run's model: it follows this run.
        m_variantQueue.append(id);
    }
}

void ModelSetupManager::beginAutoRun()
{
    if (!m_networkAllowed || m_isDownloading || allRequiredDone())
        return;
    log(Logger::INFO, QStringLiteral("ModelSetupManager: starting the model download automatically"));
    // The flag is up just for this call. startDownloads reads it to keep the run retry count, to
    // leave old failures in view and to mark the run as automatic; a later start by the user must
    // find it down.
    m_startingAutomatically = true;
    startDownloads(QString());
    m_startingAutomatically = false;
}

void ModelSetupManager::startOptionalDownloads(const QString &group)
{
    if (m_isDownloading || group.isEmpty())
        return;
    // The group narrows inCurrentRun, and so nextPendingIndex, to this group's items until endRun
    // or cancelDownloads clears it.
    m_runGroup = group;
    m_cancelled = false;
    m_isDownloading = true;
    QStringList ids;
    for (DownloadItem &item : m_items) {
        if (item.group != group)
            continue;
        // A file that can't be used stays failed where the same file would come again.
        if (failureWouldRecur(item))
            continue;
        if (item.status == Failed) {
            item.status = Pending;
            item.error.clear();
            item.failureStands = false;
            item.retries = 0;
            item.bestBytes = 0;
        }
        if (item.status != Done)
            ids.append(item.id);
    }
    beginRun(QStringLiteral("group"), ids, false);
    emit isDownloadingChanged();
    emit itemsChanged();
    QDir().mkpath(appDataDir() + QStringLiteral("/models/diarization"));
    // Also called when nothing in the group needs fetching: no open item is found, and endRun then
    // announces the group if it is ready.
    processNextPending();
}

// True means that the model is installed, is being started or is the active item. False covers an
// unknown id and a recurring failure, but also a model that was merely queued, so it does not
// always mean refusal.
bool ModelSetupManager::downloadVariant(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0) {
        log(Logger::WARNING, QStringLiteral("[ModelSetup] downloadVariant(%1): no such model").arg(id));
        return false;
    }
    DownloadItem &item = m_items[index];
    usersFileGivesWay(item);
    if (fileInstalled(item)) {
        markItemDone(index);
        return true;
    }
    // The same file again would fail the same way: the row keeps saying why and which
    // choice is left.
    if (failureWouldRecur(item)) {
        log(Logger::INFO, QStringLiteral("[ModelSetup] %1 not downloaded: the same file can't be used").arg(id));
        emit itemsChanged();
        return false;
    }
    if (!m_isDownloading) {
        // The model starts now, so a queued entry for it would only come round again after this
        // run.
        m_variantQueue.removeAll(id);
        item.status = Pending;
        item.retries = 0;
        item.bestBytes = 0;
        item.integrityFailures = 0;
        item.bytesReceived = 0;
        item.bytesExpected = 0;
        item.error.clear();
        item.failureStands = false;
        m_cancelled = false;
        beginRun(QStringLiteral("model"), {id}, false);
        m_isDownloading = true;
        emit isDownloadingChanged();
        emit itemsChanged();
        QDir().mkpath(QFileInfo(item.path).absolutePath());
        log(Logger::INFO, QStringLiteral("[ModelSetup] downloading %1 on demand").arg(id));
        // May run after the configuration fetch, when the run may have been cancelled. It
        // therefore looks the item up by id again and goes on only if it is still Pending.
        auto start = [this, id] {
            const int i = indexOf(id);
            if (!m_isDownloading || i < 0 || m_items[i].status != Pending)
                return;
            // The item is started directly instead of through processNextPending, because with an
            // empty group that would pick required items only and could miss this one.
            m_activeIndex = i;
            startItem(i);
        };
        if (m_configFetchStarted) {
            start();
        } else {
            // Set before the fetch, so that processNextPending does not ask a second time. The
            // result is ignored: the download goes ahead even if the fetch failed.
            m_configFetchStarted = true;
            fetchRemoteConfig([start](bool) { start(); });
        }
        return true;
    }
    // Another item is active: this one waits in the queue, once at most, until startQueuedVariant
    // takes it.
    if (index != m_activeIndex) {
        if (!m_variantQueue.contains(id))
            m_variantQueue.append(id);
        if (item.status == Failed) {
            item.status = Pending;
            item.error.clear();
            emit itemsChanged();
        }
        log(Logger::INFO,
            QStringLiteral("[ModelSetup] downloadVariant(%1) queued — %2 is downloading").arg(id, activeDownloadName()));
        return false;
    }
    return true;
}

void ModelSetupManager::cancelVariant(const QString &id)
{
    // A queued model just leaves the queue and the current run goes on. Cancelling the active
    // item, in contrast, stops the whole run and empties the queue.
    if (m_variantQueue.removeAll(id) > 0) {
        log(Logger::INFO, QStringLiteral("[ModelSetup] %1 taken out of the download queue").arg(id));
        return;
    }
    if (m_isDownloading && m_activeIndex >= 0 && indexOf(id) == m_activeIndex)
        cancelDownloads();
}

void ModelSetupManager::startQueuedVariant()
{
    if (m_isDownloading || m_cancelled || m_variantQueue.isEmpty())
        return;
    // Deferred to the event loop so that the caller, such as endRun, finishes first. Another run
    // may begin in the meantime, hence the second check.
    QTimer::singleShot(0, this, [this] {
        if (m_isDownloading || m_variantQueue.isEmpty())
            return;
        downloadVariant(m_variantQueue.takeFirst());
    });
}

bool ModelSetupManager::inCurrentRun(const DownloadItem &item) const
{
    // Evaluated afresh on each call, so the set can change while the run goes on, unlike the ids
    // recorded by beginRun.
    return m_runGroup.isEmpty() ? isRequired(item) : item.group == m_runGroup;
}

// Takes open items in list order but leaves the llama role to the end. With a pending llama at 0
// and a pending whisper at 1 it returns 1 first, and 0 once whisper is done; -1 means that nothing
// is open.
int ModelSetupManager::nextPendingIndex() const
{
    int llama = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        const DownloadItem &item = m_items[i];
        // Downloading and Extracting count as open, so an item left in the middle of its work is
        // taken up again.
        const bool open = item.status == Pending || item.status == Downloading || item.status == Extracting;
        if (!open || !inCurrentRun(item))
            continue;
        if (item.role != QLatin1String("llama"))
            return i;
        if (llama < 0)
            llama = i;
    }
    return llama;
}

void ModelSetupManager::processNextPending()
{
    // The first run waits for the configuration. The callback enters this method again with the
    // flag set and so goes on to the items, unless the run was cancelled meanwhile.
    if (!m_configFetchStarted) {
        m_configFetchStarted = true;
        fetchRemoteConfig([this](bool) {
            if (m_isDownloading)
                processNextPending();
        });
        return;
    }
    const int index = nextPendingIndex();
    if (index >= 0) {
        m_activeIndex = index;
        startItem(index);
        return;
    }
    endRun();
}

void ModelSetupManager::startItem(int index)
{
    // An item with a release repository has its address looked up first; the others use their
    // stored one.
    if (!m_items[index].releaseRepo.isEmpty())
        fetchGitHubAssetUrl(index);
    else
        downloadUrl(index, QUrl(m_items[index].url));
}

void ModelSetupManager::endRun()
{
    // Copied because the member is cleared before the signals go out, while the branches below
    // still need to know which kind of run ended.
    const QString group = m_runGroup;
    m_runGroup.clear();
    // An item that stopped being required while the run went on (the call voice model
    // once the speaker model is in) was not fetched: a run of its own follows, so it
    // is not counted as this run's.
    if (group.isEmpty())
        m_runItemIds.removeIf([this](const QString &id) {
            const DownloadItem *entry = item(id);
            return entry && entry->status == Pending && !isRequired(*entry);
        });
    setRetryWaitReason({});
    // Must come before the follow-up steps: autoStartDownloads and startQueuedVariant both return
    // while a run is marked active.
    m_isDownloading = false;
    emit isDownloadingChanged();
    emit allCompleteChanged();
    if (!group.isEmpty()) {
        if (groupReady(group)) {
            log(Logger::INFO, QStringLiteral("ModelSetupManager: optional group '%1' ready").arg(group));
            migrateDiarizationEmbedding();
            emit optionalGroupReady(group);
        }
        if (m_networkAllowed && setupRequired()) {
            // The group run may have stood in the way of the setup run, so the automatic start is
            // re-armed for what is still required.
            m_autoStarted = false;
            autoStartDownloads();
        }
    } else {
        if (allRequiredDone()) {
            log(Logger::INFO, QStringLiteral("ModelSetupManager: all downloads complete, paths resolved"));
            emit pathsResolved();
        } else if (!m_cancelled) {
            scheduleRunRetry();
        }
        migrateDiarizationEmbedding();
    }
    // Comes last: if a setup run was started above, this returns at once and the queue waits for
    // that run's end.
    startQueuedVariant();
}

void ModelSetupManager::retryOrFail(int index, const QString &reason, const TranslatableText &message,
                                    QNetworkReply::NetworkError networkError)
{
    DownloadItem &item = m_items[index];
    const int limit = int(m_timings.itemRetryMs.size());
    // The number of pauses is the number of retries. With two pauses, the first and second
    // failures lead to a new attempt and the third marks the item as failed.
    if (item.retries >= limit) {
        TranslatableText text = message;
        if (reason == QLatin1String("network") || reason == QLatin1String("stall")) {
            // The bytes fetched so far stay for the next run to resume from; only a
            // part no server will resume is of no use to it.
            const bool kept = partResumable(item);
            if (!kept)
                ModelSetupDetail::removePart(item.path + QStringLiteral(".part"));
            // Attempts that each brought bytes but never got further: the server
            // breaks off. Attempts that brought none: the network is down.
            if (item.lastAttemptCut && item.bestBytes > 0)
                text = said(QT_TR_NOOP("The download keeps breaking off."));
            else if (kept)
                text = said(QT_TR_NOOP("%1. What was downloaded so far is kept, and the next try continues from there."),
                            {TranslatableText::withoutFinalStop(message)});
        }
        markItemFailed(index, reason, text, networkError);
        // One failed item does not end the run: it is no longer open, so the next one gets its
        // turn.
        processNextPending();
        return;
    }
    // Read before the count goes up, so the first failure uses entry 0.
    const int pause = m_timings.itemRetryMs.value(item.retries);
    ++item.retries;
    log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] %2 — retry %3/%4 in %5 s")
                             .arg(item.id, message.toString())
                             .arg(item.retries)
                             .arg(limit)
                             .arg(pause / 1000));
    item.status = Pending;
    emit itemsChanged();
    // Asked for again during the pause; the next attempt does not wait for the answer.
    fetchRemoteConfig([](bool) {});
    // m_activeIndex stays on this item, so cancelVariant still reaches it during the pause.
    m_retryIndex = index;
    m_retryTimer.start(pause);
    m_retryWaitNetworkError = networkError;
    setRetryWaitReason(message);
}

void ModelSetupManager::setRetryWaitReason(const TranslatableText &reason)
{
    // An empty reason means that no item is waiting; unchanged values emit nothing.
    if (reason == m_retryWaitReason)
        return;
    m_retryWaitReason = reason;
    emit retryWaitChanged();
}

void ModelSetupManager::onRetryTimer()
{
    const int index = m_retryIndex;
    // Cleared before the attempt starts, so that retryDownload no longer takes the item for a
    // waiting one.
    m_retryIndex = -1;
    setRetryWaitReason({});
    if (m_cancelled || !m_isDownloading || index < 0 || index >= m_items.size())
        return;
    m_activeIndex = index;
    startItem(index);
}

void ModelSetupManager::markItemFailed(int index, const QString &reason, const TranslatableText &message,
                                       QNetworkReply::NetworkError networkError)
{
    // Only records the failure; moving on to the next item is left to the caller.
    DownloadItem &item = m_items[index];
    item.status = Failed;
    item.error = message;
    item.networkError = networkError;
    item.failureReason = reason;
    log(Logger::CRITICAL, QStringLiteral("ModelSetupManager: [%1] failed: %2").arg(item.id, message.toString()));
    emit itemsChanged();
    emit totalProgressChanged();
}

void ModelSetupManager::markItemDone(int index)
{
    // Taken before the status changes, to notice below whether this item was the last one setup
    // needed.
    const bool wasRequired = setupRequired();
    DownloadItem &item = m_items[index];
    item.status = Done;
    item.failureStands = false;
    // At least 1, so a finished item with unknown size does not stand at zero bytes: 0 expected
    // gives 1, 500 expected gives 500.
    item.bytesReceived = item.bytesExpected >= 1 ? item.bytesExpected : 1;
    log(Logger::INFO, QStringLiteral("ModelSetupManager: [%1] ready at %2").arg(item.id, Logger::pathTag(item.path)));
    if (item.role == QLatin1String("whisper") && item.id == selectedIdForRole(item.role)
        && !m_whisperReadyAt.isValid())
        m_whisperReadyAt = QDateTime::currentDateTimeUtc();
    emit itemsChanged();
    emit totalProgressChanged();
    // The main screen's banner follows setupRequired.
    if (setupRequired() != wasRequired)
        emit setupStateChanged();
    emit itemReady(item.id, item.role, item.group);
}

void ModelSetupManager::scheduleRunRetry()
{
    // Counts 0 to 3 pass, so at most four restarts follow one another, or fewer if the list of
    // pauses is shorter.
    if (!m_networkAllowed || m_runRetries > 3 || m_runRetries >= m_timings.runRetryMs.size())
        return;
    bool transient = false;
    // One transient failure is enough; the new run then also takes up other failed items whose
    // failure would not recur.
    for (const DownloadItem &item : m_items) {
        if (isRequired(item) && item.status == Failed && transientReason(item.failureReason))
            transient = true;
    }
    if (!transient)
        return;
    const int pause = m_timings.runRetryMs.value(m_runRetries);
    ++m_runRetries;
    log(Logger::INFO, QStringLiteral("ModelSetupManager: some downloads failed; trying again in %1 s (%2/%3)")
                          .arg(pause / 1000)
                          .arg(m_runRetries)
                          .arg(4));
    m_runRetryTimer.start(pause);
}

void ModelSetupManager::onRunRetryTimer()
{
    // Things may have changed during the pause: the network may be disallowed, or another run may
    // be active or have finished the work.
    if (!m_networkAllowed || m_isDownloading || allRequiredDone())
        return;
    log(Logger::INFO, QStringLiteral("ModelSetupManager: starting the failed downloads again"));
    m_startingAutomatically = true;
    startDownloads(m_hubToken);
    m_startingAutomatically = false;
}

void ModelSetupManager::onNetworkOnline()
{
    if (m_retryTimer.isActive()) {
        log(Logger::INFO, QStringLiteral("ModelSetupManager: network is back — retrying now"));
        // An item is waiting between attempts, so the run is still alive and only its pause is cut
        // short.
        m_retryTimer.start(m_timings.networkBackMs);
        return;
    }
    if (!m_isDownloading && m_waitingForNetwork && !m_cancelled && m_networkAllowed && setupRequired()) {
        log(Logger::INFO, QStringLiteral("ModelSetupManager: network is back — resuming the failed downloads"));
        // Started without the automatic flag, so the run retries count from zero again and old
        // failures are cleared.
        startDownloads(m_hubToken);
    }
}

void ModelSetupManager::cancelDownloads()
{
    // Noted first, because an outstanding request has to be stopped even when no run is marked
    // active.
    const bool requestOutstanding = m_transfer && m_transfer->reply;
    if (!m_isDownloading && !requestOutstanding)
        return;
    m_cancelled = true;
    m_stallTimer.stop();
    m_retryTimer.stop();
    m_retryIndex = -1;
    setRetryWaitReason({});
    // Cancelling also drops the models waiting in the queue; otherwise they could start after a
    // later run.
    m_variantQueue.clear();
    if (requestOutstanding) {
        // The bytes that came so far stay in the partial file for the next run.
        m_transfer->reply->stop();
    }
    if (m_activeIndex >= 0 && m_activeIndex < m_items.size()) {
        DownloadItem &item = m_items[m_activeIndex];
        if (item.status == Downloading || item.status == Extracting) {
            item.status = Pending;
            const QFileInfo part(item.path + QStringLiteral(".part"));
            // Shows the progress the next run can build on: a part of 300 bytes gives 300, while
            // an item from a release goes back to 0.
            item.bytesReceived = item.releaseRepo.isEmpty() && part.exists() ? part.size() : 0;
        }
        item.retries = 0;
        item.bestBytes = 0;
    }
    // The run is closed here and not through endRun, so neither a run retry nor a queued model
    // follows.
    m_isDownloading = false;
    m_activeIndex = -1;
    m_runGroup.clear();
    emit isDownloadingChanged();
    emit itemsChanged();
    emit totalProgressChanged();
    log(Logger::INFO, QStringLiteral("ModelSetupManager: downloads canceled by user"));
}
