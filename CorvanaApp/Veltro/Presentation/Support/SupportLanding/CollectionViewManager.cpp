/*
 * Feeds a collection view from a DataManager and passes taps on to a delegate. New sections are
 * wrapped in a fresh DataManager, whose assignment reloads the collection, and the collection then
 * asks back for counts and cells. Without data, collection or delegate the calls do nothing or
 * answer with an empty result.
 */
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManager.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManagerDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportCollectionViewCell.hpp"
#include "VeltroUICommon/Items/DataManager.hpp"

namespace veltro {

void CollectionViewManager::setLocalCollectionView(const std::shared_ptr<platform::CollectionView>& collectionView) {
    localCollectionView_ = collectionView;
    if (!collectionView) return;
    // shared_from_this needs a manager already owned by a shared_ptr, so this cannot be called
    // from a constructor or on a manager on the stack.
    auto self = std::dynamic_pointer_cast<CollectionViewManager>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
}

void CollectionViewManager::displayCollectionItems(const std::vector<veltroui::ListRowSection>& sections,
                                                   const std::shared_ptr<platform::ViewController>&) {
    std::vector<veltroui::ListRowSection> shown;
    // Each section is rebuilt with true in place of its own visibility flag: the Support tiles,
    // for one, come in a section made with false.
    for (const auto& section : sections) shown.emplace_back(section.sectionName, section.listRowItems, true);
    // The assignment reloads the collection; a second reload after it would
    // only draw the same tiles again.
    setDataManager(std::make_shared<veltroui::DataManager>(shown));
}

void CollectionViewManager::setDataManager(std::shared_ptr<veltroui::DataManager> dataManager) {
    dataManager_ = std::move(dataManager);
    // The flag has no effect on the reload.
    reload(true);
}

void CollectionViewManager::reload(bool) {
    if (auto collection = localCollectionView()) collection->reloadData();
}

int CollectionViewManager::numberOfItemsInSection(platform::CollectionView&, int section) {
    return dataManager_ ? dataManager_->numberOfRows(section) : 0;
}

std::shared_ptr<platform::CollectionViewCell> CollectionViewManager::cellForItemAt(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    auto item = dataManager_ ? dataManager_->item(indexPath) : nullptr;
    // The collection gets a cell on every path: a plain empty one stands in when there is no item
    // for the path, or when the dequeued cell is of another class.
    if (!item) return std::make_shared<platform::CollectionViewCell>();
    auto tile = std::dynamic_pointer_cast<SupportCollectionViewCell>(
        collectionView.dequeueReusableCell(kReuseIdentifier, indexPath));
    if (!tile) return std::make_shared<platform::CollectionViewCell>();
    tile->configure(*item);
    return tile;
}

void CollectionViewManager::didSelectItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) {
    auto item = dataManager_ ? dataManager_->item(indexPath) : nullptr;
    if (auto listener = delegate(); item && listener) listener->selectedCollectionItem(item);
}

} // namespace veltro
