#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/EquipmentProtectionSelection.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Button;
class DispatchGroup;
class GestureRecognizer;
} // namespace platform

namespace veltro {

class EquipmentProtectionViewController;
class ErrorEntity;
class ProtectionOptionView;

// The protection offer. Each appearance is one load pass: the protection
// services offered for the session's device, then the content of every
// service at once; the page is built when all contents are in, or the first
// failure is shown and closes the screen (an empty offer is a system error).
// The pick survives reloads; a pick that is no longer offered is dropped.
// Continue replaces the session's protection with the picked service and asks
// for the next step; skip empties it and asks for the decline page, which the
// sales flow opens with this presenter's selection. Continue, skip and the
// disclosure row run through the tap guard.
class EquipmentProtectionPresenter : public SalesBasePresenter,
                                     public SalesFlowCoordinator,
                                     public EquipmentProtectionSelection {
public:
    using Services = std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>;
    // A service with its content, in the order the contents arrived.
    using ProtectionOption = std::pair<std::shared_ptr<rizirara::LookupServiceEntity>,
                                       std::shared_ptr<rizirara::EquipmentProtectionEntity>>;

    std::shared_ptr<EquipmentProtectionViewController> viewController() const;

    void presentScene() override;
    void callEquipmentProtectionApi();
    void buildUI();
    // Appends the first looked-up service of that SOC SKU to the session's protection.
    void setService(const Services& lookUpService, const std::string& serviceSOCSKU);
    // The continue button's tap.
    void selectOptionClicked();
    // The skip button's tap.
    void skipProtectionClicked();
    // The disclosure row's tap: pushes the picked option's disclosure.
    void presentDisclosure();
    // Continue is enabled exactly when an option is picked.
    void manageRightButton();
    // A tap on a card picks it (a tap on the picked card changes nothing).
    void optionSelected(platform::GestureRecognizer& recognizer);

    // --- What the layout reads and writes ---
    const std::optional<Services>& lookupServices() const { return lookupServicesEntity_; }
    const std::optional<std::vector<ProtectionOption>>& equipmentProtectionEntities() const {
        return equipmentProtectionEntities_;
    }
    std::optional<std::string> selectedId() const override { return selectedId_; }
    void setSelectedId(std::optional<std::string> id) { selectedId_ = std::move(id); }
    std::shared_ptr<ProtectionOptionView> currentSelectedOptionView() const { return currentSelectedOptionView_; }
    void setCurrentSelectedOptionView(std::shared_ptr<ProtectionOptionView> view) {
        currentSelectedOptionView_ = std::move(view);
    }
    std::shared_ptr<platform::Button> selectOptionButton() const { return selectOptionButton_.lock(); }
    void setSelectOptionButton(const std::shared_ptr<platform::Button>& button) { selectOptionButton_ = button; }

    // --- What the decline page is opened with ---
    std::optional<Services> lookupServicesEntity() const override { return lookupServicesEntity_; }
    std::shared_ptr<rizirara::EquipmentProtectionEntity> currentEquipmentProtectionItem() const override;

    bool isKindOf(std::string_view className) const override;

private:
    // The loads, the reset and the reports are the load pass's and the taps'
    // own steps, private: each load takes the pass of the appearance that
    // started it, so a lookup started from outside would belong to no pass, a
    // reset from outside would empty what a pass under way is filling, and a
    // report from outside would count a page or a change that no one saw.
    void getLookupServices(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getCarapexContent(platform::DispatchGroup group, LoadPass pass, const Services& lookupServices,
                           rizirara::ShowStatusBlock showStatusBlock);
    void reset();
    void reportAnalytics();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportProtectionChange(const ProtectionOptionView& selectedItem);
    std::string pageName() const;

    std::optional<Services> lookupServicesEntity_;
    std::optional<std::vector<ProtectionOption>> equipmentProtectionEntities_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::string> selectedId_;
    std::shared_ptr<ProtectionOptionView> currentSelectedOptionView_;
    std::weak_ptr<platform::Button> selectOptionButton_;
};

} // namespace veltro
