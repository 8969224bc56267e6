#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageView;
class Label;
} // namespace platform
namespace veltroui {
class RoundedCheckbox;
}

namespace veltro {

class ExpandedCollectionView;

// One option card of the protection offer (nib "ProtectionOptionView"): the
// programme's logo, title and price, its features and its disclaimer in a
// bordered container. The offer fills the header, the footer and the card's
// record, then hands over the features. The card shows whether it is the
// picked one only by its border: blue and 1.5 points wide when picked, grey
// and 1 point wide otherwise. The features form a grid of icon-over-title
// cells, three to a row in 80% of the screen's width, that does not scroll and
// grows with its cells. The whole card is the tap target; the offer puts the
// recogniser on it.
class ProtectionOptionView : public platform::StackView, public platform::CollectionViewDataSource {
public:
    static constexpr const char* kNibName = "ProtectionOptionView";
    static constexpr double kPickedBorderWidth = 1.5;
    static constexpr double kBorderWidth = 1;

    ProtectionOptionView();
    // Makes the nib loadable by name.
    static void registerNib();

    std::shared_ptr<platform::ImageView> headerTitleImage() const { return headerTitleImage_; }
    std::shared_ptr<platform::Label> headerTitleLbl() const { return headerTitleLbl_; }
    std::shared_ptr<platform::Label> headerPriceTitle() const { return headerPriceTitle_; }
    std::shared_ptr<platform::Label> footerLbl() const { return footerLbl_; }
    std::shared_ptr<ExpandedCollectionView> protectionFeaturesCollectionView() const {
        return protectionFeaturesCollectionView_;
    }
    // The grid's flow layout: the grid's own flow values, read from it, not
    // a layout object held as an outlet of its own.
    const platform::CollectionViewFlowLayout& protectionFeaturesCollectionViewLayout() const;
    std::shared_ptr<platform::View> protectionOptionView() const { return protectionOptionView_; }
    std::shared_ptr<veltroui::RoundedCheckbox> checkSelectedBtn() const { return checkSelectedBtn_; }
    std::shared_ptr<platform::Label> addendumLbl() const { return addendumLbl_; }

    // The SOC SKU of the card's service.
    const std::string& selectedId() const { return selectedId_; }
    void setSelectedId(std::string id) { selectedId_ = std::move(id); }
    const std::vector<rizirara::EquipmentProtectionEntity::Options>& protectionOptions() const {
        return protectionOptions_;
    }
    // The content of the card's service.
    const std::shared_ptr<rizirara::EquipmentProtectionEntity>& equipmentProtectionItem() const {
        return equipmentProtectionItem_;
    }
    void setEquipmentProtectionItem(std::shared_ptr<rizirara::EquipmentProtectionEntity> item) {
        equipmentProtectionItem_ = std::move(item);
    }
    bool isProtectionOptionSelected() const { return isProtectionOptionSelected_; }
    // Every assignment applies the look of the state given.
    void setIsProtectionOptionSelected(bool selected);

    // Checks the check box, keeps the features and shows them; the border turns grey.
    void setUpView(std::vector<rizirara::EquipmentProtectionEntity::Options> protectionOptions);

    void awakeFromNib() override;

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                                const platform::IndexPath& indexPath) override;

private:
    void updateBorderColor();
    void decorateView();

    std::shared_ptr<platform::StackView> protectionOptionView_;
    std::shared_ptr<platform::ImageView> headerTitleImage_;
    std::shared_ptr<platform::Label> headerTitleLbl_;
    std::shared_ptr<platform::Label> headerPriceTitle_;
    std::shared_ptr<platform::Label> footerLbl_;
    std::shared_ptr<ExpandedCollectionView> protectionFeaturesCollectionView_;
    std::shared_ptr<veltroui::RoundedCheckbox> checkSelectedBtn_;
    std::shared_ptr<platform::Label> addendumLbl_;
    std::string selectedId_;
    std::vector<rizirara::EquipmentProtectionEntity::Options> protectionOptions_;
    std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionItem_;
    bool isProtectionOptionSelected_ = false;
};

} // namespace veltro
