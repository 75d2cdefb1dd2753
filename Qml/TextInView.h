#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Draws only the lines of a text area that are in its view (the clip of the Flickable
// it scrolls in). A TextEdit otherwise rebuilds the drawing of every line on each change
// of its text, so a transcript that grows by a batch at a time costs each frame more
// than the one before. Set on the text area:
//     TextInView.enabled: true
// Setting the area's text turns this off again for a text of up to 10,000 characters
// (Qt's own rule for a text it is given whole): empty such an area with clear().
class TextInView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TextInView is an attached property of a text area.")
    QML_ATTACHED(TextInView)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit TextInView(QObject *parent = nullptr);

    static TextInView *qmlAttachedProperties(QObject *object);

    bool isEnabled() const;
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

private:
    QQuickItem *item() const;
};
