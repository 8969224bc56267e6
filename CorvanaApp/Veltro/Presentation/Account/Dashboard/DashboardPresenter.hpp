#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceDelegate.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
}
namespace rizirara {
class ActionListItem;
}
namespace veltroui {
class CardView;
class CTACell;
} // namespace veltroui

namespace veltro {

class BillingCardManager;
class DashboardViewController;
class LabelWithImageView;
class SubscriberCardsManager;

// The presenter of the Dashboard tab. Every time the tab shows it checks the
// sign-in, takes the user's role, sets the personalised title, asks whether
// the reservation programme is live (which picks the line-card manager), and
// then loads the bill card, the current line's card (or every line's card once
// the user asked for them), the lines, the Account tab's content items and the
// remote configuration together. A blocking failure covers the page with the
// refresh view; otherwise the page builder lays the page out.
//
// Every load is a load pass of the base, the load-more of the line cards
// included: once a newer load started (the tab shown again, a line switch),
// no answer of an older one reaches the page.
class DashboardPresenter : public BaseLandingPresenter, public AddNewDeviceDelegate {
public:
    DashboardPresenter();
    ~DashboardPresenter() override;

    std::shared_ptr<DashboardViewController> viewController() const;

    // Loads the whole page; the screen calls it every time it is about to
    // show, the refresh view on retry.
    void presentScene() override;
    // The device-user title at once; for anyone else the title with the
    // account holder's first name once the cached record of the signed-in
    // account has it.
    virtual void setPersonalizedTitle(AccountRoleType userRole);

    // --- The page's server-driven controls ---
    // The first content item with the id whose roles name the user's role;
    // none without a role, and never an item without a list of roles.
    std::shared_ptr<rizirara::ActionListItem> getViewBillItem() const;
    std::shared_ptr<rizirara::ActionListItem> getAddDeviceHeaderItem() const;
    std::shared_ptr<rizirara::ActionListItem> getAddFamilyItem() const;

    // --- Taps ---
    virtual void viewMyBillTapped();
    // The add-a-device button and the add-a-family-line card: the reservation
    // flow's item while the programme is live, else the add-a-device sheet.
    virtual void addNewDeviceTapped();
    // The kind picked in the add-a-device sheet: the add-a-line item runs
    // with the shop filtered to that kind.
    void newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) override;
    // Loads every line's card; on success the page is built again with all of
    // them, on failure the load-more card says so and may be tapped again.
    virtual void loadMoreDevicesTapped();
    // The call-to-action card's tap: runs the call to action's own action.
    virtual void CTATap();
    // The load-more text followed by the load error in red.
    platform::AttributedString getLoadDeviesErrorText() const;

    // --- Analytics ---
    void reportAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void loadMoreDeviceTrackAction();
    void reportCTAViewedAnalytics();
    void reportAccountCTAAnalytics();

