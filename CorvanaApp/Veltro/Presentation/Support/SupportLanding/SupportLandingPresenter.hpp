#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class ActionListItem;
class EligibleEntity;
class ServicesEntity;
} // namespace rizirara

namespace veltro {

class SupportLandingViewController;

// The care number of the remote configuration ("customer_care_number"), kept
// for the run once read from a loaded configuration; a configuration
// downloaded later does not change it. A use before any configuration has
// loaded (a launch without a connection) reads it again next time, rather
// than keeping an empty number that would leave "call us" without one for
// the rest of the run. Safe to use from any thread.
std::string CUSTOMER_CARE_NUMBER();

// The presenter of the Support tab. Each appearance checks the session and
// loads, in one load pass, the tab's action list, its content items, the
// account's chat and call eligibility and the line's services; once all four
// answered it lays out the line selector (with the business-chat offer when
// the content has one), the support rows that eligibility and services allow,
// and the four topic tiles. Without any action list the section load's error
// takes the landing error road (sign-in, maintenance or the refresh view).
// It keeps the care number of the "CONTACT" row for the call-back screen.
class SupportLandingPresenter : public BaseLandingPresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    std::shared_ptr<SupportLandingViewController> supportLandingViewController() const;

    void presentScene() override;
    // The search fields' placeholder and colours.
    virtual void setLabels();
    // Runs a row of either list: the line selector and the tech rows are
    // reported, the business-chat row opens the messages conversation, the
    // chat row returns to a live chat; every other row goes to the action handler.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The business-chat and chat rows are answered here, any other row when
    // the action handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;

    // --- The page's parts, built from what the loads brought ---
    virtual std::shared_ptr<veltroui::ListRowItem> addSubscriberItem();
    virtual std::shared_ptr<veltroui::ListRowItem> addABCChatItem(const rizirara::ActionListItem& actionList);
    virtual void displayTopListItems();
    // Takes no "is eligible" flag: the rows are kept by the eligibility answer
    // alone, and such a flag would change nothing.
    virtual void displayListItems(const std::vector<rizirara::ActionListEntity::Tab::Section>& sections,
                                  const std::shared_ptr<rizirara::EligibleEntity>& eligibilityEntity);
    virtual void displayCollectionItems();

    // --- What the loads brought ---
    const std::optional<std::string>& customerCareNumber() const { return customerCareNumber_; }
    const std::optional<std::vector<rizirara::ActionListEntity::Tab::Section>>& actionListSections() const {
        return actionListSections_;
    }
    // The business-chat item, named without an underscore as every accessor
    // here is; nothing stored reads it by name.
    const std::shared_ptr<rizirara::ActionListItem>& actionListContentABC() const { return actionListContentABC_; }
    const std::shared_ptr<rizirara::EligibleEntity>& eligibleEntity() const { return eligibleEntity_; }
    const std::shared_ptr<ErrorEntity>& supportError() const { return supportError_; }

    // --- Analytics ---
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportChatAnalytics();
    void reportMDNSelectAnalytics();
    void reportLauchExtension();
    void reportTechSupportAnalytics(const std::string& id);

private:
    std::shared_ptr<SupportLandingPresenter> self();
    void setupCells();
    void registerCell(const std::string& nibName, const std::string& reuseID);
    void reset();
    void showSupportItems();
    void getActionListItems(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getActionListContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void isChatEligible(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getCurrentServices(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    // A failed load: reported, and kept as the page's error when `keep` says so.
    rizirara::FailureBlock failureOf(LoadPass pass, std::function<void()> leave, bool keep);
    void pageLoaded(LoadPass pass);

    std::optional<std::string> customerCareNumber_;
    std::optional<std::vector<rizirara::ActionListEntity::Tab::Section>> actionListSections_;
    std::shared_ptr<rizirara::ActionListItem> actionListContentABC_;
    std::shared_ptr<rizirara::EligibleEntity> eligibleEntity_;
    std::shared_ptr<rizirara::ServicesEntity> servicesEntity_;
    std::shared_ptr<ErrorEntity> supportError_;
};

} // namespace veltro
