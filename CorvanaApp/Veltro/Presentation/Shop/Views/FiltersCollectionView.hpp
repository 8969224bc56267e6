#pragma once

#include "CorvanaApp/Veltro/Presentation/Shop/Views/SizedCollectionView.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

#include <memory>
#include <vector>

namespace veltro {

class FiltersCollectionViewDelegate;

// The Shop tab's grid of filter cards (nib "FiltersCollectionView"): white
// picture cards, two side by side; a tap hands the card's filter to the
// delegate. The cards show no text and keep no selection.
class FiltersCollectionView : public SizedCollectionView,
                              public platform::CollectionViewDataSource,
                              public platform::CollectionViewDelegate {
public:
    using Filter = rizirara::ShopComponentsEntity::AEMDeviceType::Filter;

    static constexpr const char* kNibName = "FiltersCollectionView";
    static constexpr const char* cellID = "filterCell";
    static constexpr const char* kErrorImage = "veltro-fan-background";
    static constexpr double kCornerRadius = 8;
    // The grid's sides and the room between the cards: 20 + card + 10 + card + 20.
    static constexpr double kSideInset = 20;
    static constexpr double kSpacing = 10;

    FiltersCollectionView();
    static void registerNib();

    const std::vector<Filter>& filters() const { return filters_; }
    std::shared_ptr<FiltersCollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<FiltersCollectionViewDelegate>& delegate) { delegate_ = delegate; }
    virtual void populateCollectionView(const std::vector<Filter>& filters);

    // A card's size in a grid `width` wide.
    static platform::Size cardSize(double width);

    void awakeFromNib() override;

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                                const platform::IndexPath& indexPath) override;
    std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collection,
                                                const platform::IndexPath& indexPath) override;
    void didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) override;

protected:
    double collectionHeight(double width) const override;
    void itemsResized() override;

private:
    void setup(platform::CollectionViewCell& cell, int index);

    std::vector<Filter> filters_;
    std::weak_ptr<FiltersCollectionViewDelegate> delegate_;
};

} // namespace veltro
