#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

#include "WindowPicture.h"

class QQmlEngine;
class QQuickWindow;
class QTextStream;
class QTranslator;

namespace TestSupport {

class TempHome;

// The interface as the program prepares it before its first window: the program's QML
// module, the Material style with the program's accent, and US English with the
// English catalogue's plural forms.
void prepareInterface();

// Texts a test's translation carries for one language: "context|source" -> translation.
using Translations = QHash<QString, QString>;
using TranslationsFor = std::function<Translations(const QString &language)>;

// What every Qt Quick test reaches as `testSupport`.
class QmlTestHelper : public QObject
{
    Q_OBJECT
public:
    QmlTestHelper(QQmlEngine *engine, TranslationsFor translations, QString screenshotDir = {});
    ~QmlTestHelper() override;

    // What the shell does on a language change: the translation, the default locale,
    // and the interface retranslated. The translation is the test's own table when it
    // has one, else the program's catalogues as they ship.
    Q_INVOKABLE void setLanguage(const QString &language);
    // Live objects under root (itself included) that inherit className.
    Q_INVOKABLE int countObjects(QObject *root, const QString &className) const;
    // A picture of the window as <screenshot folder>/<name>.png, for a person to check
    // (saveWindowPicture); false without a screenshot folder.
    Q_INVOKABLE bool saveWindowPicture(QQuickWindow *window, const QString &name) const;
    // The file dialog that shows, as drawn: its "title", "folder" (a local path), the names
    // its list shows ("entries", sorted), the "fileName" in its name field, the "filter"
    // shown, whether its file "list", "nameField"
    // and "filterBox" show, and the "blackShare" of its picture (0-1). Empty when no file
    // dialog shows. `name` saves its picture in the screenshot folder, when given.
    Q_INVOKABLE QVariantMap shownFileDialog(const QString &name = {}) const;

private:
    QQmlEngine *m_engine;
    TranslationsFor m_translations;
    QString m_screenshotDir;
    std::unique_ptr<QTranslator> m_translator;
};

// The setup object of a Qt Quick test program. Prepares the interface (in a temporary
// home of its own unless told otherwise) and gives every engine `testSupport` and
// whatever the program's own `context` adds.
class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        bool tempHome = true;
        TranslationsFor translations;
        // Adds the program's context properties; `home` is empty without a temporary home.
        std::function<void(QQmlEngine *engine, const QString &home)> context;
        // Where testSupport.saveWindowPicture puts its pictures.
        QString screenshotDir = {};
    };

    explicit QmlTestSetup(Options options);
    ~QmlTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    Options m_options;
    std::unique_ptr<TempHome> m_home;
};

// Runs the tst_*.qml files of sourceDir under the widgets' application type (the tray,
// menus and message boxes need it).
int runQmlTests(int argc, char **argv, const char *name, const char *sourceDir, QmlTestSetup *setup);

} // namespace TestSupport
