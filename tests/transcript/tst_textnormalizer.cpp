// The text normaliser: its steps as tables, and normalising files, with a
// missing input, an output that cannot be written and a full disk.

#include <QtTest>

#include "Processing/TextNormalizer.h"
#include "TestSupport.h"

// Pins the text clean-up exactly, from single rules to whole files. steps() calls one step by its
// name through Qt's meta-object system, normalize() runs the complete chain, and the file tests go
// through normalizeFile() and watch its two signals, of which the right one must come once. All
// rows share one normaliser, so no result may depend on an earlier call. A failed run must leave
// the input and an existing output as they were. The full-disk test runs only where the
// environment names a full folder.
class TestTextNormalizer : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void normalize_data();
    void normalize();
    void normalizeFile();
    void normalizeFileFailures_data();
    void normalizeFileFailures();
    void normalizeFileOnFullDisk();

private:
    TextNormalizer m_normalizer;
};

void TestTextNormalizer::steps_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Blanks around a line break go entirely, four breaks shrink to two, so that a paragraph stays
    // apart, and the run at the very end still leaves one blank.
    QTest::newRow("spaces and tabs") << "removeExtraSpaces" << QStringLiteral("a\t\tb   c \t\n \td\n\n\n\ne  ")
                                     << QStringLiteral("a b c\nd\n\ne ");
    // Only the words go. The commas and blanks around them stay, which is why the expected text
    // has gaps. The last filler is "так" alone, and "сказать" remains.
    QTest::newRow("Cyrillic fillers, any case")
        << "removeFillerWords" << QStringLiteral("Ну, это ВОТ хорошо, Эээээ, так сказать")
        << QStringLiteral(", это  хорошо, ,  сказать");
    // Each phrase leaves the blanks on both its sides, and the middle one is shared, so three
    // remain.
    QTest::newRow("two-word fillers") << "removeFillerWords" << QStringLiteral("он как бы в общем прав")
                                      << QStringLiteral("он   прав");
    // These words begin with or contain fillers, so a search without word boundaries that know
    // Cyrillic letters would damage them.
    QTest::newRow("fillers only as whole words")
        << "removeFillerWords" << QStringLiteral("вотчина таксист ананас") << QStringLiteral("вотчина таксист ананас");
    QTest::newRow("Latin letters are no fillers") << "removeFillerWords" << QStringLiteral("a m e")
                                                  << QStringLiteral("a m e");
    // The line break gives way to the full stop and a blank. The rule looks only at the capital,
    // so "and So" is split as well.
    QTest::newRow("full stop before a capital") << "addPunctuation" << QStringLiteral("привет мир\nКак дела and So")
                                                << QStringLiteral("привет мир. Как дела and. So");
    QTest::newRow("one-letter word before a capital") << "addPunctuation" << QStringLiteral("и Петя")
                                                      << QStringLiteral("и Петя");
    // The opening question word turns the full stop into a question mark. Here a one-letter word
    // before the capital does not prevent the mark, unlike in the row above.
    QTest::newRow("question keeps its words")
        << "addPunctuation" << QStringLiteral("где ты был я Ждал") << QStringLiteral("где ты был я? Ждал");
    QTest::newRow("question with a number before the capital")
        << "addPunctuation" << QStringLiteral("как пройти к дому 5 Потом") << QStringLiteral("как пройти к дому 5? Потом");
    QTest::newRow("question too short") << "addPunctuation" << QStringLiteral("кто ты Я") << QStringLiteral("кто ты. Я");
    // Blanks after a mark are kept as they are. The 5 uses up the start of its sentence, so the
    // "and" behind it stays small.
    QTest::newRow("capitals after marks")
        << "fixCapitalization" << QStringLiteral("привет? как дела!  хорошо. yes. 5 and")
        << QStringLiteral("Привет? Как дела!  Хорошо. Yes. 5 and");
    // The emoji takes two UTF-16 units, which must not be torn apart. It counts as the first
    // character, so "ok" keeps its small letter.
    QTest::newRow("capital of a first emoji") << "fixCapitalization" << QStringLiteral("\U0001F600 ok? fine")
                                              << QStringLiteral("\U0001F600 ok? Fine");
    // Marks are merged in pairs and only once: "!!" and "? ?" become one mark, but three dots
    // become two.
    QTest::newRow("doubled marks") << "mergeSentences" << QStringLiteral("Да!! Нет ? ? Ну. . А...")
                                   << QStringLiteral("Да! Нет? Ну. А..");
    QTest::newRow("space before punctuation") << "mergeSentences" << QStringLiteral("да , нет ; может :")
                                              << QStringLiteral("да, нет; может:");
}

void TestTextNormalizer::steps()
{
    QFETCH(QString, step);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QString result;
    // The lookup by name needs the steps to be slots or invokable methods, and it returns false
    // for an unknown name, so a misspelt row fails here. The direct connection runs the step
    // before the call returns, which the return value needs.
    QVERIFY(QMetaObject::invokeMethod(&m_normalizer, step.toLatin1().constData(), Qt::DirectConnection,
                                      qReturnArg(result), input));
    QCOMPARE(result, expected);
}

