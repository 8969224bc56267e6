#include "Platform/Qt/Adapters/QtCollectionViewAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/CollectionView.hpp"

#include <QFrame>

namespace platform {

QWidget* QtCollectionViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new QFrame(parent);
}

void QtCollectionViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    QtViewStyle::styleBox(widget, *view, {});
}

std::vector<std::shared_ptr<View>> QtCollectionViewAdapter::children(const std::shared_ptr<View>& view) const {
    std::vector<std::shared_ptr<View>> cells;
    for (const auto& item : std::static_pointer_cast<CollectionView>(view)->items()) cells.push_back(item.cell);
    return cells;
}

void QtCollectionViewAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view,
                                           QWidget* widget) const {
    auto collection = std::static_pointer_cast<CollectionView>(view);
    const auto cells = children(view);
    const bool place = context.needsPlacing(*view, widget, cells);
    for (const auto& item : collection->items()) {
        QWidget* w = context.sync(item.cell, widget);
        const auto& f = item.frame;
        w->setGeometry(static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.width),
                       static_cast<int>(f.height));
        if (place) context.placed(*item.cell, w);
    }
    widget->setMinimumHeight(static_cast<int>(collection->contentSize().height));
}

} // namespace platform
