/*
 * Prepares the process for Qt Quick tests and gives their QML a helper object named testSupport.
 * runQmlTests() creates the application and hands control to Qt Quick Test, which calls back into
 * QmlTestSetup: first applicationAvailable(), which sets up the home, module, style and language,
 * then qmlEngineAvailable(), which registers the helper. From QML the helper switches languages,
 * counts objects, saves window pictures and reports on an open widgets file dialog.
 */
#include "QmlTestSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>
#include <QQuickStyle>
#include <QTranslator>
#include <QtQuickTest/quicktest.h>

#include "TestSupport.h"
#include "App/QmlModule.h"
#include "App/Translations.h"

namespace TestSupport {

namespace {

class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(Translations texts)
        : m_texts(std::move(texts))
    {
    }
    // Without a loaded catalogue the base class calls itself empty, and installTranslator() would
    // then send no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A missing key yields a null string, which makes Qt ask the next translator and in the
        // end show the source text. Disambiguation and plural count are ignored.
        return m_texts.value(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(sourceText));
    }

private:
    Translations m_texts;
};

} // namespace

void prepareInterface()
{
    Tolvan::useQmlModule();
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    // Has to happen before the first Qt Quick Controls import loads, since the style cannot change
    // after that.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // US English with the English catalogue, as the program falls back to it: counted
    // texts read "1 item", "2 items".
    installTranslations(QStringLiteral("en"));
}

QmlTestHelper::QmlTestHelper(QQmlEngine *engine, TranslationsFor translations, QString screenshotDir)
    : QObject(engine)
    , m_engine(engine)
    , m_translations(std::move(translations))
    , m_screenshotDir(std::move(screenshotDir))
{
}

QmlTestHelper::~QmlTestHelper()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void QmlTestHelper::setLanguage(const QString &language)
{
    // The old table goes first: left installed, it would answer for texts the new language lacks.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (m_translations) {
        m_translator = std::make_unique<TableTranslator>(m_translations(language));
        QCoreApplication::installTranslator(m_translator.get());
        QLocale::setDefault(QLocale(language));
    } else {
        installTranslations(language);
    }
    ::Translations::retranslate(m_engine);
}

int QmlTestHelper::countObjects(QObject *root, const QString &className) const
{
    if (!root)
        return 0;
    const QByteArray name = className.toLatin1();
    int count = root->inherits(name.constData()) ? 1 : 0;
    // findChildren() searches recursively along QObject ownership, so an item that is merely
    // placed under root visually is not counted. inherits() also accepts subclasses of the named
    // class.
    const QList<QObject *> children = root->findChildren<QObject *>();
    for (QObject *child : children) {
        if (child->inherits(name.constData()))
            ++count;
    }
    return count;
}

bool QmlTestHelper::saveWindowPicture(QQuickWindow *window, const QString &name) const
{
    if (!window || m_screenshotDir.isEmpty() || !QDir().mkpath(m_screenshotDir))
        return false;
    QTextStream out(stdout);
    return TestSupport::saveWindowPicture(window, m_screenshotDir + QLatin1Char('/') + name + QStringLiteral(".png"), out);
}

QVariantMap QmlTestHelper::shownFileDialog(const QString &name) const
{
    QFileDialog *dialog = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<QFileDialog *>(widget); found && found->isVisible())
            dialog = found;
    }
    if (!dialog)
        return {};
    // RGB32 stores a pixel in 32 bits, which is what lets the loop read a scan line as an array of
    // QRgb.
    const QImage picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 black = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Near-black counts too: all three channels under 24. In a 400 x 300 picture, 30000
            // such pixels give a blackShare of 0.25.
            if (qRed(line[x]) < 24 && qGreen(line[x]) < 24 && qBlue(line[x]) < 24)
                ++black;
        }
    }
    if (!name.isEmpty() && !m_screenshotDir.isEmpty()) {
        QDir().mkpath(m_screenshotDir);
        picture.save(m_screenshotDir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // A part squeezed to zero width counts as not shown, as does one the dialog does not have.
    const auto shows = [dialog](QWidget *part) { return part && part->isVisibleTo(dialog) && part->width() > 0; };
    // These are the object names inside Qt's own dialog. A part that is not found leaves its text
    // empty and its flag false.
    const auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
    const auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *filterBox = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QStringList entries;
    // Reads the tree when it shows, otherwise the list. Rows are counted under the view's root
    // index, which is the open folder, and column 0 holds the name.
    if (const QAbstractItemView *view = shows(const_cast<QTreeView *>(tree)) ? static_cast<const QAbstractItemView *>(tree) : list) {
        for (int row = 0; view->model() && row < view->model()->rowCount(view->rootIndex()); ++row)
            entries.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
    }
    entries.sort();
    return {
        {QStringLiteral("entries"), entries},
        {QStringLiteral("title"), dialog->windowTitle()},
        {QStringLiteral("folder"), dialog->directory().absolutePath()},
        {QStringLiteral("fileName"), nameField ? nameField->text() : QString()},
        {QStringLiteral("filter"), filterBox ? filterBox->currentText() : QString()},
        {QStringLiteral("list"), shows(const_cast<QListView *>(list)) || shows(const_cast<QTreeView *>(tree))},
        {QStringLiteral("nameField"), shows(nameField)},
        {QStringLiteral("filterBox"), shows(filterBox)},
        {QStringLiteral("blackShare"), picture.isNull() ? 1.0 : double(black) / (qint64(picture.width()) * picture.height())},
    };
}

QmlTestSetup::QmlTestSetup(Options options)
    : m_options(std::move(options))
{
}

QmlTestSetup::~QmlTestSetup() = default;

void QmlTestSetup::applicationAvailable()
{
    if (m_options.tempHome) {
        // The home comes before prepareInterface(), so that whatever looks up user folders from
        // there on finds the temporary ones.
        m_home = std::make_unique<TempHome>();
        setAppNames();
    }
    prepareInterface();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    // The engine is the helper's parent and deletes it, which also takes the helper's translator
    // out of the application.
    engine->rootContext()->setContextProperty(QStringLiteral("testSupport"),
                                              new QmlTestHelper(engine, m_options.translations, m_options.screenshotDir));
    if (m_options.context)
        m_options.context(engine, m_home ? m_home->path() : QString());
}

int runQmlTests(int argc, char **argv, const char *name, const char *sourceDir, QmlTestSetup *setup)
{
    // Qt Quick Test creates a QGuiApplication only when no application exists, so this one stays
    // in use and widgets work.
    QApplication app(argc, argv);
    return quick_test_main_with_setup(argc, argv, name, sourceDir, setup);
}

} // namespace TestSupport
