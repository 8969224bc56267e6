#include "Platform/Qt/QtBoxPainter.hpp"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {
constexpr const char* kPainterName = "veltroBoxPainter";
constexpr Qt::Edges kAllEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr int kAllCorners = 15;

QtBoxPainter* painterOf(const QWidget* widget) {
    return widget->findChild<QtBoxPainter*>(kPainterName, Qt::FindDirectChildrenOnly);
}

int side(const QtBoxPainter::Box& box, Qt::Edge edge) { return box.edges.testFlag(edge) ? std::max(0, box.border) : 0; }

// The room a border takes inside a frame: a border all round takes its width
// on every side; of a line on one side, only one along the top takes room
// (the tab bar's buttons sit below its line, the navigation bar's line is
// drawn over its bottom edge).
QMargins room(const QtBoxPainter::Box& box) {
    if (box.border <= 0) return {};
    if (box.edges == kAllEdges) return {box.border, box.border, box.border, box.border};
    return {0, box.edges.testFlag(Qt::TopEdge) ? box.border : 0, 0, 0};
}
// The rectangle with the named corners rounded and the others square.
QPainterPath partlyRounded(const QRectF& r, double radius, int corners) {
    const double d = 2.0 * radius;
    QPainterPath path;
    if (corners & 1) {
        path.moveTo(r.left(), r.top() + radius);
        path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
    } else {
        path.moveTo(r.topLeft());
    }
    if (corners & 2) {
        path.lineTo(r.right() - radius, r.top());
        path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
    } else {
        path.lineTo(r.topRight());
    }
    if (corners & 8) {
        path.lineTo(r.right(), r.bottom() - radius);
        path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
    } else {
        path.lineTo(r.bottomRight());
    }
    if (corners & 4) {
        path.lineTo(r.left() + radius, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 270, -90);
    } else {
        path.lineTo(r.bottomLeft());
    }
    path.closeSubpath();
    return path;
}
} // namespace

QtBoxPainter::QtBoxPainter(QWidget* widget) : QObject(widget) {
    setObjectName(kPainterName);
    widget->installEventFilter(this);
}

void QtBoxPainter::paint(QWidget* widget, const Box& box) {
    auto* painter = painterOf(widget);
    if (!painter && box.empty()) return;
    if (!painter) painter = new QtBoxPainter(widget);
    if (painter->box_ == box) return;
    const Box before = painter->box_;
    painter->box_ = box;
    // The border takes room in a frame as its line would. The layouts around
    // it measure it again at once: new margins alone leave a hidden widget's
    // size as its parents last measured it (a chosen pill kept its narrower
    // measure and its text was cut short).
    if (qobject_cast<QFrame*>(widget) && room(before) != room(box)) {
        widget->setContentsMargins(room(box));
        widget->updateGeometry();
    }
    widget->update();
}

QtBoxPainter::Box QtBoxPainter::bar(Qt::Edge line) {
    return {.fill = QColor(0xf7, 0xf7, 0xf7), .border = 1, .borderColor = QColor(0xdd, 0xdd, 0xdd), .edges = line};
}

QtBoxPainter::Box QtBoxPainter::boxOf(const QWidget* widget) {
    const auto* painter = painterOf(widget);
    return painter ? painter->box_ : Box{};
}

bool QtBoxPainter::eventFilter(QObject* watched, QEvent* event) {
    // Drawn before the widget's own paint event, under what it paints.
    if (event->type() == QEvent::Paint && watched == parent() && !box_.empty()) {
        draw(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region());
    }
    return false;
}

void QtBoxPainter::draw(QWidget* widget, const QRegion& region) const {
    QPainter p(widget);
    p.setClipRegion(region);
    const QRect r = widget->rect();
    // Corners too large for the box are drawn square, or as round as the
    // box allows where the box asks for that.
    const int fitted = box_.roundsAsFarAsItFits ? std::min(box_.radius, std::min(r.width(), r.height()) / 2) : box_.radius;
    const bool fits = 2 * fitted <= r.width() && 2 * fitted <= r.height();
    const int rounded = box_.edges == kAllEdges && fits ? fitted : 0;
    const int corners = box_.corners & kAllCorners;
    const int radius = corners == kAllCorners ? rounded : 0;
    // Some corners only: the fill alone is rounded there.
    const bool partly = rounded > 0 && corners != 0 && corners != kAllCorners && box_.border <= 0;
    if (radius > 0 || partly) p.setRenderHint(QPainter::Antialiasing);
    if (box_.fill.isValid() && box_.fill.alpha() > 0) {
        if (partly) {
            p.fillPath(partlyRounded(QRectF(r), rounded, corners), box_.fill);
        } else if (radius > 0) {
            // Up to the middle of the border, where its corners' arcs run.
            const double in = box_.border > 0 ? box_.border / 2.0 : 0.0;
            QPainterPath outline;
            outline.addRoundedRect(QRectF(r).adjusted(in, in, -in, -in), radius - in, radius - in);
            p.fillPath(outline, box_.fill);
        } else {
            p.fillRect(r, box_.fill);
        }
    }
    if (box_.border <= 0 || !box_.borderColor.isValid()) return;
    const int left = side(box_, Qt::LeftEdge), top = side(box_, Qt::TopEdge);
    const int right = side(box_, Qt::RightEdge), bottom = side(box_, Qt::BottomEdge);
    const QColor c = box_.borderColor;
    const double w = box_.border;
    const double d = 2.0 * radius - w;
    const double x = r.x(), y = r.y(), width = r.width(), height = r.height();
    // A corner is an arc along the middle of the line, each side drawing the
    // half next to it (in sixteenths of a degree, counterclockwise from 3 o'clock).
    const QRectF topLeft(x + w / 2, y + w / 2, d, d);
    const QRectF topRight(x + width - 2.0 * radius + w / 2, y + w / 2, d, d);
    const QRectF bottomLeft(x + w / 2, y + height - 2.0 * radius + w / 2, d, d);
    const QRectF bottomRight(x + width - 2.0 * radius + w / 2, y + height - 2.0 * radius + w / 2, d, d);
    struct Arc {
        QRectF rect;
        int start, span;
    };
    struct Side {
        int width;
        QRectF line;
        Arc first, second;
    };
    constexpr int eighth = 45 * 16;
    const Side sides[] = {
        {bottom, {x + radius, y + height - bottom, width - 2.0 * radius, double(bottom)},
         {bottomLeft, -2 * eighth, -eighth}, {bottomRight, -2 * eighth, eighth}},
        {right, {x + width - right, y + radius, double(right), height - 2.0 * radius},
         {topRight, eighth, -eighth}, {bottomRight, 7 * eighth, eighth}},
        {left, {x, y + radius, double(left), height - 2.0 * radius}, {topLeft, 3 * eighth, eighth},
         {bottomLeft, 4 * eighth, eighth}},
        {top, {x + radius, y, width - 2.0 * radius, double(top)}, {topLeft, 3 * eighth, -eighth},
         {topRight, eighth, eighth}},
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap));
    for (const Side& side : sides) {
        if (side.width <= 0) continue;
        p.fillRect(side.line, c);
        if (radius <= 0) continue;
        p.drawArc(side.first.rect, side.first.start, side.first.span);
        p.drawArc(side.second.rect, side.second.start, side.second.span);
    }
}

} // namespace platform
