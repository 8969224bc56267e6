#include "Platform/Qt/Adapters/QtCollectionViewAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtScrollBox.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {

QPoint offsetOf(const ScrollView& view) { return {QtViewStyle::px(view.contentOffset().x), QtViewStyle::px(view.contentOffset().y)}; }

// The place the flow layout gave a cell, before it was fitted to the room.
constexpr const char* kLaidOutProperty = "veltroLaidOut";

bool scrollsDown(const CollectionView& collection) {
    return collection.layout().scrollDirection == CollectionViewFlowLayout::ScrollDirection::vertical;
}

// A list that scrolls down never scrolls sideways: its cells end at the
// right edge of the room the window gives it (a row laid out for a wider
// guess of that room is narrowed to it), and the canvas is as wide as the room.
void fitToRoom(QtScrollBox* box, int room) {
    auto collection = QtViewAdapter::bound<CollectionView>(box);
    QWidget* canvas = box->widget();
    if (!collection || !canvas || !scrollsDown(*collection) || room <= 0) return;
    for (auto* cell : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect laidOut = cell->property(kLaidOutProperty).toRect();
        if (laidOut.isNull()) continue;
        QRect shown = laidOut;
        if (shown.right() >= room) shown.setRight(std::max(shown.left(), room - 1));
        if (cell->geometry() != shown) cell->setGeometry(shown);
    }
    if (canvas->width() != room) canvas->setFixedWidth(room);
}

// The view's scroll target in the middle of the room, as far as the canvas
// scrolls, placed by the cell as drawn: a cell widened for its content (and
// the cells it pushed on) stands elsewhere than the flow layout put it.
void placeScrollTarget(QtScrollBox* box) {
    auto collection = QtViewAdapter::bound<CollectionView>(box);
    QWidget* canvas = box->widget();
    if (!collection || !canvas) return;
    const auto target = collection->scrollTarget();
    const int room = box->viewport()->width();
    if (!target || room <= 0) return;
    const auto cell = collection->cellForItem(*target);
    if (!cell) return;
    for (auto* child : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (QtViewAdapter::boundView(child) != cell) continue;
        const int furthest = std::max(0, canvas->width() - room);
        const int x = std::clamp(child->geometry().center().x() - room / 2, 0, furthest);
        collection->setContentOffset({static_cast<double>(x), collection->contentOffset().y});
        return;
    }
}

} // namespace

QWidget* QtCollectionViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* box = new QtScrollBox(parent);
    box->setWidgetResizable(false);
    auto* canvas = new QWidget;
    box->setWidget(canvas);
    // The scroll area fills the widget it holds with the window colour; the
    // room between the cells shows the collection's own background instead.
    canvas->setAutoFillBackground(false);
    box->viewport()->setAutoFillBackground(false);
    box->onScroll = [box](QPoint offset) {
        auto view = bound<CollectionView>(box);
        if (!view) return;
        view->clearScrollTarget();  // the person's own scrolling
        UIDriver::scroll(view, {static_cast<double>(offset.x()), static_cast<double>(offset.y())});
        box->showOffset(offsetOf(*view));
    };
    box->offsetWanted = [box] {
        auto view = bound<CollectionView>(box);
        return view ? offsetOf(*view) : box->offset();
    };
    // The room the window gives is the view's: items laid out to its width follow it.
    box->onLayout = [box](QSize room, QSize) {
        if (auto view = bound<CollectionView>(box); view && room.width() > 0) {
            view->setVisibleSize(Size{static_cast<double>(room.width()), static_cast<double>(room.height())});
        }
        fitToRoom(box, room.width());
        placeScrollTarget(box);
        if (auto view = bound<CollectionView>(box); view && view->scrollTarget()) box->showOffset(offsetOf(*view));
    };
    box->watchContent();
    return box;
}

void QtCollectionViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto collection = std::static_pointer_cast<CollectionView>(view);
    auto* box = static_cast<QtScrollBox*>(widget);
    const auto frame = collection->frame();
    if (!view->layoutHints().height) box->setOwnHeight(frame.height > 0 ? QtViewStyle::px(frame.height) : 0);
    box->setPaging(collection->isPagingEnabled(), QSize(QtViewStyle::px(frame.width), QtViewStyle::px(frame.height)));
    box->setScrollable(collection->isScrollEnabled());
    QtViewStyle::styleBox(box, *view);
}

std::vector<std::shared_ptr<View>> QtCollectionViewAdapter::children(const std::shared_ptr<View>& view) const {
    std::vector<std::shared_ptr<View>> cells;
    for (const auto& item : std::static_pointer_cast<CollectionView>(view)->items()) cells.push_back(item.cell);
    return cells;
}

void QtCollectionViewAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view,
                                           QWidget* widget) const {
    auto collection = std::static_pointer_cast<CollectionView>(view);
    auto* box = static_cast<QtScrollBox*>(widget);
    QWidget* canvas = box->widget();
    const auto cells = children(view);
    const bool place = context.needsPlacing(*view, canvas, cells);
    // Along a sideways line a cell whose content needs more room than its
    // frame (a button's title in Qt's font) widens, and the cells after it move on.
    const bool sideways =
        collection->layout().scrollDirection == CollectionViewFlowLayout::ScrollDirection::horizontal;
    std::map<int, int> widenedBefore;  // by line (a cell's top): the room the cells before took
    int right = 0;
    for (const auto& item : collection->items()) {
        QWidget* w = context.sync(item.cell, canvas);
        const auto& f = item.frame;
        const int top = QtViewStyle::px(f.y);
        int& widened = widenedBefore[top];
        int width = QtViewStyle::px(f.width);
        const int x = QtViewStyle::px(f.x) + widened;
        if (sideways) {
            const int needed = w->minimumSizeHint().width();
            if (needed > width) {
                widened += needed - width;
                width = needed;
            }
        }
        const QRect laidOut(x, top, width, QtViewStyle::px(f.height));
        w->setProperty(kLaidOutProperty, laidOut);
        w->setGeometry(laidOut);
        right = std::max(right, x + width);
        if (place) context.placed(*item.cell, w);
    }
    const auto content = collection->contentSize();
    canvas->setFixedSize(std::max({1, right, QtViewStyle::px(content.width)}),
                         std::max(0, QtViewStyle::px(content.height)));
    fitToRoom(box, box->viewport()->width());
    placeScrollTarget(box);
    box->updateGeometry();
    box->showOffset(offsetOf(*collection));
}

} // namespace platform
