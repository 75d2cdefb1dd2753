#include "Qml/TextInView.h"

#include <QQuickItem>

TextInView::TextInView(QObject *parent)
    : QObject(parent)
{
}

TextInView *TextInView::qmlAttachedProperties(QObject *object)
{
    return new TextInView(object);
}

QQuickItem *TextInView::item() const
{
    return qobject_cast<QQuickItem *>(parent());
}

bool TextInView::isEnabled() const
{
    const QQuickItem *text = item();
    return text && text->flags().testFlag(QQuickItem::ItemObservesViewport);
}

void TextInView::setEnabled(bool enabled)
{
    QQuickItem *text = item();
    if (!text || isEnabled() == enabled)
        return;
    // The text item observes its viewport: it builds the lines in view, and again
    // when scrolling moves the view past the lines it built.
    text->setFlag(QQuickItem::ItemObservesViewport, enabled);
    emit enabledChanged();
}