void TestTextNormalizer::normalize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << QStringLiteral("  \n \t\n  ") << QString();
    // The line break survives because a small letter follows it, and that letter stays small
    // because a break does not end a sentence.
    QTest::newRow("sentences") << QStringLiteral("  привет   мир\nкак дела? хорошо  !!  ")
                               << QStringLiteral("Привет мир\nкак дела? Хорошо!");
    // The filler has to go before the capitals are set, or "мы" would not be the first word when
    // its turn comes.
    QTest::newRow("filler and capital") << QStringLiteral("ну мы начали Потом ушли")
                                        << QStringLiteral("Мы начали. Потом ушли");
    QTest::newRow("English") << QStringLiteral("hello there  How are you ?? fine")
                             << QStringLiteral("Hello there. How are you? Fine");
}

void TestTextNormalizer::normalize()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(m_normalizer.normalize(input), expected);
}

void TestTextNormalizer::normalizeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("raw.txt"));
    const QString out = dir.filePath(QStringLiteral("clean.txt"));
    QVERIFY(TestSupport::writeFile(in, QStringLiteral("привет   мир Как дела\r\n").toUtf8()));
    // The old file is longer than the new text, so writing over it without truncating would leave
    // a tail that the comparison below finds.
    QVERIFY(TestSupport::writeFile(out, "old contents that are longer than the new ones"));

    QSignalSpy done(&m_normalizer, &TextNormalizer::normalizationCompleted);
    QSignalSpy failed(&m_normalizer, &TextNormalizer::normalizationFailed);
    QVERIFY(m_normalizer.normalizeFile(in, out));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toString(), out);
    QCOMPARE(failed.size(), 0);
    // The line end of the input is trimmed away and none is added.
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(out)), QStringLiteral("Привет мир. Как дела"));
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(in)), QStringLiteral("привет   мир Как дела\r\n"));
}

void TestTextNormalizer::normalizeFileFailures_data()
{
    QTest::addColumn<QString>("input");  // relative to a fresh folder; "in.txt" exists
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");

    // In each row exactly one side is bad, and the message tells which. The test appends that
    // side's path as it was passed in.
    QTest::newRow("missing input") << "missing.txt" << "out.txt" << "Cannot open input file: ";
    QTest::newRow("input is a folder") << "folder" << "out.txt" << "Cannot open input file: ";
    QTest::newRow("output in a missing folder") << "in.txt" << "no/such/out.txt" << "Cannot write output file: ";
    QTest::newRow("output is a folder") << "in.txt" << "folder" << "Cannot write output file: ";
    QTest::newRow("output below a file") << "in.txt" << "in.txt/out.txt" << "Cannot write output file: ";
}

void TestTextNormalizer::normalizeFileFailures()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(TestSupport::writeFile(dir.filePath(QStringLiteral("in.txt")), "привет мир"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString in = dir.filePath(input);
    const QString out = dir.filePath(output);

    QSignalSpy done(&m_normalizer, &TextNormalizer::normalizationCompleted);
    QSignalSpy failed(&m_normalizer, &TextNormalizer::normalizationFailed);
    QVERIFY(!m_normalizer.normalizeFile(in, out));
    QCOMPARE(done.size(), 0);
    QCOMPARE(failed.size(), 1);
    // The word "input" in the message decides which of the two paths has to follow it.
    QCOMPARE(failed.first().first().toString(), message + (message.contains(u"input") ? in : out));

    // Nothing was written anywhere, and the input is as it was.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList{QStringLiteral("folder"), QStringLiteral("in.txt")}));
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    QCOMPARE(TestSupport::readFile(dir.filePath(QStringLiteral("in.txt"))), QByteArray("привет мир"));
}

void TestTextNormalizer::normalizeFileOnFullDisk()
{
    const QString full = qEnvironmentVariable("TOLVAN_FULL_DIR");
    if (full.isEmpty())
        QSKIP("no full filesystem in this environment (TOLVAN_FULL_DIR)");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("raw.txt"));
    // The word and its blank take 11 bytes in UTF-8, so this makes 4.4 MB, far more than a few
    // free blocks could take in.
    QVERIFY(TestSupport::writeFile(in, QByteArray("слово ").repeated(400000)));
    // The process id keeps test runs that share the full folder out of each other's way.
    const QString out = QDir(full).filePath(QStringLiteral("normalized-%1.txt").arg(QCoreApplication::applicationPid()));

    // An output that exists already keeps its contents when it fits at all.
    QFile::remove(out);
    QFile old(out);
    // Even three bytes may not fit. write() only fills Qt's buffer, so it takes the flush to learn
    // whether they reached the file.
    const bool hadOld = old.open(QIODevice::WriteOnly) && old.write("old") == 3 && old.flush();
    old.close();

    QSignalSpy failed(&m_normalizer, &TextNormalizer::normalizationFailed);
    QVERIFY(!m_normalizer.normalizeFile(in, out));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Cannot write output file: ") + out);
    // Both cases demand that no partial text is left behind. Without an old file the output may be
    // missing or empty, as QFileInfo gives size 0 for both.
    if (hadOld)
        QCOMPARE(TestSupport::readFile(out), QByteArray("old"));
    else
        QVERIFY(!QFileInfo(out).size());
    // The folder comes from the environment and is not removed with the temporary one, so the file
    // has to be deleted here.
    QFile::remove(out);
}

QTEST_GUILESS_MAIN(TestTextNormalizer)
#include "tst_textnormalizer.moc"
