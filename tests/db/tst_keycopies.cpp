// No copy of the library's key is left in the process's memory where nothing holds it:
// not the passphrase, not the raw key SQLCipher is given (its 64 hex digits as bytes or
// as text, or its 32 bytes). The program's use of the key in small: an encrypted library
// made at its first open (as when the user turns encryption on), its search index made
// anew on the repair's connections, a search scanned on the scanner's, and the library
// closed, every writable private mapping of the process read through /proc/self/mem after
// each. The test holds the keys it looks for only masked. And the program writes no core
// file, which would hold the keys still in use.
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "DbTestUtil.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchIndexRepair.h"
#include "Storage/SearchQuery.h"
#include "Storage/SearchScanner.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "Utils/CrashReporter.h"

namespace {

// Bytes kept XOR-masked, so the test's own copy never matches what it looks for; a byte
// is unmasked only in a register, as it is compared.
class Masked
{
public:
    size_t size() const { return m_masked.size(); }
    unsigned char at(size_t i) const { return m_masked[i] ^ m_mask[i]; }
    void append(unsigned char byte)
    {
        const auto mask = static_cast<unsigned char>(QRandomGenerator::global()->bounded(1, 256));
        m_mask.push_back(mask);
        m_masked.push_back(byte ^ mask);
    }
    // Each byte followed by a zero: the text as a QString holds it.
    Masked utf16() const
    {
        Masked wide;
        for (size_t i = 0; i < size(); ++i) {
            wide.append(at(i));
            wide.append(0);
        }
        return wide;
    }
    Masked hex() const
    {
        static constexpr char kDigits[] = "0123456789abcdef";
        Masked text;
        for (size_t i = 0; i < size(); ++i) {
            text.append(static_cast<unsigned char>(kDigits[at(i) >> 4]));
            text.append(static_cast<unsigned char>(kDigits[at(i) & 0xf]));
        }
        return text;
    }

private:
    std::vector<unsigned char> m_masked;
    std::vector<unsigned char> m_mask;
};

// Times the needle occurs in [data, data + size).
int occurrences(const unsigned char *data, size_t size, const Masked &needle)
{
    int found = 0;
    if (size < needle.size())
        return 0;
    for (size_t at = 0; at + needle.size() <= size; ++at) {
        size_t i = 0;
        while (i < needle.size() && data[at + i] == needle.at(i))
            ++i;
        found += i == needle.size() ? 1 : 0;
    }
    return found;
}

// The writable private mappings of the process (its heaps, thread stacks, libraries'
// data), each read through /proc/self/mem into a buffer of the test's own that is
// left out, and how often each needle occurs in them.
QList<int> countInMemory(const QList<Masked> &needles)
{
    QList<int> counts(needles.size(), 0);
    constexpr size_t kChunk = 1 << 20;
    constexpr size_t kOverlap = 256;
    void *buffer = ::mmap(nullptr, kChunk + kOverlap, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (buffer == MAP_FAILED)
        return {};
    const auto bufferStart = reinterpret_cast<quintptr>(buffer);
    const auto *bytes = static_cast<unsigned char *>(buffer);
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (mem < 0 || !maps.open(QIODevice::ReadOnly)) {
        ::munmap(buffer, kChunk + kOverlap);
        return {};
    }
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields[1].size() < 4 || fields[1][0] != 'r' || fields[1][1] != 'w'
            || fields[1][3] != 'p' || (fields.size() > 5 && fields[5].startsWith("[v")))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        const quintptr start = range.value(0).toULongLong(nullptr, 16);
        const quintptr end = range.value(1).toULongLong(nullptr, 16);
        if (start == bufferStart || end <= start)
            continue;
        // Chunks overlapping by the longest needle, each match counted once by where it starts.
        for (quintptr at = start; at < end; at += kChunk) {
            const size_t length = size_t(std::min<quintptr>(end - at, kChunk + kOverlap));
            const ssize_t read = ::pread(mem, buffer, length, off_t(at));
            if (read <= 0)
                break;
            for (qsizetype n = 0; n < needles.size(); ++n) {
                const size_t span = std::min<size_t>(size_t(read), kChunk + needles[n].size() - 1);
                counts[n] += occurrences(bytes, span, needles[n]);
            }
        }
    }
    ::close(mem);
    OPENSSL_cleanse(buffer, kChunk + kOverlap);
    ::munmap(buffer, kChunk + kOverlap);
    return counts;
}

