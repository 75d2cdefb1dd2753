// Qt's own file dialog (where the desktop has no chooser) in the interface's language,
// also after a live switch: the dialog the screens made in Japanese reads in Polish once
// the user picks Polish, its sidebar and its labels as Qt's catalogue has them (Qt asks
// for "&Look in:" and "Files of &type:", the catalogue holds them without the mark).
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include "App/Translations.h"
#include "Qml/FileDialogFit.h"

namespace {

QFileDialog *shownDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// What the dialog shows: its sidebar's entries and its labels.
struct Shown
{
    QStringList sidebar;
    QString lookIn;
    QString fileType;
};

Shown read(QFileDialog *dialog)
{
    Shown shown;
    if (const auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"))) {
        for (int row = 0; row < sidebar->model()->rowCount(); ++row)
            shown.sidebar.append(sidebar->model()->index(row, 0).data().toString());
    }
    if (const auto *label = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel")))
        shown.lookIn = label->text();
    if (const auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileTypeLabel")))
        shown.fileType = label->text();
    return shown;
}

} // namespace

class TestFileDialogLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { Translations::installTranslations(QStringLiteral("en")); }

    void dialogFollowsTheSwitch_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file dialog") << "FileDialog { nameFilters: [\"Text (*.txt)\"] }";
        QTest::newRow("folder dialog") << "FolderDialog {}";
    }

    void dialogFollowsTheSwitch()
    {
        QFETCH(QString, kind);
        QQmlEngine engine;
        Translations::installTranslations(QStringLiteral("ja"));
        Translations::retranslate(&engine);
        QQmlComponent component(&engine);
        component.setData("import Qt.labs.platform\n" + kind.toUtf8(), QUrl());
        std::unique_ptr<QObject> dialog(component.create());
        QVERIFY2(dialog, qPrintable(component.errorString()));
        QTemporaryDir dir;
        dialog->setProperty("folder", QUrl::fromLocalFile(dir.path()));

        // As the screens open it: fitted once it shows.
        const auto open = [&dialog] {
            QMetaObject::invokeMethod(dialog.get(), "open");
            QFileDialog *shown = nullptr;
            [&] { QTRY_VERIFY_WITH_TIMEOUT((shown = shownDialog()), 10000); }();
            FileDialogFit::fitShown();
            return shown;
        };
        QFileDialog *japanese = open();
        QVERIFY(japanese);
        QVERIFY2(read(japanese).sidebar.contains(QStringLiteral("コンピュータ")), qPrintable(read(japanese).sidebar.join(", ")));
        QCOMPARE(read(japanese).lookIn, QStringLiteral("アドレス:"));
        QMetaObject::invokeMethod(dialog.get(), "close");
        QTRY_VERIFY(!shownDialog());

        Translations::installTranslations(QStringLiteral("pl"));
        Translations::retranslate(&engine);
        QFileDialog *polish = open();
        QVERIFY(polish);
        const Shown shown = read(polish);
        const QString computer = QCoreApplication::translate("QFileSystemModel", "Computer");
        QCOMPARE(computer, QStringLiteral("Komputer"));
        QVERIFY2(shown.sidebar.contains(computer) && !shown.sidebar.contains(QStringLiteral("コンピュータ")),
                 qPrintable(shown.sidebar.join(", ")));
        QCOMPARE(shown.lookIn, QStringLiteral("Szukaj w:"));
        if (kind.startsWith(u"FileDialog"))
            QCOMPARE(shown.fileType, QStringLiteral("Pliki rodzaju:"));
        QMetaObject::invokeMethod(dialog.get(), "close");
        QTRY_VERIFY(!shownDialog());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestFileDialogLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialog_language.moc"
