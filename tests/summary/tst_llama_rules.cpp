/*
 * Checks the arithmetic that sizes a language model's context and the assembler that turns byte
 * pieces into text, without loading a model. Qt Test calls each function once per row of its
 * matching _data function, with QFETCH reading the columns by name. The sizing tests go from a
 * wanted token count or memory amount to a context length or byte budget, mostly at the edges of a
 * step. The UTF-8 tests push pieces in order and then flush, since an unfinished character may be
 * held back until then.
 */
#include "Processing/TokenBudget.h"
#include "Processing/Utf8Assembler.h"

#include <QTest>

#include <climits>

using namespace TokenBudget;

namespace {
// The 64-bit type keeps products such as 64 * kGiB from overflowing int and matches the quint64
// columns, because a row value must have exactly its column's type.
constexpr quint64 kGiB = quint64(1) << 30;

// Feeds the pieces one by one; returns everything emitted, the flush included,
// and fails when any push emitted a replacement character.
QString assemble(const QList<QByteArray> &pieces, bool *replacedEarly = nullptr)
{
    Utf8Assembler a;
    QString out;
    bool replaced = false;
    for (const QByteArray &p : pieces) {
        const QString text = a.push(p);
        replaced = replaced || text.contains(QChar::ReplacementCharacter);
        out += text;
    }
    // The flag covers the pushes only; a replacement made by the flush shows up just in the
    // returned text.
    if (replacedEarly)
        *replacedEarly = replaced;
    return out + a.flush();
}
} // namespace

class TestLlamaRules : public QObject
{
    Q_OBJECT

private slots:
    // Needs round up to a multiple of 4096, with 4096 as the minimum: 4096 stays, 4097 becomes
    // 8192.
    void roundUpContext_data()
    {
        QTest::addColumn<qint64>("need");
        QTest::addColumn<int>("context");
        QTest::newRow("negative") << qint64(-5) << 4096;
        QTest::newRow("zero") << qint64(0) << 4096;
        QTest::newRow("4096") << qint64(4096) << 4096;
        QTest::newRow("4097") << qint64(4097) << 8192;
        QTest::newRow("8192") << qint64(8192) << 8192;
        QTest::newRow("8193") << qint64(8193) << 12288;
        // No 32-bit wrap into a small context near the top of the range.
        QTest::newRow("INT_MAX") << qint64(INT_MAX) << 0x7ffff000;
        // 0x7ffff000 is 2147479552, the largest multiple of 4096 an int can hold. The parentheses
        // make the inner << a shift; without them 40 would be streamed as a second column.
        QTest::newRow("beyond int") << (qint64(1) << 40) << 0x7ffff000;
    }
    void roundUpContext()
    {
        QFETCH(qint64, need);
        QFETCH(int, context);
        // The namespace must be spelled out, since inside the class the plain name finds this slot
        // instead.
        QCOMPARE(TokenBudget::roundUpContext(need), context);
    }

