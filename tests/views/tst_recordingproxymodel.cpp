/*
 * Runs RecordingProxyModel over a real store and source model and compares the titles, passages
 * and signals it gives with lists worked out by hand. Data goes from the store through
 * RecordingModel to the proxy, so checks after a store change often wait in the event loop or
 * follow a refresh() of the source model, while results of the proxy's own setters are mostly read
 * straight away. One small library is shared by many tests, which undo their changes in scope
 * guards or rebuild it. Tests that need many rows or heavy changes drop the shared library first
 * and work on their own. Where rows change step by step, the long-lived proxy is compared with one
 * made new over the same data.
 */
#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

#include "Storage/RecordingModel.h"
#include "Storage/RecordingProxyModel.h"
#include "tests/store/StoreFixture.h"

namespace {

// Four recordings over a real library:
//   Alpha meeting  2025-03-10  transcript + summary   folder Work
//   Beta call      2025-06-05  transcript, queued     no folder
//   Gamma          2025-03-20  nothing                folder Home
//   delta notes    2024-12-01  summary only           no folder
struct Library
{
    // Members are destroyed in reverse order, so with the fixture declared first the model goes
    // while the store it was built on still exists.
    StoreFixture f;
    // Zero stands for "not created": ok() takes an id as good when it is above zero, and the ids
    // are assigned in the constructor body.
    int alpha = 0, beta = 0, gamma = 0, delta = 0;
    int work = 0, home = 0;
    std::unique_ptr<RecordingModel> model;

    Library()
    {
        // Each recording gets a file named after its title and starts at 10:00 on its day. The
        // searches for "2024-12-01t10" and "Jun 5, 2025, 10:00" rely on that hour.
        auto add = [&](const QString &title, const QDate &day) {
            return f.store->addRecording(title, f.touch(title + QStringLiteral(".flac")), 10, false,
                                         QDateTime(day, QTime(10, 0)));
        };
        // The order of these four calls matters: the sort by id expects Alpha, Beta, Gamma, delta.
        alpha = add(QStringLiteral("Alpha meeting"), QDate(2025, 3, 10));
        beta = add(QStringLiteral("Beta call"), QDate(2025, 6, 5));
        gamma = add(QStringLiteral("Gamma"), QDate(2025, 3, 20));
        // The lower-case d puts this title after Gamma in a case-sensitive sort, and the 2024 date
        // makes it the oldest of the four.
        delta = add(QStringLiteral("delta notes"), QDate(2024, 12, 1));
        // "rockets" stands in Alpha's transcript and in delta's summary but in no title. A search
        // for it therefore shows whether full text is used: two hits with a store, none without.
        f.store->updateTranscription(alpha, QStringLiteral("We had a long budget talk about rockets and fuel."));
        f.store->updateSummary(alpha, QStringLiteral("Budget agreed."));
        f.store->updateTranscription(beta, QStringLiteral("Nothing much was said."));
        f.store->markForProcessing(beta);
        f.store->updateSummary(delta, QStringLiteral("Notes on the rockets summary."));
        work = f.store->createFolder(QStringLiteral("Work"));
        home = f.store->createFolder(QStringLiteral("Home"));
        f.store->setRecordingFolder(alpha, work);
        f.store->setRecordingFolder(gamma, home);
        model = std::make_unique<RecordingModel>(f.store.get());
    }

    bool ok() const { return f.ok() && alpha > 0 && beta > 0 && gamma > 0 && delta > 0 && work > 0 && home > 0; }
};

// Reads the titles through the model interface, as a view would. By default they are sorted, for
// tests that ask which rows pass; with sorted false the model's own order is kept for tests of
// sorting. The sort is case-sensitive, so "delta notes" ends up after "Gamma", and an expected
// list must be sorted the same way before it is compared.
QStringList titles(const QAbstractItemModel &m, bool sorted = true)
{
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row)
        out << m.index(row, 0).data(RecordingModel::TitleRole).toString();
    if (sorted)
        out.sort();
    return out;
}

// The rows a view over a model holds: it counts them by their insertions, removals and
// resets, and takes a layout change as a new order of the rows it has.
class ViewRows : public QObject
{
public:
    // Takes the row count once, at construction, and from then on follows the signals alone. If
    // the model announces a wrong range or leaves a change unannounced, rows drifts away from
    // rowCount(), which is what the test using it looks for.
    explicit ViewRows(const QAbstractItemModel *model)
        : rows(model->rowCount())
    {
        // Both ends of the range belong to it: first 3 and last 5 are 5 - 3 + 1 = 3 rows.
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { rows += last - first + 1; });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { rows -= last - first + 1; });
        // A reset voids what was counted before, so the number is read anew instead of being
        // adjusted.
        connect(model, &QAbstractItemModel::modelReset, this, [this, model] { rows = model->rowCount(); });
    }
    int rows = 0;
};