    // --- What the page builder reads and writes ---
    const std::shared_ptr<rizirara::ActionListItem>& ctaAccountEntity() const { return ctaAccountEntity_; }
    void setCtaAccountEntity(std::shared_ptr<rizirara::ActionListItem> item) { ctaAccountEntity_ = std::move(item); }
    const std::optional<CTAComponent>& ctaComponent() const { return ctaComponent_; }
    void setCtaComponent(std::optional<CTAComponent> component) { ctaComponent_ = std::move(component); }
    const std::shared_ptr<veltroui::CTACell>& targettedCTAView() const { return targettedCTAView_; }
    void setTargettedCTAView(std::shared_ptr<veltroui::CTACell> cell) { targettedCTAView_ = std::move(cell); }
    const std::shared_ptr<platform::StackView>& ctaView() const { return ctaView_; }
    void setCtaView(std::shared_ptr<platform::StackView> stack) { ctaView_ = std::move(stack); }
    const std::shared_ptr<BillingCardManager>& billingPresenter() const { return billingPresenter_; }
    const std::shared_ptr<SubscriberCardsManager>& subscriberPresenter() const { return subscriberPresenter_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::shared_ptr<ErrorEntity>& billingCardError() const { return billingCardError_; }
    const std::shared_ptr<ErrorEntity>& subscriberCardsError() const { return subscriberCardsError_; }
    const std::shared_ptr<veltroui::CardView>& billingCard() const { return billingCard_; }
    const std::shared_ptr<veltroui::CardView>& subscriberCard() const { return subscriberCard_; }
    const std::optional<std::vector<std::shared_ptr<veltroui::CardView>>>& subscriberCards() const {
        return subscriberCards_;
    }
    const std::optional<rizirara::SubscriberEntityList>& subscribersList() const { return subscribersList_; }
    const std::vector<std::shared_ptr<rizirara::ActionListItem>>& actionListContent() const {
        return actionListContent_;
    }
    bool loadedAllDevices() const { return loadedAllDevices_; }
    const std::shared_ptr<LabelWithImageView>& loadallDevicesButton() const { return loadallDevicesButton_; }
    void setLoadallDevicesButton(std::shared_ptr<LabelWithImageView> view) { loadallDevicesButton_ = std::move(view); }
    std::optional<AccountRoleType> userRole() const { return userRole_; }

protected:
    // The managers a load uses; a new pair at every load.
    virtual std::shared_ptr<BillingCardManager> makeBillingCardManager();
    // `reservationLive`: the programme is open to the account.
    virtual std::shared_ptr<SubscriberCardsManager> makeSubscriberCardsManager(bool reservationLive);

private:
    // Private: the reset of the banner and the billing and line-card loads
    // each run inside a load pass and take that pass (only the latest load
    // counts), so a call from outside would have no pass to run in, and a
    // reset from outside would clear the banner of a load still under way.
    std::shared_ptr<DashboardPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    std::shared_ptr<rizirara::ActionListItem> contentItem(std::string_view id) const;

    void reset();
    void resetCTA();
    void checkLumoraStatus();
    void callApi(LoadPass pass);
    // The call-to-action card: the Account tab's call to action and its A/B
    // look, in a group of their own beside the page's.
    void getCTA(LoadPass pass);
    void getAemCTA(platform::DispatchGroup group, LoadPass pass);
    void getTargetCTA(platform::DispatchGroup group, LoadPass pass);
    void pageLoaded(LoadPass pass);
    void allCardsLoaded(LoadPass pass);

    void getLumoraStatus(platform::DispatchGroup group, LoadPass pass);
    void getBillingCard(platform::DispatchGroup group, LoadPass pass);
    void getSubscriberCard(platform::DispatchGroup group, LoadPass pass);
    void getAllSubscriberCards(platform::DispatchGroup group, LoadPass pass);
    // The current line's card, or every line's; the answer goes to the matching fields.
    void requestLineCards(platform::DispatchGroup group, LoadPass pass, bool forPrimary);
    void getSubscribers(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getActionListContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getConfigurationFile(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);

    std::shared_ptr<rizirara::ActionListItem> ctaAccountEntity_;
    std::optional<CTAComponent> ctaComponent_;
    std::shared_ptr<veltroui::CTACell> targettedCTAView_;
    std::shared_ptr<platform::StackView> ctaView_;
    std::shared_ptr<BillingCardManager> billingPresenter_;
    std::shared_ptr<SubscriberCardsManager> subscriberPresenter_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<veltroui::CardView> billingCard_;
    std::shared_ptr<veltroui::CardView> subscriberCard_;
    std::optional<std::vector<std::shared_ptr<veltroui::CardView>>> subscriberCards_;
    std::optional<rizirara::SubscriberEntityList> subscribersList_;
    std::shared_ptr<ErrorEntity> billingCardError_;
    std::shared_ptr<ErrorEntity> subscriberCardsError_;
    std::vector<std::shared_ptr<rizirara::ActionListItem>> actionListContent_;
    bool loadedAllDevices_ = false;
    std::shared_ptr<LabelWithImageView> loadallDevicesButton_;
    std::optional<AccountRoleType> userRole_;
    // The account holder's greeting last shown, with the account it names:
    // shown again when the page comes back after the cached record aged out.
    std::string greetedAccountId_;
    std::string greeting_;
    // The pass of the page load under way (or last run).
    LoadPass pagePass_ = 0;
};

} // namespace veltro
