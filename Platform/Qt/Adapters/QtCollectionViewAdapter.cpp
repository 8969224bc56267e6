#include "Platform/Qt/Adapters/QtCollectionViewAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtScrollBox.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <cmath>

namespace platform {

namespace {

QPoint offsetOf(const ScrollView& view) { return {QtViewStyle::px(view.contentOffset().x), QtViewStyle::px(view.contentOffset().y)}; }

} // namespace

QWidget* QtCollectionViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* box = new QtScrollBox(parent);
    box->setWidgetResizable(false);
    auto* canvas = new QWidget;
    box->setWidget(canvas);
    box->viewport()->setAutoFillBackground(false);
    box->onScroll = [box](QPoint offset) {
        auto view = bound<CollectionView>(box);
        if (!view) return;
        UIDriver::scroll(view, {static_cast<double>(offset.x()), static_cast<double>(offset.y())});
        box->showOffset(offsetOf(*view));
    };
    box->offsetWanted = [box] {
        auto view = bound<CollectionView>(box);
        return view ? offsetOf(*view) : box->offset();
    };
    return box;
}

void QtCollectionViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto collection = std::static_pointer_cast<CollectionView>(view);
    auto* box = static_cast<QtScrollBox*>(widget);
    const auto frame = collection->frame();
    if (!view->layoutHints().height) box->setOwnHeight(frame.height > 0 ? QtViewStyle::px(frame.height) : 0);
    box->setPaging(collection->isPagingEnabled(), QSize(QtViewStyle::px(frame.width), QtViewStyle::px(frame.height)));
    box->setScrollable(collection->isScrollEnabled());
    QtViewStyle::styleBox(box, *view, {});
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
    for (const auto& item : collection->items()) {
        QWidget* w = context.sync(item.cell, canvas);
        const auto& f = item.frame;
        w->setGeometry(QtViewStyle::px(f.x), QtViewStyle::px(f.y), QtViewStyle::px(f.width), QtViewStyle::px(f.height));
        if (place) context.placed(*item.cell, w);
    }
    const auto content = collection->contentSize();
    canvas->setFixedSize(std::max(1, QtViewStyle::px(content.width)), std::max(0, QtViewStyle::px(content.height)));
    box->updateGeometry();
    box->showOffset(offsetOf(*collection));
}

} // namespace platform