// Finds the row by its title, the first one if several share it, and gives its passage. A missing
// row gives a marker text instead of an empty string, so a comparison with QString() proves that
// the row is there and has no passage.
QString snippetOf(const QAbstractItemModel &m, const QString &title)
{
    for (int row = 0; row < m.rowCount(); ++row) {
        if (m.index(row, 0).data(RecordingModel::TitleRole).toString() == title)
            return m.index(row, 0).data(RecordingProxyModel::SearchSnippetRole).toString();
    }
    return QStringLiteral("<no row>");
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data fills the table for the slot of the same name. Since the library is shared, a test has to
// leave it as described at the top of the file, or the lists expected by later tests no longer
// hold.
class TestRecordingProxyModel : public QObject
{
    Q_OBJECT

    // Opening a library takes a while; the tests share one and put back what they change.
    std::unique_ptr<Library> m_lib;

private slots:
    // When this fails Qt Test runs none of the test functions, so they can use m_lib without
    // checking it.
    void initTestCase()
    {
        m_lib = std::make_unique<Library>();
        QVERIFY(m_lib->ok());
    }
    void cleanupTestCase() { m_lib.reset(); }

    // The expected lists follow from what each recording has. Beta has a transcript but no
    // summary, delta a summary but no transcript, Gamma neither and Alpha both. So mode 3 gives
    // Gamma and delta, mode 4 Beta and Gamma, mode 5 what these two share, Gamma, and mode 6
    // Alpha.
    void filterModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("Alpha meeting"), b = QStringLiteral("Beta call"),
                      g = QStringLiteral("Gamma"), d = QStringLiteral("delta notes");
        QTest::newRow("all") << 0 << QStringList{a, b, g, d};
        QTest::newRow("queued") << 1 << QStringList{b};
        QTest::newRow("not queued") << 2 << QStringList{a, g, d};
        QTest::newRow("without transcription") << 3 << QStringList{g, d};
        QTest::newRow("without summary") << 4 << QStringList{b, g};
        QTest::newRow("without both") << 5 << QStringList{g};
        QTest::newRow("complete") << 6 << QStringList{a};
        // A number that is none of the modes filters nothing, with the same result as mode 0.
        QTest::newRow("unknown value") << 42 << QStringList{a, b, g, d};
    }
    void filterModes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        Library &lib = *m_lib;
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        // Setting the property by name goes through the meta-object, so a plain int, 42 included,
        // can be given where the C++ setter is called with enum values. The call returns false if
        // there is no such declared property.
        QVERIFY(proxy.setProperty("filterMode", mode));
        expected.sort();
        QCOMPARE(titles(proxy), expected);
        QCOMPARE(proxy.count(), expected.size());
    }

    // Steps through the kinds of folder filter: -2 shows recordings without a folder, -1 shows
    // all, and a folder's id shows what is in that folder.
    void folderFilter()
    {
        Library &lib = *m_lib;
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        QCOMPARE(proxy.count(), 4);
        proxy.setFolderFilter(-2);
        QCOMPARE(titles(proxy), (QStringList{QStringLiteral("Beta call"), QStringLiteral("delta notes")}));
        proxy.setFolderFilter(lib.work);
        QCOMPARE(titles(proxy), QStringList{QStringLiteral("Alpha meeting")});
        // A row must pass both filters. Work holds only Alpha, and Alpha has a summary, so nothing
        // is left.
        proxy.setFilterMode(RecordingProxyModel::ShowWithoutSummary);
        QCOMPARE(proxy.count(), 0);
        proxy.setFilterMode(RecordingProxyModel::ShowAll);
        proxy.setFolderFilter(lib.home);
        QCOMPARE(titles(proxy), QStringList{QStringLiteral("Gamma")});
        proxy.setFolderFilter(-1);
        QCOMPARE(proxy.count(), 4);
    }

    // Covers the ways a row can match: words in the transcript or summary, part of the title, and
    // the date written in several forms. The rows with withStore false show that title and date
    // are matched by the proxy without a store, while full text needs one.
    void search_data()
    {
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("Alpha meeting"), b = QStringLiteral("Beta call"),
                      g = QStringLiteral("Gamma"), d = QStringLiteral("delta notes");
        QTest::newRow("transcript and summary hits") << true << QStringLiteral("rockets") << QStringList{a, d};
        // The last word counts as the beginning of a word, so "rock" finds the same two recordings
        // as "rockets".
        QTest::newRow("prefix of the last word") << true << QStringLiteral("rock") << QStringList{a, d};
        QTest::newRow("title, any case") << true << QStringLiteral("gAMMA") << QStringList{g};
        QTest::newRow("year-month") << true << QStringLiteral("2025-03") << QStringList{a, g};
        QTest::newRow("month.year") << true << QStringLiteral("03.2025") << QStringList{a, g};
        // Day before month: 05.06. is 5 June, Beta's date.
        QTest::newRow("day.month") << true << QStringLiteral("05.06.") << QStringList{b};
        // The lower-case t matches the T of an ISO date and time, so case is ignored in dates as
        // well as in titles.
        QTest::newRow("iso time") << true << QStringLiteral("2024-12-01t10") << QStringList{d};
        // Spaces are not taken for an empty search, which would let all four rows through.
        QTest::newRow("spaces only") << true << QStringLiteral("  ") << QStringList{};
        QTest::newRow("no hit") << true << QStringLiteral("zeppelin") << QStringList{};
        QTest::newRow("no store: title") << false << QStringLiteral("beta") << QStringList{b};
        QTest::newRow("no store: no full text") << false << QStringLiteral("rockets") << QStringList{};
        QTest::newRow("no store: date") << false << QStringLiteral("2025-06") << QStringList{b};
    }
    void search()
    {
        QFETCH(bool, withStore);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        Library &lib = *m_lib;
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        // Without this call the proxy has no store to ask. With it the full-text hits are there
        // when setSearchText() returns, as the comparison below does not wait.
        if (withStore)
            proxy.setRecordingManager(lib.f.store.get());
        proxy.setSearchText(text);
        expected.sort();
        QCOMPARE(titles(proxy), expected);
        QCOMPARE(proxy.count(), expected.size());
    }

    // Dates as the list shows them, in the language's words, find their recordings; a new
    // language finds its own words; rows renamed or added while a search stands are
    // filtered with their new texts.
    void searchFollowsLanguageAndChanges()
    {
        Library &lib = *m_lib;
        // A default-constructed QLocale is the current default. The guard puts it back on every
        // way out, including a failed check, because the default applies to the whole process and
        // would change the date texts of later tests.
        const QLocale before;
        auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        // Newest first, so the results can be compared in order: "Mar" gives Gamma of 20 March
        // before Alpha of 10 March.
        proxy.setSortByField(QStringLiteral("createdAt"), false);

        // These are date texts in US English form. "mar 10" shows that case does not matter and
        // that part of a date is enough, while Gamma's "Mar 20" stays out. The last entry, a
        // control character, must match nothing.
        const QList<std::pair<QString, QStringList>> english = {
            {QStringLiteral("Mar 10, 2025"), {QStringLiteral("Alpha meeting")}},
            {QStringLiteral("mar 10"), {QStringLiteral("Alpha meeting")}},
            {QStringLiteral("Jun 5, 2025, 10:00"), {QStringLiteral("Beta call")}},
            {QStringLiteral("Dec 1, 2024"), {QStringLiteral("delta notes")}},
            {QStringLiteral("Mar"), {QStringLiteral("Gamma"), QStringLiteral("Alpha meeting")}},
            {QString(QChar(1)), {}},
        };
        for (const auto &[text, expected] : english) {
            proxy.setSearchText(text);
            QCOMPARE(titles(proxy, false), expected);
        }

        const QLocale german(QLocale::German, QLocale::Germany);
        // The German day is made by QLocale rather than written out, so it has the spelling of the
        // locale data in use. The check that it differs from "Mar 10" makes sure that a hit can't
        // come from the English texts.
        const QString germanDay = german.toString(QDate(2025, 3, 10), QStringLiteral("MMM d"));
        QVERIFY(germanDay != QStringLiteral("Mar 10"));
        // No call tells the proxy of the new language; it has to notice by the time the next
        // search text is set. The text is given in upper case to show that case is ignored here
        // too.
        QLocale::setDefault(german);
        proxy.setSearchText(germanDay.toUpper());
        QCOMPARE(titles(proxy, false), QStringList{QStringLiteral("Alpha meeting")});

        // No store: the title and date texts alone decide.
        proxy.setSearchText(QStringLiteral("orbit"));
        // Starting from no hits, a row that appears later must come from the rename or the new
        // recording.
        QCOMPARE(proxy.count(), 0);
        int added = 0;
        // Declared after the proxy and the locale guard, so it runs before both are undone. The
        // refresh() brings the shared source model back in line with the store for the next test.
        // Only a recording that was really added is deleted.
        auto putBack = qScopeGuard([&] {
            lib.f.store->updateRecording(lib.gamma, QStringLiteral("Gamma"));
            if (added > 0)
                lib.f.store->deleteRecording(added);
            lib.model->refresh();
        });
        QVERIFY(lib.f.store->updateRecording(lib.gamma, QStringLiteral("Orbit plan")));
        QTRY_COMPARE(titles(proxy, false), QStringList{QStringLiteral("Orbit plan")});
        added = lib.f.store->addRecording(QStringLiteral("Late orbit"), lib.f.touch(QStringLiteral("late.flac")), 10,
                                          false, QDateTime(QDate(2025, 7, 1), QTime(9, 0)));
        QVERIFY(added > 0);
        // Late orbit is dated 1 July 2025 and Gamma, now Orbit plan, 20 March 2025, so the new row
        // comes first.
        QTRY_COMPARE(titles(proxy, false), (QStringList{QStringLiteral("Late orbit"), QStringLiteral("Orbit plan")}));
        proxy.setSearchText(QStringLiteral("01.07.2025"));
        QCOMPARE(titles(proxy, false), QStringList{QStringLiteral("Late orbit")});
    }

    // Texts made ahead of a search, while the search box waits, are those the search would
    // make: a row renamed after them is found by its new title, and a new language makes
    // them again, so its words find the day and the old language's words no longer do.
    void preparedTextsFollowChangesAndLanguage()
    {
        Library &lib = *m_lib;
        const QLocale before;
        auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        auto putBack = qScopeGuard([&] {
            lib.f.store->updateRecording(lib.gamma, QStringLiteral("Gamma"));
            lib.model->refresh();
        });
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        // Called without a text, this makes the title and date texts before there is a search. The
        // turn of the event loop after it lets work put off until then run.
        proxy.prepareSearch();
        QCoreApplication::processEvents();
        // The rename falls between preparing and searching. If the prepared text were kept for
        // this row, it would still say "Gamma" and "orbit" would find nothing.
        QVERIFY(lib.f.store->updateRecording(lib.gamma, QStringLiteral("Orbit plan")));
        proxy.setSearchText(QStringLiteral("orbit"));
        QTRY_COMPARE(titles(proxy), QStringList{QStringLiteral("Orbit plan")});
        proxy.setSearchText(QStringLiteral("Mar 10, 2025"));
        QCOMPARE(titles(proxy), QStringList{QStringLiteral("Alpha meeting")});

        const QLocale german(QLocale::German, QLocale::Germany);
        const QString germanDay = german.toString(QDate(2025, 3, 10), QStringLiteral("MMM d"));
        QLocale::setDefault(german);
        proxy.setSearchText(QString());
        proxy.prepareSearch();
        QCoreApplication::processEvents();
        proxy.setSearchText(germanDay);
        QCOMPARE(titles(proxy), QStringList{QStringLiteral("Alpha meeting")});
        // Under the German locale the English form must not match, which shows that the texts
        // prepared earlier were replaced and not added to.
        proxy.setSearchText(QStringLiteral("Mar 10, 2025"));
        QCOMPARE(titles(proxy), QStringList{});
    }

    void snippets()
    {
        Library &lib = *m_lib;
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        proxy.setRecordingManager(lib.f.store.get());
        // The proxy adds its own role next to those of the source model: 356 is its searchSnippet,
        // and the source's id is still 257. Delegates in QML reach the values by these names.
        QCOMPARE(proxy.roleNames().value(356), QByteArray("searchSnippet"));
        QCOMPARE(proxy.roleNames().value(257), QByteArray("id"));

        QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
        proxy.setSearchText(QStringLiteral("rockets"));
        // The words that were hit stand in square brackets in the passage.
        QVERIFY(snippetOf(proxy, QStringLiteral("Alpha meeting")).contains(QStringLiteral("[rockets]")));
        QVERIFY(snippetOf(proxy, QStringLiteral("delta notes")).contains(QStringLiteral("[rockets]")));
        QVERIFY(!changed.isEmpty());
        // The third argument of dataChanged lists the roles. With just 356 in it, a view has to
        // read no more than the passage again.
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>{356});

        // A title hit passes but shows no passage.
        proxy.setSearchText(QStringLiteral("Alpha"));
        QCOMPARE(titles(proxy), QStringList{QStringLiteral("Alpha meeting")});
        QCOMPARE(snippetOf(proxy, QStringLiteral("Alpha meeting")), QString());

        // A change in the store while searching refreshes the hits at once.
        proxy.setSearchText(QStringLiteral("rockets"));
        QVERIFY(lib.f.store->updateTranscription(lib.gamma, QStringLiteral("More rockets today.")));
        QVERIFY(titles(proxy).contains(QStringLiteral("Gamma")));
        QVERIFY(snippetOf(proxy, QStringLiteral("Gamma")).contains(QStringLiteral("[rockets]")));

        // A null variant and an empty string both turn into an empty QString, so the two checks
        // together say that this role answers with a string even for an index that is no row.
        QVERIFY(!proxy.data(QModelIndex(), 356).isNull());
        QCOMPARE(proxy.data(QModelIndex(), 356).toString(), QString());
        // Clearing the search has to bring the rows back and also drop the passages found for it.
        proxy.clearSearch();
        QCOMPARE(proxy.count(), 4);
        QCOMPARE(snippetOf(proxy, QStringLiteral("Alpha meeting")), QString());

        // Later tests get the library as described above.
        proxy.setSourceModel(nullptr);
        // The old library goes before the new one is made, as a plain assignment would build the
        // new one while the old still lived. The reference lib is dangling from here on, so the
        // check below uses m_lib.
        m_lib.reset();
        m_lib = std::make_unique<Library>();
        QVERIFY(m_lib->ok());
    }

    // A search of many hits reads the passages of the first rows with the hits and the
    // others when a view asks for them, in one read per turn of the event loop.
    void snippetsOfRowsFarDown()
    {
        // A library of its own; the later tests get theirs again below.
        m_lib.reset();
        // Declared before the store and the models of this test, so it runs after they are
        // destroyed and the shared library is made again when they are gone.
        auto restore = qScopeGuard([this] { m_lib = std::make_unique<Library>(); });
        StoreFixture f;
        QVERIFY(f.ok());
        // Recording i is dated i days after this, so newest first puts number 99 in row 0 and
        // number 99 - r in row r: row 95 shows Item 4 and row 96 Item 3.
        const QDateTime day(QDate(2026, 1, 1), QTime(9, 0));
        for (int i = 0; i < 100; ++i) {
            const QString title = QStringLiteral("Call %1").arg(i);
            const int id = f.store->addRecording(title, f.touch(title + QStringLiteral(".flac")), 10, false,
                                                 day.addDays(i));
            QVERIFY(f.store->updateTranscription(id, QStringLiteral("Item %1 of the orbit review.").arg(i)));
        }
        RecordingModel model(f.store.get());
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setRecordingManager(f.store.get());
        proxy.setSortByField(QStringLiteral("createdAt"), false);
        proxy.setSearchText(QStringLiteral("orbit"));
        QCOMPARE(proxy.count(), 100);
        QVERIFY(proxy.index(0, 0).data(356).toString().startsWith(QStringLiteral("Item 99 of the [orbit] review")));

        // Made after the search, so the spy counts just the signal for the rows asked for below.
        QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
        const QModelIndex far = proxy.index(95, 0);
        // The first reading gives an empty string and asks for the passage. Row 96 is asked for in
        // the same turn, before the event loop runs, so both are filled by one read and announced
        // by the single dataChanged checked below.
        QCOMPARE(far.data(356).toString(), QString());
        QCOMPARE(proxy.index(96, 0).data(356).toString(), QString());
        QTRY_VERIFY(far.data(356).toString().startsWith(QStringLiteral("Item 4 of the [orbit] review")));
        QVERIFY(proxy.index(96, 0).data(356).toString().startsWith(QStringLiteral("Item 3 of the [orbit] review")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{356});

        // A new search forgets the passages of the last one.
        proxy.setSearchText(QStringLiteral("review"));
        // Must be empty again at first; the passage with [orbit] in brackets would belong to the
        // last search.
        QCOMPARE(proxy.index(95, 0).data(356).toString(), QString());
        QTRY_VERIFY(proxy.index(95, 0).data(356).toString().startsWith(QStringLiteral("Item 4 of the orbit [review]")));
    }

    // The passages of the rows a search shows first are made while the search box waits,
    // so the search reads none; each row shows its own recording's passage, also where
    // the order or the store changed after they were made.
    void passagesMadeAheadOfTheSearch()
    {
        m_lib.reset();
        auto restore = qScopeGuard([this] { m_lib = std::make_unique<Library>(); });
        StoreFixture f;
        QVERIFY(f.ok());
        const QDateTime day(QDate(2026, 1, 1), QTime(9, 0));
        QList<int> ids;
        for (int i = 0; i < 30; ++i) {
            const QString title = QStringLiteral("Call %1").arg(i);
            ids.append(f.store->addRecording(title, f.touch(title + QStringLiteral(".flac")), 10, false, day.addDays(i)));
            QVERIFY(f.store->updateTranscription(ids.last(), QStringLiteral("Item %1 of the orbit review.").arg(i)));
        }
        RecordingModel model(f.store.get());
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setRecordingManager(f.store.get());
        // Four rows in sight, the same four that the loops below read.
        proxy.setRowsInSight(4);
        // Records the SQL run on the fixture's own SQLite connection, so the test can tell whether
        // a search read passages or used those already made.
        StatementLog log(f.db().driver()->handle().value<sqlite3 *>());
        // Acts like someone typing: for "orbit" it prepares o, or, orb, orbi and orbit in turn.
        // The spy is made before the first call, and wait() takes only signals that come while it
        // waits. Taking the log at the end discards the statements of the preparation, so a later
        // count begins with the search itself.
        const auto typed = [&](const QString &text) {
            QSignalSpy ran(f.store.get(), &RecordingManager::searchRanAhead);
            for (qsizetype length = 1; length <= text.size(); ++length)
                proxy.prepareSearch(text.left(length));
            QVERIFY(ran.wait(30000));
            // The passages in the turn after.
            QCoreApplication::processEvents();
            log.take();
        };
        const auto passage = [&](int row) { return proxy.index(row, 0).data(356).toString(); };
        // Counts the statements since the log was last taken that mention passages. Each call
        // takes the log, so a second call in a row would start from nothing.
        const auto passagesRead = [&] {
            const QStringList sql = log.take();
            return std::count_if(sql.cbegin(), sql.cend(), [](const QString &s) { return s.contains(QLatin1StringView("passages")); });
        };

        proxy.setSortByField(QStringLiteral("createdAt"), false);
        typed(QStringLiteral("orbit"));
        proxy.setSearchText(QStringLiteral("orbit"));
        // Counted before any row is read, since reading a passage could itself cause a read.
        QCOMPARE(passagesRead(), 0);
        QCOMPARE(proxy.count(), 30);
        for (int row = 0; row < 4; ++row)
            QVERIFY2(passage(row).startsWith(QStringLiteral("Item %1 of the [orbit] review").arg(29 - row)), qPrintable(passage(row)));

        // The order turned between the passages made and the search: the first rows are others.
        proxy.clearSearch();
        typed(QStringLiteral("review"));
        // The passages were made for the newest rows, Items 29 to 26. Turned round, the first four
        // rows are Items 0 to 3, and each must show its own text and not one made for that
        // position.
        proxy.setSortByField(QStringLiteral("createdAt"), true);
        proxy.setSearchText(QStringLiteral("review"));
        for (int row = 0; row < 4; ++row)
            QVERIFY2(passage(row).startsWith(QStringLiteral("Item %1 of the orbit [review]").arg(row)), qPrintable(passage(row)));

        // The first row's recording changed between: its passage is its new text.
        proxy.clearSearch();
        typed(QStringLiteral("orbit"));
        // The order is still ascending from the step before, so the first recording is row 0. Row
        // 1 is checked as well, as its recording did not change.
        QVERIFY(f.store->updateTranscription(ids.first(), QStringLiteral("A new orbit for item zero.")));
        proxy.setSearchText(QStringLiteral("orbit"));
        QVERIFY2(passage(0).startsWith(QStringLiteral("A new [orbit] for item zero")), qPrintable(passage(0)));
        QVERIFY2(passage(1).startsWith(QStringLiteral("Item 1 of the [orbit] review")), qPrintable(passage(1)));
    }

    void scatteredRowsGoAndComeAsOneRun()
    {
        // A library of its own; the later tests get theirs again below.
        m_lib.reset();
        auto restore = qScopeGuard([this] { m_lib = std::make_unique<Library>(); });
        StoreFixture f;
        QVERIFY(f.ok());
        const QDateTime day(QDate(2026, 1, 1), QTime(9, 0));
        for (int i = 0; i < 150; ++i) {
            // Even numbers get " orbit" in the title, so 75 of the 150 rows match and no two of
            // them are neighbours.
            const QString title = QStringLiteral("Call %1%2").arg(i).arg(i % 2 ? QString() : QStringLiteral(" orbit"));
            QVERIFY(f.store->addRecording(title, f.touch(QStringLiteral("c%1.flac").arg(i)), 10, false, day.addDays(i))
                    > 0);
        }
        RecordingModel model(f.store.get());
        RecordingProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setRecordingManager(f.store.get());
        proxy.setSortByField(QStringLiteral("createdAt"), false);
        // Checks the rules of the model interface at each change the proxy announces and reports a
        // breach as a test failure.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&proxy, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
        // Builds the expected titles newest first, 149 down to 0, keeping the numbers for which
        // keep is true. The titles are put together exactly as in the loop above.
        auto expected = [](auto keep) {
            QStringList out;
            for (int i = 149; i >= 0; --i) {
                if (keep(i))
                    out << QStringLiteral("Call %1%2").arg(i).arg(i % 2 ? QString() : QStringLiteral(" orbit"));
            }
            return out;
        };

        // Every other row goes: 75 runs, announced as the rows from the first difference on.
        proxy.setSearchText(QStringLiteral("orbit"));
        QCOMPARE(titles(proxy, false), expected([](int i) { return i % 2 == 0; }));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 1);
        // The top row is number 149, which is odd and goes, so the first difference is already at
        // row 0.
        QCOMPARE(removed.first().at(1).toInt(), 0);

        // A few runs are announced each on its own, so a row that stays keeps its index.
        const QPersistentModelIndex held = proxy.index(0, 0);
        QCOMPARE(held.data(RecordingModel::TitleRole).toString(), QStringLiteral("Call 148 orbit"));
        removed.clear();
        inserted.clear();
        // Matches 14 and 140 to 149. From the even numbers shown before, two runs go, 138 to 16
        // and 12 to 0, and five single rows come between those that stay: 149, 147, 145, 143 and
        // 141. Number 148 stays throughout, so the held index remains valid.
        proxy.setSearchText(QStringLiteral("call 14"));
        QCOMPARE(titles(proxy, false), expected([](int i) { return i == 14 || i >= 140; }));
        QVERIFY(held.isValid());
        QCOMPARE(held.data(RecordingModel::TitleRole).toString(), QStringLiteral("Call 148 orbit"));
        QCOMPARE(removed.size(), 2);
        QCOMPARE(inserted.size(), 5);

        proxy.setSearchText(QString());
        QCOMPARE(titles(proxy, false), expected([](int) { return true; }));
        QVERIFY(held.isValid());
    }

    void sorting_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("Alpha meeting"), b = QStringLiteral("Beta call"),
                      g = QStringLiteral("Gamma"), d = QStringLiteral("delta notes");
        // In a case-sensitive comparison capitals come before small letters, so delta follows
        // Gamma.
        QTest::newRow("title ascending, case-sensitive") << QStringLiteral("title") << true << QStringList{a, b, g, d};
        QTest::newRow("title descending") << QStringLiteral("title") << false << QStringList{d, g, b, a};
        QTest::newRow("created descending") << QStringLiteral("createdAt") << false << QStringList{b, g, a, d};
        QTest::newRow("created ascending") << QStringLiteral("createdAt") << true << QStringList{d, a, g, b};
        // Field names are case-sensitive: "Title" is not "title", so the rows fall back to the
        // order of their ids.
        QTest::newRow("unknown field sorts by id") << QStringLiteral("Title") << true << QStringList{a, b, g, d};
        QTest::newRow("id descending") << QStringLiteral("") << false << QStringList{d, g, b, a};
    }
    void sorting()
    {
        QFETCH(QString, field);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        Library &lib = *m_lib;
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        proxy.setSortByField(field, ascending);
        QCOMPARE(titles(proxy, false), expected);

        // The order holds over a reload of the list.
        lib.model->refresh();
        QCOMPARE(titles(proxy, false), expected);
    }

    // Recordings without a date sort before those with one when ascending and after them when
    // descending. Only Beta is queued, so it comes last and then first.
    void sortingNullDatesFirst()
    {
        Library &lib = *m_lib;
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        proxy.setSortByField(QStringLiteral("queuedAt"), true);
        QCOMPARE(titles(proxy, false).last(), QStringLiteral("Beta call"));
        proxy.setSortByField(QStringLiteral("queuedAt"), false);
        QCOMPARE(titles(proxy, false).first(), QStringLiteral("Beta call"));
        proxy.setSortByField(QStringLiteral("summaryCreatedAt"), true);
        // Beta and Gamma both lack a summary date. Their order between themselves is not part of
        // the check, so the pair is sorted before it is compared.
        QStringList firstTwo = titles(proxy, false).mid(0, 2);
        firstTwo.sort();
        QCOMPARE(firstTwo, (QStringList{QStringLiteral("Beta call"), QStringLiteral("Gamma")}));
        // Only the field given: ascending.
        QVERIFY(QMetaObject::invokeMethod(&proxy, "setSortByField", Q_ARG(QString, QStringLiteral("title"))));
        QCOMPARE(titles(proxy, false).first(), QStringLiteral("Alpha meeting"));
    }

    // While filtered and sorted, rows added, moved by a new date, let in by a change and
    // deleted are shown as a new model over the same library shows them, and an index a
    // view holds follows its row.
    void rowsFollowTheLibrary()
    {
        Library &lib = *m_lib;
        // Gives the long-lived proxy and each fresh one the same source, sorting and folder
        // filter, so a difference between them can come only from how the changes were followed.
        auto shape = [&](RecordingProxyModel &proxy) {
            proxy.setSourceModel(lib.model.get());
            proxy.setSortByField(QStringLiteral("createdAt"), false);
            proxy.setFolderFilter(RecordingProxyModel::NoFolder);
        };
        RecordingProxyModel proxy;
        shape(proxy);
        // A proxy made now filters and sorts the whole list from scratch. Its titles are the
        // yardstick for the one that took the changes step by step.
        auto fresh = [&] {
            RecordingProxyModel other;
            shape(other);
            return titles(other, false);
        };
        QCOMPARE(titles(proxy, false), (QStringList{QStringLiteral("Beta call"), QStringLiteral("delta notes")}));

        int echo = 0;
        auto putBack = qScopeGuard([&] {
            if (echo > 0)
                lib.f.store->deleteRecording(echo);
            // The date is put back by direct SQL, as it was changed below, and the refresh() at
            // the end makes the source model read it.
            QSqlQuery(lib.f.db()).exec(
                QStringLiteral("UPDATE recordings SET created_at = '2024-12-01 10:00:00' WHERE id = %1").arg(lib.delta));
            lib.f.store->setRecordingFolder(lib.alpha, lib.work);
            lib.model->refresh();
        });
        echo = lib.f.store->addRecording(QStringLiteral("Echo review"), lib.f.touch(QStringLiteral("echo.flac")), 10,
                                         false, QDateTime(QDate(2025, 4, 1), QTime(10, 0)));
        QVERIFY(echo > 0);
        QTRY_COMPARE(proxy.count(), 3);
        QCOMPARE(titles(proxy, false), fresh());

        // Newest first the rows are Beta (June), Echo (April) and delta (December 2024), so row 2
        // is delta.
        const QPersistentModelIndex held = proxy.index(2, 0);
        QCOMPARE(held.data(RecordingModel::TitleRole).toString(), QStringLiteral("delta notes"));
        // This writes past the store's own methods, so the source model is told to read again by
        // refresh(). The new date, 1 July 2025, is later than Beta's 5 June, which moves delta
        // from row 2 to row 0, and the persistent index has to go with it.
        QVERIFY(QSqlQuery(lib.f.db()).exec(
            QStringLiteral("UPDATE recordings SET created_at = '2025-07-01 10:00:00' WHERE id = %1").arg(lib.delta)));
        lib.model->refresh();
        QCOMPARE(titles(proxy, false).first(), QStringLiteral("delta notes"));
        QCOMPARE(titles(proxy, false), fresh());
        QCOMPARE(held.row(), 0);

        // Folder 0 takes Alpha out of Work, so it now passes the filter for recordings without a
        // folder.
        QVERIFY(lib.f.store->setRecordingFolder(lib.alpha, 0));
        QTRY_COMPARE(proxy.count(), 4);
        QCOMPARE(titles(proxy, false), fresh());
        QCOMPARE(held.data(RecordingModel::TitleRole).toString(), QStringLiteral("delta notes"));

        QVERIFY(lib.f.store->deleteRecording(echo));
        // Keeps the guard from deleting the same recording a second time.
        echo = 0;
        QTRY_COMPARE(proxy.count(), 3);
        QCOMPARE(titles(proxy, false), fresh());
        QCOMPARE(titles(proxy, false), (QStringList{QStringLiteral("delta notes"), QStringLiteral("Beta call"),
                                                    QStringLiteral("Alpha meeting")}));
    }

    // A change that moves a row in the order and lets it in or out (queued, processed,
    // renamed, moved to a folder, deleted) reaches a view as rows that come and go: the
    // queue sorted by when each was queued both ways, the library without queued
    // recordings newest first, a search sorted by title.
    void changesReachAViewAsRowsThatComeAndGo()
    {
        m_lib.reset();
        auto restore = qScopeGuard([this] { m_lib = std::make_unique<Library>(); });
        Library lib;
        QVERIFY(lib.ok());
        // Beta was queued long before anything the steps queue.
        QVERIFY(QSqlQuery(lib.f.db()).exec(
            QStringLiteral("UPDATE recordings SET queued_at = '2025-01-01 10:00:00' WHERE id = %1").arg(lib.beta)));
        lib.model->refresh();

        using Shape = std::function<void(RecordingProxyModel &)>;
        // The position in this list is used below: 0 is the queue with the oldest first, 1 the
        // same queue reversed, 2 the recordings not queued and 3 the search for "zeta". A change
        // in the order would make the counts checked on proxies[0] and proxies[3] look at the
        // wrong shape.
        const QList<Shape> shapes = {
            [](RecordingProxyModel &proxy) {
                proxy.setFilterMode(RecordingProxyModel::ShowQueuedForProcessing);
                proxy.setSortByField(QStringLiteral("queuedAt"), true);
            },
            [](RecordingProxyModel &proxy) {
                proxy.setFilterMode(RecordingProxyModel::ShowQueuedForProcessing);
                proxy.setSortByField(QStringLiteral("queuedAt"), false);
            },
            [](RecordingProxyModel &proxy) {
                proxy.setFilterMode(RecordingProxyModel::ShowNotQueued);
                proxy.setSortByField(QStringLiteral("createdAt"), false);
            },
            [&lib](RecordingProxyModel &proxy) {
                proxy.setRecordingManager(lib.f.store.get());
                proxy.setSearchText(QStringLiteral("zeta"));
                proxy.setSortByField(QStringLiteral("title"), true);
            },
        };
        // The views and testers point at the proxies, so they are declared after them and
        // destroyed before them. Holding each proxy by pointer keeps its address when the vector
        // grows.
        std::vector<std::unique_ptr<RecordingProxyModel>> proxies;
        std::vector<std::unique_ptr<ViewRows>> views;
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        for (const Shape &shape : shapes) {
            proxies.push_back(std::make_unique<RecordingProxyModel>());
            proxies.back()->setSourceModel(lib.model.get());
            shape(*proxies.back());
            views.push_back(std::make_unique<ViewRows>(proxies.back().get()));
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                proxies.back().get(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
        // The same shape function is applied to a new proxy, so it shows what a full pass over the
        // source model gives at this moment.
        auto fresh = [&](int which) {
            RecordingProxyModel other;
            other.setSourceModel(lib.model.get());
            shapes.at(which)(other);
            return titles(other, false);
        };
        // Each proxy shows what a new one shows, and its view holds as many rows.
        auto check = [&](const char *step) {
            // Changes arrive through the event loop, so the titles get up to five seconds to
            // agree, with a new reference made at each try. The row count is compared without
            // waiting, because the signals must add up whenever the proxy has settled. It returns
            // a bool so that QVERIFY in the test itself stops at the failing step, after the
            // warning has printed what differed.
            for (int which = 0; which < int(proxies.size()); ++which) {
                const RecordingProxyModel &proxy = *proxies.at(size_t(which));
                if (!QTest::qWaitFor([&] { return titles(proxy, false) == fresh(which); }, 5000)) {
                    qWarning() << step << which << titles(proxy, false) << fresh(which);
                    return false;
                }
                if (views.at(size_t(which))->rows != proxy.rowCount()) {
                    qWarning() << step << "view" << which << "holds" << views.at(size_t(which))->rows << "rows of"
                               << proxy.rowCount();
                    return false;
                }
            }
            return true;
        };
        QVERIFY(check("start"));
        QCOMPARE(titles(*proxies[0], false), QStringList{QStringLiteral("Beta call")});

        // Gamma is queued now, long after Beta's date of January 2025, so it sorts second in the
        // ascending queue.
        QVERIFY(lib.f.store->markForProcessing(lib.gamma));
        QTRY_COMPARE(proxies[0]->count(), 2);
        QVERIFY(check("queued"));
        QCOMPARE(titles(*proxies[0], false), (QStringList{QStringLiteral("Beta call"), QStringLiteral("Gamma")}));

        // The last one queued: out of the queue, it sorts before the others.
        QVERIFY(lib.f.store->cancelProcessing(lib.gamma));
        QTRY_COMPARE(proxies[0]->count(), 1);
        QVERIFY(check("processed"));

        // No title held "zeta" before, so this rename lets in the first row of the search. The
        // second rename adds Zeta meeting, which sorts ahead of Zeta notes.
        QVERIFY(lib.f.store->updateRecording(lib.delta, QStringLiteral("Zeta notes")));
        QTRY_COMPARE(proxies[3]->count(), 1);
        QVERIFY(check("renamed"));
        QVERIFY(lib.f.store->updateRecording(lib.alpha, QStringLiteral("Zeta meeting")));
        QTRY_COMPARE(proxies[3]->count(), 2);
        QVERIFY(check("renamed again"));

        // Two changes to one recording with no wait between them: the proxies have to come out
        // right even if they learn of both together.
        QVERIFY(lib.f.store->setRecordingFolder(lib.delta, lib.home));
        QVERIFY(lib.f.store->markForProcessing(lib.delta));
        QTRY_COMPARE(proxies[0]->count(), 2);
        QVERIFY(check("moved to a folder and queued"));

        QVERIFY(lib.f.store->deleteRecording(lib.beta));
        QTRY_COMPARE(proxies[0]->count(), 1);
        QVERIFY(check("deleted"));
    }

    void settersEmitOnlyOnChange()
    {
        Library &lib = *m_lib;
        RecordingProxyModel proxy;
        proxy.setSourceModel(lib.model.get());
        QSignalSpy mode(&proxy, &RecordingProxyModel::filterModeChanged);
        QSignalSpy folder(&proxy, &RecordingProxyModel::folderFilterChanged);
        QSignalSpy search(&proxy, &RecordingProxyModel::searchTextChanged);
        QSignalSpy store(&proxy, &RecordingProxyModel::recordingManagerChanged);
        QSignalSpy count(&proxy, &RecordingProxyModel::countChanged);

        // Setting what is already set, an empty search and no store, must emit nothing.
        proxy.clearSearch();
        proxy.setRecordingManager(nullptr);
        QCOMPARE(search.size(), 0);
        QCOMPARE(store.size(), 0);
        QCOMPARE(count.size(), 0);

        // The second round sets the same values again, so each spy must still hold one signal.
        for (int i = 0; i < 2; ++i) {
            proxy.setFilterMode(RecordingProxyModel::ShowComplete);
            proxy.setFolderFilter(lib.work);
            proxy.setSearchText(QStringLiteral("x"));
        }
        QCOMPARE(mode.size(), 1);
        QCOMPARE(folder.size(), 1);
        QCOMPARE(search.size(), 1);

        // A store refreshes the matches at once, even with an empty search.
        proxy.clearSearch();
        QCOMPARE(search.size(), 2);
        count.clear();
        proxy.setRecordingManager(lib.f.store.get());
        // The count is announced once although the rows stay the same, and setting the same store
        // again announces nothing.
        QCOMPARE(store.size(), 1);
        QCOMPARE(count.size(), 1);
        proxy.setRecordingManager(lib.f.store.get());
        QCOMPARE(store.size(), 1);
        QCOMPARE(count.size(), 1);
    }

    void destroyedStoreIsDropped()
    {
        RecordingProxyModel proxy;
        // A manager made without opening a library is enough here, as the test is about its
        // lifetime.
        auto store = std::make_unique<RecordingManager>();
        proxy.setRecordingManager(store.get());
        QSignalSpy changed(&proxy, &RecordingProxyModel::recordingManagerChanged);
        store.reset();
        QCOMPARE(proxy.recordingManager(), nullptr);
        // The proxy already holds no store after the destruction, so this is no change. The spy
        // shows that neither the destruction nor this call emitted the signal.
        proxy.setRecordingManager(nullptr);
        QCOMPARE(changed.size(), 0);
        proxy.setSearchText(QStringLiteral("rockets"));
        QCOMPARE(proxy.count(), 0);
    }

    void registeredForQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Uses the type as QML does: by import, with the enum value by name and all three
        // properties set while the object is created.
        component.setData("import Havrel 1.0\n"
                          "RecordingProxyModel { filterMode: RecordingProxyModel.ShowComplete; folderFilter: -2;"
                          " searchText: 'abc' }",
                          QUrl());
        // create() returns null if the text has errors, and errorString() then says which. The
        // object is declared after the engine, so it is destroyed before it.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *proxy = qobject_cast<RecordingProxyModel *>(object.get());
        QVERIFY(proxy);
        QCOMPARE(proxy->filterMode(), RecordingProxyModel::ShowComplete);
        QCOMPARE(proxy->folderFilter(), -2);
        QCOMPARE(proxy->searchText(), QStringLiteral("abc"));
    }
};

// The class is declared in this source file, so moc writes its code to the .moc file, which has to
// be included after the class.
QTEST_MAIN(TestRecordingProxyModel)
#include "tst_recordingproxymodel.moc"
