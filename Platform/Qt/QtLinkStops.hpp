#pragma once

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QTextDocument;
class QWidget;

namespace platform {

// The links inside a text, each a Tab stop of its own: a small widget over
// the link's words, named by them, that opens the link on Space or Return as
// a click on it does. The stops let the mouse through (a click goes to the
// text, which opens the link under it) and are drawn only by the focus ring.
class QtLinkStops final {
public:
    struct Link {
        QString href;
        QString text;
        QRect area;  // in the host's coordinates
    };
    using Open = std::function<void(const QString& href)>;

    // `host` holds the stops (a label, or a text view's viewport).
    QtLinkStops(QWidget* host, Open open);
    ~QtLinkStops();
    QtLinkStops(const QtLinkStops&) = delete;
    QtLinkStops& operator=(const QtLinkStops&) = delete;

    // Places one stop over each link, in the text's order; a stop already there
    // is kept for the link in its place (the focus stays on it).
    void place(const std::vector<Link>& links);
    void clear() { place({}); }

    // The links of a laid-out document, their areas moved by `origin` (where
    // the document's top-left is drawn in the host). Neighbouring runs of the
    // same link are one link; a link broken over lines is marked on its first.
    static std::vector<Link> linksOf(const QTextDocument& document, QPointF origin);

    // Whether the widget is a link's stop.
    static bool isStop(const QWidget* widget);
    // The link a stop opens; empty for any other widget.
    static QString hrefOf(const QWidget* widget);

private:
    QPointer<QWidget> host_;
    Open open_;
    std::vector<QPointer<QWidget>> stops_;
};

} // namespace platform