// Clears the text where the caller is its last holder.
void wipe(QString &text)
{
    if (text.isDetached())
        OPENSSL_cleanse(text.data(), size_t(text.size()) * sizeof(QChar));
    text = QString();
}

} // namespace

class TestKeyCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Logger::useFile(m_dir.filePath(QStringLiteral("test.log")));
        registerQSQLCipherDriver();
    }

    void noCopyAfterRepairScanAndClose();
    void programWritesNoCoreFile();

private:
    QTemporaryDir m_dir;
};

void TestKeyCopies::noCopyAfterRepairScanAndClose()
{
    // A passphrase as the keyring holds one: 64 hex digits of 32 random bytes.
    Masked secret;
    for (int i = 0; i < 32; ++i)
        secret.append(static_cast<unsigned char>(QRandomGenerator::system()->bounded(256)));
    const Masked passphraseText = secret.hex();
    QString passphrase(qsizetype(passphraseText.size()), Qt::Uninitialized);
    for (size_t i = 0; i < passphraseText.size(); ++i)
        passphrase[qsizetype(i)] = QLatin1Char(char(passphraseText.at(i)));

    const QString path = m_dir.filePath(QStringLiteral("library/.tolvan.sqlite3"));
    QList<Masked> needles;
    const QStringList names = {"passphrase", "passphrase as text", "raw key's hex digits", "raw key's hex as text",
                               "raw key's bytes"};
    // Each stage's findings beside what may be there, every stage looked at.
    QStringList wrong;
    auto look = [&](const QString &stage, const QList<int> &expected) {
        const QList<int> found = countInMemory(needles);
        if (found == expected)
            return;
        QStringList counts;
        for (qsizetype i = 0; i < names.size(); ++i)
            counts << QStringLiteral("%1 %2 (%3)").arg(names[i]).arg(found.value(i, -1)).arg(expected.value(i));
        wrong << stage + QStringLiteral(": ") + counts.join(QStringLiteral(", "));
    };
    {
        DatabaseManager database;
        QVERIFY(database.init(path, passphrase));
        QVERIFY(!DbTestUtil::isPlainFile(path));
        const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO recordings (title, file_path, transcription) VALUES (?, ?, ?)")));
        for (int i = 0; i < 40; ++i) {
            insert.addBindValue(QStringLiteral("Standup %1").arg(i));
            insert.addBindValue(QStringLiteral("/r/%1.flac").arg(i));
            insert.addBindValue(QStringLiteral("the quarterly budget review, item %1").arg(i));
            QVERIFY(insert.exec());
        }

        // The raw key SQLCipher derives from the passphrase and the file's salt.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray salt = file.read(16);
        std::array<char, 64> pass{};
        for (size_t i = 0; i < pass.size(); ++i)
            pass[i] = char(passphraseText.at(i));
        std::array<unsigned char, 32> raw{};
        QVERIFY(PKCS5_PBKDF2_HMAC(pass.data(), int(pass.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                                  int(salt.size()), 256000, EVP_sha512(), int(raw.size()), raw.data()));
        Masked rawKey;
        for (unsigned char byte : raw)
            rawKey.append(byte);
        OPENSSL_cleanse(pass.data(), pass.size());
        OPENSSL_cleanse(raw.data(), raw.size());
        needles = {passphraseText, passphraseText.utf16(), rawKey.hex(), rawKey.hex().utf16(), rawKey};

        // The search works: the test's own passphrase is found, as text, once.
        look(QStringLiteral("open"), {0, 1, 0, 0, 0});

        // The index made anew on the repair's connections, which open with the raw key.
        DatabaseManager::markSearchIndexDamaged(db, QStringLiteral("made anew by the test"));
        DatabaseManager::s_ftsRepairDue = true;
        {
            SearchIndexRepair repair(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
            repair.check(path, passphrase);
            QVERIFY(QTest::qWaitFor([&] { return !repair.busy(); }, 120000));
            QVERIFY(DatabaseManager::s_ftsAvailable);
        }
        look(QStringLiteral("after the repair"), {0, 1, 0, 0, 0});

        // A search scanned on the scanner's own connection, opened with the raw key too.
        {
            SearchScanner scanner(SearchScanner::Tells::SoFar);
            QSignalSpy scanned(&scanner, &SearchScanner::scanned);
            scanner.setLibrary(path, passphrase);
            SearchScan::Query query;
            query.terms = SearchQuery::terms(QStringLiteral("budget"));
            scanner.scan(query);
            QVERIFY(scanned.wait(120000));
            QCOMPARE(scanned.constFirst().at(1).value<QList<int>>().size(), 40);
            // The scanner keeps the key for its next scan: that one buffer only.
            look(QStringLiteral("after a search scan"), {0, 1, 1, 0, 0});
        }
        look(QStringLiteral("once the scanner is gone"), {0, 1, 0, 0, 0});
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
    // Closed, the program holds the passphrase no more: the test's text is its last holder.
    QVERIFY(passphrase.isDetached());
    wipe(passphrase);
    look(QStringLiteral("after the close"), {0, 0, 0, 0, 0});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// A core file would hold the key (the raw key and SQLCipher's own copies live while the
// library is open). The program started from a shell that allows core files lowers its
// own limit to zero, and killed by a crash signal it writes none; its crash record is
// written as before.
void TestKeyCopies::programWritesNoCoreFile()
{
    rlimit allowed{};
    QCOMPARE(::getrlimit(RLIMIT_CORE, &allowed), 0);
    allowed.rlim_cur = allowed.rlim_max;
    QCOMPARE(::setrlimit(RLIMIT_CORE, &allowed), 0);
    if (allowed.rlim_max == 0)
        QSKIP("core files are not allowed here at all");

    TestSupport::TempHome home;
    TestSupport::setAppNames();
    QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel/Tolvan.ini")),
                                   "[%General]\nOnboardingCompleted=true\nOfflineMode=true\n"));
    QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")),
                                   "[models]\nhub_base=http://127.0.0.1:9\n"));
    TestSupport::RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
    program.setPlatform(QStringLiteral("offscreen"));
    QVERIFY(program.start());
    QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame at"), 120000));
    const qint64 pid = program.processId();
    QVERIFY(pid > 0);

    QByteArray coreLimit;
    for (const QByteArray &line : TestSupport::readFile(QStringLiteral("/proc/%1/limits").arg(pid)).split('\n')) {
        if (line.startsWith("Max core file size"))
            coreLimit = line.mid(int(qstrlen("Max core file size"))).simplified().split(' ').value(0);
    }
    QCOMPARE(coreLimit, QByteArray("0"));

    // Where the kernel would write a core file named by a plain pattern.
    const QString folder = QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid));
    const QByteArray pattern = TestSupport::readFile(QStringLiteral("/proc/sys/kernel/core_pattern")).trimmed();
    const QStringList before = QDir(folder).entryList({QStringLiteral("core*")}, QDir::Files);
    QCOMPARE(::kill(pid_t(pid), SIGSEGV), 0);
    QCOMPARE(program.waitForExit(120000), -101);
    QVERIFY(QTest::qWaitFor([&] { return !CrashReporter::crashFiles().isEmpty(); }, 10000));
    if (!pattern.startsWith('|') && !pattern.contains('/'))
        QCOMPARE(QDir(folder).entryList({QStringLiteral("core*")}, QDir::Files), before);
}

QTEST_GUILESS_MAIN(TestKeyCopies)
#include "tst_keycopies.moc"
