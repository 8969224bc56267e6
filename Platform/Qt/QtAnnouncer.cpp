#include "Platform/Qt/QtAnnouncer.hpp"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr qsizetype kToldKept = 32;
// The notifications a screen reader may still be about to read.
constexpr qsizetype kTellingsKept = 8;

// The notification: no widget of its own (it takes no room and no focus), a
// child of the window as a screen reader walks up from it, and not among the
// window's children as the tree is walked down (what it said stays out of
// the screen's reading).
class NoticeAccessible final : public QAccessibleInterface {
public:
    NoticeAccessible(QObject* notice, QWidget* window) : notice_(notice), window_(window) {}

    bool isValid() const override { return notice_ && window_; }
    QObject* object() const override { return notice_; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && notice_ ? notice_->property("text").toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!window_) return {};
        return {window_->mapToGlobal(QPoint(0, 0)), window_->size()};
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QObject> notice_;
    QPointer<QWidget> window_;
};

} // namespace

QtAnnouncer::QtAnnouncer(QWidget* window) : notice_(new QObject(window)) {
    notice_->setObjectName("announcement");
    // The cache deletes the interface with its object.
    QAccessible::registerAccessibleInterface(new NoticeAccessible(notice_, window));
}

QtAnnouncer::~QtAnnouncer() { delete notice_.data(); }

void QtAnnouncer::announce(const QString& text) {
    const QString said = text.simplified().remove(QChar(0x00AD));
    if (!notice_ || said.isEmpty()) return;
    notice_->setProperty("text", said);
    // The last ones said, for a run without a screen reader to read.
    QStringList told = notice_->property(kToldProperty).toStringList();
    told.push_back(said);
    while (told.size() > kToldKept) told.pop_front();
    notice_->setProperty(kToldProperty, told);
    // Each text is told by a notification of its own: a screen reader reads
    // the text when it takes the telling up, which may be after the next one.
    auto* window = qobject_cast<QWidget*>(notice_->parent());
    if (!window) return;
    auto* telling = new QObject(notice_.data());
    telling->setProperty("text", said);
    QAccessible::registerAccessibleInterface(new NoticeAccessible(telling, window));
    tellings_.push_back(telling);
    while (tellings_.size() > kTellingsKept) delete tellings_.takeFirst().data();
    QAccessibleEvent shown(telling, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace platform
