#pragma once

#include "CorvanaApp/Veltro/Presentation/Shop/Views/SizedCollectionView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

#include <memory>
#include <vector>

namespace veltro {

// The Shop tab's carousel of promotion pictures (nib "PromotionsCollectionView"):
// one rounded card per promotion, the neighbours peeking in at the sides; a
// drag comes to rest on a card. It only shows pictures: a tap does nothing.
class PromotionsCollectionView : public SizedCollectionView,
                                 public platform::CollectionViewDataSource,
                                 public platform::CollectionViewDelegate,
                                 public platform::ScrollViewDelegate {
public:
    static constexpr const char* kNibName = "PromotionsCollectionView";
    static constexpr const char* cellID = "promotionCell";
    static constexpr const char* kPlaceholderImage = "promotion_fallback";
    static constexpr double kHeight = 150;
    static constexpr double kCornerRadius = 8;
    // The carousel's layout: centred cards, 20-point peeks, 10 apart, 20 from the ends.
    static constexpr double kPeekWidth = 20;
    static constexpr double kSpacing = 10;
    static constexpr double kInset = 20;
    // A card keeps a phone's width on a wider window, its neighbours beside it.
    static constexpr double kMostCardWidth = 325;

    PromotionsCollectionView();
    static void registerNib();

    // A getter alone: the list is set by populateCollectionView(), which also
    // reloads the cards; a list set alone would leave the carousel showing the
    // earlier one's cards.
    const std::vector<rizirara::ShopComponentsEntity::Promotion>& promotions() const { return promotions_; }
    virtual void populateCollectionView(const std::vector<rizirara::ShopComponentsEntity::Promotion>& promotions);

    void awakeFromNib() override;

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                                const platform::IndexPath& indexPath) override;
    bool shouldSelectItemAt(platform::CollectionView&, const platform::IndexPath&) override { return false; }
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    void scrollViewWillEndDragging(platform::ScrollView& scrollView, platform::Point velocity,
                                   platform::Point& targetContentOffset) override;

protected:
    double collectionHeight(double width) const override;
    void itemsResized() override;

private:
    void setup(platform::CollectionViewCell& cell, int index);

    std::vector<rizirara::ShopComponentsEntity::Promotion> promotions_;
};

} // namespace veltro