    // A tier starts at exactly its size, so one byte less gets the tier below. Unknown memory (0)
    // gets the lowest ceiling, and from 32 GiB on it no longer grows.
    void contextCeilingForRam_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<int>("ceiling");
        QTest::newRow("unknown") << quint64(0) << 16384;
        QTest::newRow("8 GiB - 1") << 8 * kGiB - 1 << 16384;
        QTest::newRow("8 GiB") << 8 * kGiB << 32768;
        QTest::newRow("16 GiB - 1") << 16 * kGiB - 1 << 32768;
        QTest::newRow("16 GiB") << 16 * kGiB << 65536;
        QTest::newRow("32 GiB") << 32 * kGiB << 131072;
        QTest::newRow("64 GiB") << 64 * kGiB << 131072;
    }
    void contextCeilingForRam()
    {
        QFETCH(quint64, bytes);
        QFETCH(int, ceiling);
        QCOMPARE(TokenBudget::contextCeilingForRam(bytes), ceiling);
    }

    void kvSizing_data()
    {
        QTest::addColumn<int>("layers");
        QTest::addColumn<int>("heads");
        QTest::addColumn<int>("kvHeads");
        QTest::addColumn<int>("embd");
        QTest::addColumn<quint64>("budget");
        QTest::addColumn<quint64>("perToken");
        QTest::addColumn<int>("fit");
        // Per token: 2048 / 16 = 128 per head, times 8 KV heads, 28 layers and 4 bytes gives
        // 114688. A budget of 2000 times that fits 2000 tokens.
        QTest::newRow("28x16/8x2048") << 28 << 16 << 8 << 2048 << quint64(114688) * 2000 << quint64(114688) << 2000;
        QTest::newRow("budget below one token") << 28 << 16 << 8 << 2048 << quint64(114687) << quint64(114688) << 0;
        // Zero heads would be a division by zero; an unusable geometry yields 0 bytes per token,
        // and then a fit of 0 despite the large budget.
        QTest::newRow("no heads") << 28 << 0 << 8 << 2048 << 100 * kGiB << quint64(0) << 0;
        QTest::newRow("negative layers") << -1 << 16 << 8 << 2048 << 100 * kGiB << quint64(0) << 0;
        QTest::newRow("capped at INT_MAX") << 1 << 1 << 1 << 1 << (quint64(1) << 62) << quint64(4) << INT_MAX;
        // The head width divides in unsigned 32 bits before the 64-bit product.
        QTest::newRow("uneven head width") << 2 << 3 << 1 << 100 << quint64(264) * 10 << quint64(264) << 10;
    }
    void kvSizing()
    {
        QFETCH(int, layers);
        QFETCH(int, heads);
        QFETCH(int, kvHeads);
        QFETCH(int, embd);
        QFETCH(quint64, budget);
        QFETCH(quint64, perToken);
        QFETCH(int, fit);
        const ModelGeometry g{layers, heads, kvHeads, embd};
        QCOMPARE(kvBytesPerToken(g), perToken);
        QCOMPARE(contextForKvBudget(g, budget), fit);
    }

    void kvBudget_data()
    {
        QTest::addColumn<quint64>("gpuFree");
        QTest::addColumn<quint64>("physical");
        QTest::addColumn<quint64>("model");
        QTest::addColumn<quint64>("budget");
        // With GPU memory free the budget is 85 % of it, 10737418240 * 0.85 = 9126805504; neither
        // the model's size nor the physical memory enters.
        QTest::newRow("GPU 10 GiB free, any model") << 10 * kGiB << 16 * kGiB << 40 * kGiB << quint64(9126805504);
        // Without a GPU it is 70 % of physical memory, rounded down, less the model.
        QTest::newRow("CPU 16 GiB, 1.5 GiB model") << quint64(0) << 16 * kGiB << 3 * kGiB / 2
                                                   << quint64(12025908428) - 3 * kGiB / 2;
        // The subtraction is unsigned, so a model above the 70 % must give 0 rather than wrap to a
        // huge budget.
        QTest::newRow("CPU model larger than 70 %") << quint64(0) << kGiB << 2 * kGiB << quint64(0);
        QTest::newRow("CPU memory unknown") << quint64(0) << quint64(0) << quint64(0) << quint64(0);
    }
    void kvBudget()
    {
        QFETCH(quint64, gpuFree);
        QFETCH(quint64, physical);
        QFETCH(quint64, model);
        QFETCH(quint64, budget);
        QCOMPARE(TokenBudget::kvBudget(gpuFree, physical, model), budget);
    }

    // Every split of text holding 2-, 3- and 4-byte characters comes out whole,
    // with nothing replaced and nothing left behind.
    void utf8EverySplit()
    {
        const QString text = QStringLiteral("aé€😀b中ß🎉");
        const QByteArray bytes = text.toUtf8();
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            // Starting at cut also covers empty pieces: equal cuts leave the middle one empty.
            for (qsizetype cut2 = cut; cut2 <= bytes.size(); ++cut2) {
                bool replaced = false;
                const QString out = assemble({bytes.left(cut), bytes.mid(cut, cut2 - cut), bytes.mid(cut2)}, &replaced);
                QVERIFY2(out == text && !replaced, qPrintable(QStringLiteral("cuts %1, %2").arg(cut).arg(cut2)));
            }
        }
        // Byte by byte: each character goes out with its last byte, not later.
        Utf8Assembler a;
        QString out;
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            out += a.push(bytes.constData() + k, 1);
            qsizetype whole = k + 1;
            // Steps back to the last character boundary, as 10xxxxxx marks a continuation byte.
            // After the first byte of "é", whole drops from 2 to 1 and only "a" is expected. The
            // size check keeps the last round from reading past the end.
            while (whole < bytes.size() && (static_cast<unsigned char>(bytes[whole]) & 0xC0) == 0x80)
                --whole;
            QCOMPARE(out, QString::fromUtf8(bytes.left(whole)));
        }
        QVERIFY(!a.hasPending());
    }

    void utf8Invalid_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("emitted"); // per push, then the flush
        const QString r(QChar::ReplacementCharacter);
        QTest::newRow("stray continuation byte")
            << QList<QByteArray>{"a", "\x80", "b", "é"} << QStringList{"a", r, "b", "é", ""};
        // The literal is split because "\x80b" would be read as one longer hex escape.
        QTest::newRow("stray byte inside a piece")
            << QList<QByteArray>{"a\x80" "b"} << QStringList{"a" + r + "b", ""};
        QTest::newRow("byte that never starts a sequence")
            << QList<QByteArray>{"\xF5", "ok"} << QStringList{r, "ok", ""};
        // After E0 a second byte of 80 can never become valid, so nothing is held back, unlike E2
        // 82 below, which a third byte could complete.
        QTest::newRow("overlong lead and its follower go out at once")
            << QList<QByteArray>{"x\xE0\x80"} << QStringList{QString::fromUtf8("x\xE0\x80"), ""};
        QTest::newRow("cut tail flushed at the end")
            << QList<QByteArray>{"ab\xE2\x82"} << QStringList{"ab", QString::fromUtf8("\xE2\x82")};
        QTest::newRow("literal replacement character")
            << QList<QByteArray>{"\xEF\xBF\xBD", "z"} << QStringList{r, "z", ""};
        QTest::newRow("an interrupted sequence does not swallow what follows")
            << QList<QByteArray>{"\xE2\x82", "q"} << QStringList{"", QString::fromUtf8("\xE2\x82q"), ""};
    }
    void utf8Invalid()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, emitted);
        Utf8Assembler a;
        QStringList got;
        for (const QByteArray &p : pieces)
            got << a.push(p);
        got << a.flush();
        // Comparing whole lists also pins when text comes out, not just what it says.
        QCOMPARE(got, emitted);
    }
};

QTEST_GUILESS_MAIN(TestLlamaRules)
#include "tst_llama_rules.moc"
