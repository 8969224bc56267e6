#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/BaseViewManager.hpp"

#include <memory>
#include <vector>

namespace platform {
class ViewController;
}
namespace veltroui {
class DataManager;
}

namespace veltro {

class CollectionViewManagerDelegate;

// The data source and delegate of the Support tab's tile collection: one
// "SupportCell" per tile of the first section, a tapped tile reported to the
// delegate (the tile stays unselected).
class CollectionViewManager : public veltroui::BaseViewManager,
                              public platform::CollectionViewDataSource,
                              public platform::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "SupportCell";

    std::shared_ptr<platform::CollectionView> localCollectionView() const { return localCollectionView_.lock(); }
    // Becomes the collection's data source and delegate.
    void setLocalCollectionView(const std::shared_ptr<platform::CollectionView>& collectionView);
    std::shared_ptr<CollectionViewManagerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CollectionViewManagerDelegate>& delegate) { delegate_ = delegate; }
    const std::shared_ptr<veltroui::DataManager>& dataManager() const { return dataManager_; }
    // Every new set of tiles reloads the collection.
    void setDataManager(std::shared_ptr<veltroui::DataManager> dataManager);

    // Replaces every tile with the sections' items (a section's own visibility
    // does not hide its tiles) and reloads the collection.
    void displayCollectionItems(const std::vector<veltroui::ListRowSection>& sections,
                                const std::shared_ptr<platform::ViewController>& viewController);
    void reload(bool animated);

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collectionView,
                                                                const platform::IndexPath& indexPath) override;
    void didSelectItemAt(platform::CollectionView& collectionView, const platform::IndexPath& indexPath) override;

private:
    std::weak_ptr<platform::CollectionView> localCollectionView_;
    // Held weakly: the delegate is the screen that owns this manager, and a
    // strong hold both ways would keep the two alive after the screen goes.
    std::weak_ptr<CollectionViewManagerDelegate> delegate_;
    std::shared_ptr<veltroui::DataManager> dataManager_;
};

} // namespace veltro
