#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QFileDialog;

// Qt's own file dialog (where the desktop has no chooser of its own) sizes its date
// column for a date such as "10/29/81 02:02PM": a date with a four-digit year or a
// month name is cut in the middle. Called right after a file dialog opens, this widens
// that column to the longest date the dialog writes in the system's language and the
// dialog to its columns, within the screen. The type column is widened as the folder's
// rows come in, so a type such as "Plain text document" is not cut either, and the
// "Look in:" and "Files of type:" labels take the words the language's catalogue has.
class FileDialogFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileDialogFit(QObject *parent = nullptr);

    // Fits every file dialog on show; a desktop's own chooser is left as it is.
    Q_INVOKABLE static void fitShown();
    static void fit(QFileDialog *dialog);
    // The width the date column needs in this dialog: the widest date it may show.
    static int dateColumnWidth(const QFileDialog *dialog);
    // The width the type column needs for the types of the folder shown.
    static int typeColumnWidth(const QFileDialog *dialog);

    // After the interface's language changed: every file dialog made before reads in the
    // new language, its sidebar's places included (Qt names them once, when it makes the
    // dialog, and the screens keep their dialogs).
    static void retranslateAll();
};
