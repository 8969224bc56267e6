#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QObject;
class QWidget;

namespace platform {

// What a screen reader is told without the focus moving: the title of a
// screen that came in, a confirmation, a new chat line, an error under a
// field. Each is a notification of the window that comes into sight: a screen
// reader says it wherever the focus is.
class QtAnnouncer {
public:
    explicit QtAnnouncer(QWidget* window);
    ~QtAnnouncer();
    QtAnnouncer(const QtAnnouncer&) = delete;
    QtAnnouncer& operator=(const QtAnnouncer&) = delete;

    // Says the text (nothing when it is empty).
    void announce(const QString& text);
    // The object whose accessible interface is the notification, a child of
    // the window named "announcement"; its property kToldProperty holds the
    // last 32 texts said (a QStringList), oldest first.
    QObject* notice() const { return notice_; }
    static constexpr const char* kToldProperty = "veltroTold";

private:
    QPointer<QObject> notice_;
    // The notifications told last, each with its own text (children of the notice).
    QList<QPointer<QObject>> tellings_;
};

} // namespace platform
