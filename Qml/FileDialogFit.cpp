#include "Qml/FileDialogFit.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// The dialog's detail view and its Size, Type and Date Modified columns.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
// Marks a dialog whose rows already refit it as they come in.
constexpr char kRefitsOnRows[] = "_tolvanRefitsOnRows";

QTreeView *detailView(const QFileDialog *dialog)
{
    return dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
}

} // namespace

FileDialogFit::FileDialogFit(QObject *parent)
    : QObject(parent)
{
}

void FileDialogFit::fitShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            fit(dialog);
    }
}

// The width a column needs for the widest of these texts: the item's text margins on
// both sides, as the style draws them, and a little room; never less than its title.
static int columnWidth(const QTreeView *tree, int column, const QStringList &texts)
{
    const QFontMetrics metrics(tree->font());
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    return std::max(widest + 2 * margin + 8, tree->header()->sectionSizeHint(column));
}

int FileDialogFit::dateColumnWidth(const QFileDialog *dialog)
{
    const QTreeView *tree = detailView(dialog);
    if (!tree)
        return 0;
    // The file model writes the time in the system locale's short format; month names and
    // twelve-hour times vary in width, so every month at a late morning and a late evening.
    const QLocale locale = QLocale::system();
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        for (const QTime time : {QTime(10, 58), QTime(23, 58)})
            dates.append(locale.toString(QDateTime(QDate(2028, month, 28), time), QLocale::ShortFormat));
    }
    return columnWidth(tree, kDateColumn, dates);
}

// Sizes as the file model writes them: the system locale's data sizes, up to four
// digits with two decimals.
static int sizeColumnWidth(const QTreeView *tree)
{
    const QLocale locale = QLocale::system();
    QStringList sizes;
    for (qint64 unit = 1024; unit <= qint64(1) << 40; unit *= 1024)
        sizes.append(locale.formattedDataSize(qint64(1023.88 * double(unit))));
    return columnWidth(tree, kSizeColumn, sizes);
}

int FileDialogFit::typeColumnWidth(const QFileDialog *dialog)
{
    const QTreeView *tree = detailView(dialog);
    if (!tree || !tree->model())
        return 0;
    const QAbstractItemModel *model = tree->model();
    QStringList types;
    for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row)
        types.append(model->index(row, kTypeColumn, tree->rootIndex()).data().toString());
    return columnWidth(tree, kTypeColumn, types);
}

// The folder's rows come in after the dialog shows, and again on each folder entered:
// each batch refits the dialog while it shows.
static void refitOnRows(QFileDialog *dialog, QTreeView *tree)
{
    if (!tree->model() || dialog->property(kRefitsOnRows).toBool())
        return;
    dialog->setProperty(kRefitsOnRows, true);
    const auto refit = [dialog] {
        if (dialog->isVisible())
            FileDialogFit::fit(dialog);
    };
    QObject::connect(tree->model(), &QAbstractItemModel::rowsInserted, dialog, refit, Qt::QueuedConnection);
    QObject::connect(tree->model(), &QAbstractItemModel::layoutChanged, dialog, refit, Qt::QueuedConnection);
}

// Qt asks its catalogue for two labels with a shortcut mark ("&Look in:", "Files of
// &type:") that the catalogues of most languages hold only without it: there the words
// without the mark are the language's.
static void translateMarkedLabels(QFileDialog *dialog)
{
    static const struct
    {
        const char *name;
        const char *marked;
        const char *plain;
    } labels[] = {{"lookInLabel", "&Look in:", "Look in:"}, {"fileTypeLabel", "Files of &type:", "Files of type:"}};
    for (const auto &entry : labels) {
        auto *label = dialog->findChild<QLabel *>(QLatin1String(entry.name));
        if (!label)
            continue;
        const QString marked = QCoreApplication::translate("QFileDialog", entry.marked);
        const QString plain = QCoreApplication::translate("QFileDialog", entry.plain);
        label->setText(marked == QLatin1String(entry.marked) && plain != QLatin1String(entry.plain) ? plain : marked);
    }
}

void FileDialogFit::fit(QFileDialog *dialog)
{
    translateMarkedLabels(dialog);
    QTreeView *tree = detailView(dialog);
    if (!tree || tree->header()->count() <= kDateColumn)
        return;
    refitOnRows(dialog, tree);
    QHeaderView *header = tree->header();
    for (const auto &[column, width] : {std::pair(kSizeColumn, sizeColumnWidth(tree)),
                                        std::pair(kTypeColumn, typeColumnWidth(dialog)),
                                        std::pair(kDateColumn, dateColumnWidth(dialog))}) {
        if (!header->isSectionHidden(column))
            header->resizeSection(column, std::max(header->sectionSize(column), width));
    }

    // Room for every shown column beside the vertical scroll bar, within the screen.
    const int wanted = header->length() + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
    const int missing = wanted - tree->width();
    if (missing <= 0)
        return;
    QScreen *screen = dialog->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    int width = dialog->width() + missing;
    if (room.isValid())
        width = std::min(width, room.width());
    QRect frame = dialog->geometry();
    frame.setLeft(frame.left() - (width - frame.width()) / 2);
    frame.setWidth(width);
    if (room.isValid()) {
        if (frame.right() > room.right())
            frame.moveRight(room.right());
        if (frame.left() < room.left())
            frame.moveLeft(room.left());
    }
    dialog->setGeometry(frame);
}

void FileDialogFit::retranslateAll()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog)
            continue;
        // The sidebar names its places when they are set: set again, they are named anew.
        dialog->setSidebarUrls(dialog->sidebarUrls());
        translateMarkedLabels(dialog);
    }
}
