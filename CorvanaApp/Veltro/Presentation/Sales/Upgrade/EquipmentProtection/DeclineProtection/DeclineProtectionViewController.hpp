#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/DeclineProtectionInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class DeclineProtectionPresenter;

// The reminder of what the customer gives up without device protection
// (storyboard "DeclineProtection"): a header, the comparison panel and two
// buttons, keep the option picked on the offer or go on without protection.
// The sales flow sets the three inputs before the push; the close button in
// place of back returns to the offer. Every appearance builds the page again.
class DeclineProtectionViewController : public SalesListRowViewController,
                                        public DeclineProtectionInputs,
                                        public CartMarker {
public:
    static constexpr const char* kStoryboard = "DeclineProtection";
    static constexpr const char* kCloseImage = "close";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<DeclineProtectionViewController> makeScene();
    // The storyboard and the nibs the page loads by name.
    static void registerScene();

    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    const std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>>& lookupServicesEntity() const {
        return lookupServicesEntity_;
    }
    const std::shared_ptr<rizirara::EquipmentProtectionEntity>& equipmentProtectionEntity() const {
        return equipmentProtectionEntity_;
    }
    const std::optional<std::string>& selectedId() const { return selectedId_; }
    void setSelectedId(std::optional<std::string> selectedId) override { selectedId_ = std::move(selectedId); }
    void setLookupServicesEntity(
        std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>> services) override {
        lookupServicesEntity_ = std::move(services);
    }
    void setEquipmentProtectionEntity(std::shared_ptr<rizirara::EquipmentProtectionEntity> item) override {
        equipmentProtectionEntity_ = std::move(item);
    }
    std::shared_ptr<DeclineProtectionPresenter> presenter() const;

    // The navigation bar's left item: the close button, which asks the presenter to close the page.
    void setBackButtonImage();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // The icons' facts may come in after the page appeared: they draw nothing here.
    void createOverflowIcon(bool isChatEligible = false, std::optional<bool> hasItemsInCart = false) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>> lookupServicesEntity_;
    std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionEntity_;
    std::optional<std::string> selectedId_;
};

} // namespace veltro
