#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
}

namespace veltro {

class ExpandedCollectionView;

// The comparison panel of the decline page (nib "DeclineOptionDetailView"): a
// bordered card with a two-column heading, which the page fills, and one row
// (DeclineOptionDetailCollectionViewCell) for each decline option below it. Each
// row spans the panel's width and is 70 points high; the list grows with its
// rows and does not scroll. The right heading's image is never shown.
// The 70 points are the rows' height, not an estimate their content refines:
// this toolkit's collection view lays its items out at the size its layout
// gives and has no self-sizing cells, and the list's own height (rows x 70)
// must be known when the page places the panel. The content's texts are a
// short title, one line on the left and two on the right, which fit it.
// Layout is code: the panel makes its own views, as the nib's outlets would
// hold them, so they have getters alone (no caller swaps one for another
// behind the panel's layout), and the list's row size is set on the list in
// fitRows, with no flow-layout outlet kept for it.
class DeclineOptionDetailView : public platform::StackView,
                                public platform::CollectionViewDataSource,
                                public platform::ScrollViewDelegate {
public:
    static constexpr const char* kNibName = "DeclineOptionDetailView";
    static constexpr double kRowHeight = 70;

    DeclineOptionDetailView();
    // Makes the nib (and the rows' nib) loadable by name.
    static void registerNib();

    std::shared_ptr<platform::View> declineDetailsContainer() const { return declineDetailsContainer_; }
    std::shared_ptr<platform::View> headerContainer() const { return headerContainer_; }
    std::shared_ptr<platform::View> leftHeaderContainer() const { return leftHeaderContainer_; }
    std::shared_ptr<platform::View> rightHeaderContainer() const { return rightHeaderContainer_; }
    std::shared_ptr<platform::ImageView> leftHeaderImageView() const { return leftHeaderImageView_; }
    std::shared_ptr<ornamentable::StyledLabel> leftHeaderTitleLabel() const { return leftHeaderTitleLabel_; }
    std::shared_ptr<platform::ImageView> rightHeaderImageView() const { return rightHeaderImageView_; }
    std::shared_ptr<ornamentable::StyledLabel> rightHeaderTitleLabel() const { return rightHeaderTitleLabel_; }
    std::shared_ptr<ExpandedCollectionView> declineOptionDetailCollectionView() const {
        return declineOptionDetailCollectionView_;
    }
    std::shared_ptr<platform::View> dividerView() const { return dividerView_; }
    const std::optional<std::vector<rizirara::EquipmentProtectionEntity::DeclineOptions>>& declineOptions() const {
        return declineOptions_;
    }

    // Replaces the rows.
    void setUpView(std::vector<rizirara::EquipmentProtectionEntity::DeclineOptions> declineOptions);

    void awakeFromNib() override;
    // Every row takes the list's current width.
    void layoutSubviews() override;
    void didMoveToSuperview() override;

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                                const platform::IndexPath& indexPath) override;
    // The window gave the list another width: the rows take it.
    void scrollViewDidChangeVisibleSize(platform::ScrollView& scrollView) override;

private:
    void decorateView();
    // The rows laid out again at that width.
    void fitRows(double width);
    // The list's width as the window shows it, else the panel's once laid
    // out, else the screen's less the page's margins.
    double availableWidth() const;
    std::shared_ptr<platform::CollectionViewCell> createDeclineOptionLongCollectionViewCell(
        platform::CollectionView& collection, const platform::IndexPath& indexPath);

    std::shared_ptr<platform::StackView> declineDetailsContainer_;
    std::shared_ptr<platform::StackView> headerContainer_;
    std::shared_ptr<platform::StackView> leftHeaderContainer_;
    std::shared_ptr<platform::StackView> rightHeaderContainer_;
    std::shared_ptr<platform::ImageView> leftHeaderImageView_;
    std::shared_ptr<ornamentable::StyledLabel> leftHeaderTitleLabel_;
    std::shared_ptr<platform::ImageView> rightHeaderImageView_;
    std::shared_ptr<ornamentable::StyledLabel> rightHeaderTitleLabel_;
    std::shared_ptr<ExpandedCollectionView> declineOptionDetailCollectionView_;
    std::shared_ptr<platform::View> dividerView_;
    std::optional<std::vector<rizirara::EquipmentProtectionEntity::DeclineOptions>> declineOptions_;
};

} // namespace veltro
