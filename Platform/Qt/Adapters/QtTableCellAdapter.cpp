/*
 * Draws a table row as two nested layouts side by side: a stretching column for the content and a
 * narrow side for the accessory. The adapter keeps no state, so apply and syncChildren find these
 * pieces again through parts, which depends on the order in which create built them. apply sets
 * margins, the drawn mark and the selection shade, while syncChildren sorts the cell's subviews
 * into column or side. The drawn mark stays in the side layout throughout and is hidden when the
 * cell has an accessory view or no accessory type.
 */
#include "Platform/Qt/Adapters/QtTableCellAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/TableViewCell.hpp"

#include <QBoxLayout>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

constexpr int kMarkWidth = 24;
constexpr int kMarkHeight = 24;
constexpr int kMarkGap = 8;
// A selected cell is shaded (of 255, over what lies under it).
constexpr int kSelectedShade = 15;
const QColor kChevronColor(0xb0, 0xb3, 0xb8);
const QColor kCheckColor(0x00, 0x5c, 0xb9);

// The accessory drawn for an accessory type (no view of its own).
class AccessoryMark final : public QWidget {
public:
    using Type = TableViewCell::AccessoryType;

    explicit AccessoryMark(QWidget* parent) : QWidget(parent) {
        setFixedSize(kMarkWidth, kMarkHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on it is a click on the row
    }

    // Hiding the mark for none also takes its width out of the side layout, so a plain row gives
    // its content the full width.
    void setType(Type type) {
        type_ = type;
        setVisible(type != Type::none);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Every shape is drawn by offsets from this centre, which is (12, 12) in the 24 by 24
        // mark.
        const QPointF c(width() / 2.0, height() / 2.0);
        switch (type_) {
            case Type::disclosureIndicator: chevron(painter, c); break;
            case Type::checkmark: {
                painter.setPen(QPen(kCheckColor, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                QPainterPath check;
                check.moveTo(c + QPointF(-6, 0.5));
                check.lineTo(c + QPointF(-2, 4.5));
                check.lineTo(c + QPointF(6, -5));
                painter.drawPath(check);
                break;
            }
            case Type::detailButton: info(painter, c); break;
            case Type::detailDisclosureButton:
                // Both shapes share the 24 pixels: the circle, centred at x 8 with radius 8, spans
                // 0 to 16, and the chevron, centred at x 20, spans 17.5 to 23.5.
                info(painter, c - QPointF(4, 0));
                chevron(painter, c + QPointF(8, 0));
                break;
            case Type::none: break;
        }
    }

private:
    static void chevron(QPainter& painter, QPointF c) {
        painter.setPen(QPen(kChevronColor, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.moveTo(c + QPointF(-2.5, -6));
        path.lineTo(c + QPointF(3.5, 0));
        path.lineTo(c + QPointF(-2.5, 6));
        painter.drawPath(path);
    }

    static void info(QPainter& painter, QPointF c) {
        painter.setPen(QPen(kCheckColor, 1.6));
        painter.drawEllipse(c, 8, 8);
        painter.setPen(QPen(kCheckColor, 2.0, Qt::SolidLine, Qt::RoundCap));
        // The stem and, above it, the dot of the letter i; the round cap is what makes the single
        // point a round dot.
        painter.drawLine(c + QPointF(0, -1), c + QPointF(0, 4));
        painter.drawPoint(c + QPointF(0, -4));
    }

    Type type_ = Type::none;
};

// Borrowed pointers into one cell's widget, good only while that widget lives.
struct CellParts {
    QVBoxLayout* column;
    QHBoxLayout* side;
    AccessoryMark* mark;
};

CellParts parts(QWidget* widget) {
    // The casts hold only for a widget made by create: item 0 is the column and item 1 the side,
    // so a change to the order there must be made here too.
    auto* row = static_cast<QHBoxLayout*>(widget->layout());
    return {static_cast<QVBoxLayout*>(row->itemAt(0)->layout()), static_cast<QHBoxLayout*>(row->itemAt(1)->layout()),
            widget->findChild<AccessoryMark*>(QString(), Qt::FindDirectChildrenOnly)};
}

} // namespace

QWidget* QtTableCellAdapter::create(QtRenderContext& context, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch of 1 gives the column all the width the side does not need, which keeps the
    // accessory at the right edge.
    row->addLayout(column, 1);
    auto* side = new QHBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    row->addLayout(side);
    auto* mark = new AccessoryMark(frame);
    mark->hide();
    side->addWidget(mark, 0, Qt::AlignVCenter);
    context.watchTaps(frame);
    return frame;
}

void QtTableCellAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto cell = std::static_pointer_cast<TableViewCell>(view);
    // The cast drops fractions, so a margin of 7.9 becomes 7.
    const auto& m = view->layoutHints().margins;
    widget->layout()->setContentsMargins(static_cast<int>(m.left), static_cast<int>(m.top), static_cast<int>(m.right),
                                         static_cast<int>(m.bottom));
    const auto p = parts(widget);
    // An accessory view wins over the accessory type: with both set, no mark is drawn.
    const bool marked = !cell->accessoryView() && cell->accessoryType() != TableViewCell::AccessoryType::none;
    p.mark->setType(marked ? cell->accessoryType() : TableViewCell::AccessoryType::none);
    // A drawn mark has a gap on both sides, so a checkmark takes 8 + 24 + 8 = 40 pixels; an
    // accessory view has only the left gap, and a row with neither has none.
    p.side->setContentsMargins(marked || cell->accessoryView() ? kMarkGap : 0, 0, marked ? kMarkGap : 0, 0);
    auto box = QtViewStyle::box(*view);
    // A selected cell whose selection style is none keeps its usual look.
    const bool shaded = cell->isCellSelected() && cell->selectionStyle() != TableViewCell::SelectionStyle::none;
    // The shade replaces the box's own fill rather than being laid over it.
    if (shaded) box.fill = QColor(0, 0, 0, kSelectedShade);
    QtViewStyle::styleBox(widget, box, {}, shaded);
}

std::vector<std::shared_ptr<View>> QtTableCellAdapter::children(const std::shared_ptr<View>& view) const {
    // An accessory view reaches the side only if it is among these subviews, since syncChildren
    // picks it out of this list.
    return view->subviews();
}

void QtTableCellAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view,
                                      QWidget* widget) const {
    auto cell = std::static_pointer_cast<TableViewCell>(view);
    const auto kids = children(view);
    std::vector<QWidget*> widgets;
    widgets.reserve(kids.size());
    // The widgets stand at the same indexes as their views, which the placing loop below depends
    // on.
    for (const auto& kid : kids) widgets.push_back(context.syncWhenShown(kid, widget));
    if (!context.needsPlacing(*view, widget, kids)) return;
    // From here both layouts are emptied and refilled; deleting their items leaves the widgets
    // alive, and item 0 of the side, the mark, is kept because only create adds it.
    const auto p = parts(widget);
    while (auto* item = p.column->takeAt(0)) delete item;
    // The side holds the drawn mark first; an accessory view comes after it.
    while (p.side->count() > 1) delete p.side->takeAt(1);
    const auto accessory = cell->accessoryView();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Matched by identity, so without an accessory view the subviews go into the column in
        // their own order.
        if (kids[i] == accessory) {
            p.side->addWidget(widgets[i], 0, Qt::AlignVCenter);
        } else {
            p.column->addWidget(widgets[i]);
        }
        context.placed(*kids[i], widgets[i]);
    }
}

} // namespace platform
