// Entry of the kit's Qt Quick tests: sets the interface's style and gives the tests
// `testSupport`, which switches the interface language the way the shell does and counts
// live objects.
#include <QtQuickTest/quicktest.h>
#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTranslator>
#include <memory>

#include "Utils/QmlModule.h"

namespace {

// The date pattern of each interface language, as the translation files carry it.
class DatesTranslator : public QTranslator
{
public:
    explicit DatesTranslator(const QString &language)
        : m_pattern(patternFor(language))
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Dates") == 0 && qstrcmp(sourceText, "MMM d, yyyy") == 0)
            return m_pattern;
        return {};
    }

private:
    static QString patternFor(const QString &language)
    {
        if (language == u"da" || language == u"de" || language == u"nb")
            return QStringLiteral("d. MMM yyyy");
        static const QStringList dayMonthYear = {"es", "fr", "it", "nl", "pl", "pt", "ru", "sv"};
        if (dayMonthYear.contains(language))
            return QStringLiteral("d MMM yyyy");
        if (language == u"fi")
            return QStringLiteral("d.M.yyyy");
        if (language == u"ja")
            return QStringLiteral("yyyy年M月d日");
        if (language == u"ko")
            return QStringLiteral("yyyy년 M월 d일");
        return {};
    }

    QString m_pattern;
};

} // namespace

class TestSupportObject : public QObject
{
    Q_OBJECT
public:
    explicit TestSupportObject(QQmlEngine *engine)
        : QObject(engine)
        , m_engine(engine)
    {
    }

    // What the shell does on a language change: translators, default locale, retranslate.
    Q_INVOKABLE void setLanguage(const QString &language)
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator = std::make_unique<DatesTranslator>(language);
        QCoreApplication::installTranslator(m_translator.get());
        QLocale::setDefault(QLocale(language));
        m_engine->retranslate();
    }

    // Live objects under root (itself included) that inherit className.
    Q_INVOKABLE int countObjects(QObject *root, const QString &className) const
    {
        if (!root)
            return 0;
        const QByteArray name = className.toLatin1();
        int count = root->inherits(name.constData()) ? 1 : 0;
        const QList<QObject *> children = root->findChildren<QObject *>();
        for (QObject *child : children) {
            if (child->inherits(name.constData()))
                ++count;
        }
        return count;
    }

private:
    QQmlEngine *m_engine;
    std::unique_ptr<DatesTranslator> m_translator;
};

class TolvanKitSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        Tolvan::useQmlModule();
        // The interface's style, as the shell selects it.
        qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testSupport"),
                                                  new TestSupportObject(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tolvan_uikit, TolvanKitSetup)

#include "qmlsetup.moc"
