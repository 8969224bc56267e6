#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
class TextView;
} // namespace platform
namespace rizirara {
class EquipmentProtectionEntity;
}

namespace veltro {

class ImportantDisclosurePresenter;

// The important disclosure of the protection option picked on the offer
// (storyboard "ImportantDisclosure"): its title in the navigation bar, its text
// on a white page and one "OK" that goes back to the offer. The opener sets the
// option's content before the push. The page shows no navigation-bar icons.
class ImportantDisclosureViewController : public SalesListRowViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "ImportantDisclosure";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ImportantDisclosureViewController> makeScene();

    std::shared_ptr<platform::TextView> disclosureTextView() const { return disclosureTextView_; }
    const std::shared_ptr<rizirara::EquipmentProtectionEntity>& equipmentProtectionContent() const {
        return equipmentProtectionContent_;
    }
    void setEquipmentProtectionContent(std::shared_ptr<rizirara::EquipmentProtectionEntity> content) {
        equipmentProtectionContent_ = std::move(content);
    }
    std::shared_ptr<ImportantDisclosurePresenter> presenter() const;

    void loadView() override;
    // Every appearance builds the page again on a white background.
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void createOverflowIcon(bool isChatEligible = false, std::optional<bool> hasItemsInCart = false) override;
    // The content's disclosure title; empty without content.
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::TextView> disclosureTextView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionContent_;
};

} // namespace veltro
