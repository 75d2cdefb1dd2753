/*
 * Hands out the database passphrase by turning asynchronous keychain jobs into blocking calls.
 * Both public functions go through readKey and differ only in whether a missing entry may be
 * filled; readKey starts a read job and, if allowed, a second job that stores a fresh passphrase.
 * A caller receives text only after the keychain has delivered it or confirmed storing it.
 */
#include "Storage/DbKeyProvider.h"

#include <QEventLoop>
#include <QRandomGenerator>

#include <array>

#include <qt6keychain/keychain.h>

#include "Storage/KeyMemory.h"
#include "Utils/Logger.h"

namespace {

const QString kService = QStringLiteral("Tolvan");
const QString kKey = QStringLiteral("db_key");

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

struct JobOutcome
{
    // Starts as a failure, so an outcome the finished handler never filled in cannot pass for
    // success.
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
};

// Runs a keychain job to its end; the outcome is taken before the job deletes itself.
template<typename Job>
JobOutcome runJob(Job *job)
{
    JobOutcome outcome;
    job->setAutoDelete(true);
    // Without a secure store the job fails instead of keeping the key in plain text.
    job->setInsecureFallback(false);
    job->setKey(kKey);
    QEventLoop loop;
    // Connected before start(), so the end of the job cannot be missed and leave the loop running
    // forever.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *finished) {
        outcome.error = finished->error();
        outcome.errorString = finished->errorString();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished)) {
            const QByteArray data = read->binaryData();
            outcome.text = QString::fromUtf8(data);
            // The job's own copy, shared with data and freed with the job, which reads it
            // no more: cleared in place.
            KeyMemory::wipe(const_cast<char *>(data.constData()), size_t(data.size()));
        }
        loop.quit();
    });
    job->start();
    loop.exec();
    return outcome;
}

// 32 bytes from the system's cryptographic generator, as 64 lower-case hex digits,
// written straight into the text.
QString newPassphrase()
{
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    // 8 words of 4 bytes give 32 bytes, hence 64 characters.
    QString passphrase(qsizetype(2 * sizeof(words)), Qt::Uninitialized);
    KeyMemory::writeHex(reinterpret_cast<const unsigned char *>(words.data()), sizeof(words), passphrase.data());
    KeyMemory::wipe(words.data(), sizeof(words));
    return passphrase;
}

QString readKey(bool mayCreate)
{
    const JobOutcome read = runJob(new QKeychain::ReadPasswordJob(kService));

    // Only a definite "not found" leads to a new key. Any other error, such as refused access, may
    // hide an existing entry that a write would replace.
    if (read.error == QKeychain::EntryNotFound && mayCreate) {
        logLine(Logger::INFO, QStringLiteral("DbKeyProvider: no db_key found — generating new 256-bit key"));
        const QString passphrase = newPassphrase();
        auto *write = new QKeychain::WritePasswordJob(kService);
        write->setTextData(passphrase);
        const JobOutcome written = runJob(write);
        // A key that was not stored must not be used: data encrypted with it could not be opened
        // after a restart.
        if (written.error != QKeychain::NoError) {
            logLine(Logger::CRITICAL,
                    QStringLiteral("DbKeyProvider: keychain write error: %1").arg(written.errorString));
            return QString();
        }
        logLine(Logger::INFO, QStringLiteral("DbKeyProvider: new db_key stored in keychain"));
        return passphrase;
    }

    // An entry that reads without error but holds no text also counts as a failure.
    if (read.error != QKeychain::NoError || read.text.isEmpty()) {
        logLine(Logger::CRITICAL, QStringLiteral("DbKeyProvider: keychain read error: %1")
                                      .arg(read.error == QKeychain::NoError ? QStringLiteral("the entry is empty")
                                                                            : read.errorString));
        return QString();
    }
    logLine(Logger::INFO, QStringLiteral("DbKeyProvider: db_key retrieved from keychain"));
    return read.text;
}

} // namespace

QString retrieveOrCreateDbKey()
{
    return readKey(true);
}

QString retrieveDbKey()
{
    return readKey(false);
}
