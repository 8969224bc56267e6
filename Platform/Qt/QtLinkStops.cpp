#include "Platform/Qt/QtLinkStops.hpp"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr const char* kStopProperty = "veltroLinkStop";
constexpr const char* kHrefProperty = "veltroLinkHref";
// Room around the words for the focus ring.
constexpr int kStopPadding = 3;

class LinkStop final : public QWidget {
public:
    LinkStop(QWidget* host, QtLinkStops::Open* open) : QWidget(host), open_(open) {
        setProperty(kStopProperty, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::TabFocus);
    }

    void forget() { open_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool acts = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!acts || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        if (event->isAutoRepeat() || !open_ || !*open_) return;
        // The handler may take the text (and this stop) apart: it gets its own copy of the link.
        const QString href = property(kHrefProperty).toString();
        const QtLinkStops::Open open = *open_;
        open(href);
    }

private:
    QtLinkStops::Open* open_;
};

// A screen reader hears a stop as the link it is, named by its words.
class LinkStopAccessible final : public QAccessibleWidget {
public:
    explicit LinkStopAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction()) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
    }
};

// Asked of the web engine's objects too, whose classes have no type
// information outside its library: the sanitizer's check of a member call
// would take one for a bad object.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* stopsAccessible(const QString& className, QObject* object) {
    // Stops are plain widgets; anything else is left alone before it is touched.
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->property(kStopProperty).toBool()) return nullptr;
    return new LinkStopAccessible(widget);
}

void installAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(stopsAccessible);
        return true;
    }();
    (void)installed;
}

// The area of the characters [start, end) of the block's layout on the line holding `start`.
QRectF firstLineArea(const QTextLayout& layout, int start, int end) {
    const QTextLine line = layout.lineForTextPosition(start);
    if (!line.isValid()) return {};
    const int lineEnd = std::min(end, line.textStart() + line.textLength());
    const qreal from = line.cursorToX(start);
    const qreal to = line.cursorToX(lineEnd);
    return QRectF(std::min(from, to), line.y(), std::abs(to - from), line.height()).translated(layout.position());
}

} // namespace

QtLinkStops::QtLinkStops(QWidget* host, Open open) : host_(host), open_(std::move(open)) { installAccessible(); }

QtLinkStops::~QtLinkStops() {
    // The host takes its children with it; a stop outliving this (it waits to be deleted) opens nothing.
    for (auto& stop : stops_) {
        if (stop) static_cast<LinkStop*>(stop.data())->forget();
    }
}

void QtLinkStops::place(const std::vector<Link>& links) {
    if (!host_) return;
    stops_.erase(std::remove_if(stops_.begin(), stops_.end(), [](const auto& stop) { return !stop; }), stops_.end());
    while (stops_.size() > links.size()) {
        QWidget* stop = stops_.back();
        stops_.pop_back();
        static_cast<LinkStop*>(stop)->forget();
        stop->hide();
        stop->deleteLater();
    }
    const QRect room = host_->rect();
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (i == stops_.size()) stops_.emplace_back(new LinkStop(host_, &open_));
        QWidget* stop = stops_[i];
        stop->setProperty(kHrefProperty, links[i].href);
        // Named by the link's words; the soft hyphens where they may break are not said.
        const QString name = QString(links[i].text).remove(QChar(0x00AD));
        if (stop->accessibleName() != name) stop->setAccessibleName(name);
        const QRect area = links[i].area.adjusted(-kStopPadding, -kStopPadding, kStopPadding, kStopPadding) & room;
        stop->setGeometry(area);
        stop->setVisible(!area.isEmpty());
        stop->raise();
    }
}

std::vector<QtLinkStops::Link> QtLinkStops::linksOf(const QTextDocument& document, QPointF origin) {
    std::vector<Link> links;
    // Where the last link found ends (document position), to join the runs of one link.
    int lastEnd = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout) continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor()) continue;
            const QString href = format.anchorHref();
            const int start = fragment.position() - block.position();
            const QRect area =
                firstLineArea(*layout, start, start + fragment.length()).translated(origin).toAlignedRect();
            if (!links.empty() && links.back().href == href && lastEnd == fragment.position()) {
                auto& link = links.back();
                link.text += fragment.text();
                if (area.top() == link.area.top()) link.area |= area;
                lastEnd = fragment.position() + fragment.length();
                continue;
            }
            links.push_back({href, fragment.text(), area});
            lastEnd = fragment.position() + fragment.length();
        }
    }
    for (auto& link : links) link.text = link.text.simplified();
    return links;
}

bool QtLinkStops::isStop(const QWidget* widget) { return widget && widget->property(kStopProperty).toBool(); }

QString QtLinkStops::hrefOf(const QWidget* widget) {
    return isStop(widget) ? widget->property(kHrefProperty).toString() : QString();
}

} // namespace platform
