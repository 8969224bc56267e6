#pragma once

#include <memory>

namespace veltroui {
class ListRowItem;
}

namespace veltro {

// Told of a tapped tile of a CollectionViewManager.
class CollectionViewManagerDelegate {
public:
    virtual ~CollectionViewManagerDelegate() = default;
    virtual void selectedCollectionItem(const std::shared_ptr<veltroui::ListRowItem>& item) = 0;
};

} // namespace veltro
