/*
 * Keeps facts about this installation in the native settings: the day it was first seen, its
 * launches, its activation and a random id. initialise writes the first-seen day and the count
 * that the readers return later, while markActivated and deviceId write their own key when it is
 * missing. The functions share no state but the stored values.
 */
#include "Utils/InstallIdentity.h"

#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"

#include <QDate>
#include <QDateTime>
#include <QSettings>
#include <QUuid>

#include <limits>

namespace {

const QString kFirstSeenAt = QStringLiteral("device/first_seen_at");
const QString kFirstSeenEstimated = QStringLiteral("device/first_seen_estimated");
const QString kLaunchCount = QStringLiteral("device/launch_count");
const QString kActivatedAt = QStringLiteral("device/activated_at");
const QString kDeviceId = QStringLiteral("device/id");

} // namespace

namespace InstallIdentity {

void initialise(bool estimated)
{
    int count = 0;
    {
        // This store is closed before the log line below, which reads the first-seen values
        // through stores of its own.
        NativeSettings store;
        if (!store.contains(kFirstSeenAt)) {
            store.setValue(kFirstSeenAt, QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate));
            store.setValue(kFirstSeenEstimated, estimated);
        }
        bool ok = false;
        count = store.value(kLaunchCount).toInt(&ok);
        // A missing, unreadable or negative count starts again at 0, so this launch becomes number
        // 1.
        if (!ok || count < 0)
            count = 0;
        // The count stops at the largest number rather than wrapping to a negative one.
        if (count < std::numeric_limits<int>::max())
            ++count;
        store.setValue(kLaunchCount, count);
        store.sync();
    }
    Logger::instance()->log(Logger::INFO,
                            QStringLiteral("InstallIdentity: launch #%1, first seen %2%3")
                                .arg(count)
                                .arg(firstSeenDate(), firstSeenEstimated() ? QStringLiteral(" (estimated)") : QString()),
                            QStringLiteral(__FILE__));
}

QString firstSeenDate()
{
    return NativeSettings().value(kFirstSeenAt).toString();
}

bool firstSeenEstimated()
{
    return NativeSettings().value(kFirstSeenEstimated, false).toBool();
}

int daysSinceInstall()
{
    const QDate first = QDate::fromString(firstSeenDate(), Qt::ISODate);
    if (!first.isValid())
        return -1;
    // A clock set back before the first-seen day would give a negative span: first seen on the
    // 10th, today the 8th, makes -2, raised to 0.
    return int(qMax<qint64>(0, first.daysTo(QDateTime::currentDateTimeUtc().date())));
}

int launchCount()
{
    bool ok = false;
    const int count = NativeSettings().value(kLaunchCount).toInt(&ok);
    return ok && count > 0 ? count : 0;
}

bool markActivated()
{
    NativeSettings store;
    if (store.contains(kActivatedAt))
        return false;
    store.setValue(kActivatedAt, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    store.sync();
    // A failed write gives false, although no earlier activation was found.
    return store.status() == QSettings::NoError;
}

QString deviceId()
{
    NativeSettings store;
    QString id = store.value(kDeviceId).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        store.setValue(kDeviceId, id);
        store.sync();
    }
    return id;
}

} // namespace InstallIdentity
