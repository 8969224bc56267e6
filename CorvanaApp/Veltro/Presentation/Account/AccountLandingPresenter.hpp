#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestName.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ButtonComponent.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/SubscriberHeaderComponent.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AlertDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractTileActions.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class ActionListItem;
class ShopComponentsEntity;
class SubscribersCardViewModel;
class SubscriptionContractEntity;
class UpgradeEligibilityEntity;
enum class ContractType;
} // namespace rizirara

namespace platform {
class Button;
class ViewController;
} // namespace platform

namespace veltro {

class ABTestEntity;
class AccountData;
class AccountLandingViewController;

// The presenter of the account landing page: on every appearance it asks for
// the user's role, loads the current line's contracts and upgrade eligibility,
// the line and all lines, the Account tab's action list and its content and
// the shop content together, and then either covers the page with the refresh
// view (a blocking failure) or has the page builder lay the page out. Every
// load is a load pass of the base: answers of a superseded pass never reach
// the page. Roles other than the device user also get the line's
// call-to-action banner, loaded beside the page; its A/B-tested look, the
// upgrade button's and the header's come from the A/B manager.
class AccountLandingPresenter : public BaseLandingPresenter,
                                public veltroui::ListRowTableViewManangerDelegate,
                                public veltroui::SubscriberSelectorDelegate,
                                public AlertDelegate,
                                public ContractTileActions,
                                public ContractCarouselDelegate {
public:
    // The scene and storyboard names the actions open.
    static constexpr const char* kSubscribersStoryboard = "Subscribers";
    static constexpr const char* kAdditionalInfoStoryboard = "AdditionalInfo";
    static constexpr const char* kUpgradeEligibilityStoryboard = "UpgradeEligibility";
    static constexpr const char* kUpgradeEligibilityScene = "UpgradeEligibilityViewController";

    AccountLandingPresenter();

    std::shared_ptr<AccountLandingViewController> viewController() const;

    // Loads the page; the screen calls it on every appearance, the refresh view on retry.
    void presentScene() override;
    // Has a page builder put the page back into its loading look.
    void refreshContent();
    // Registers the header cell's nib on the screen's table.
    void setupCells();
    void registerCell(const std::string& nibName, const std::string& reuseID);
    // The page view with the eligibility and the first contract's terms.
    void reportAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    // The analytics name of a contract kind. Public: the Dashboard's line cards
    // report the same names and take them from here, so the two pages cannot
    // name a kind differently.
    static std::string getContractType(rizirara::ContractType contractType);

    // --- Actions ---
    // A tap on a server row: reported, then run from the screen.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A row is answered when the action handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;
    // A tap on the header: the line switcher.
    void subscriberViewTap();
    // The upgrade-eligibility pop-up of the current line in an action sheet,
    // with the upgrade action when the account has one.
    void setUpUpgradeEligibilityViewController() override;
    // The pop-up's description was read: it opens anew.
    void viewedDescription() override;
    void showUpgradeEligibilyDescription() override;
    // The lease explanation of the lease whose sequence number the button's tag holds.
    void showLearnMoreInfo(const platform::Button& sender) override;
    // The cancellation of the pending agreement of the lease whose sequence number the button's tag holds.
    void cancelPendingContract(const platform::Button& sender) override;
    void shopDevicesButton() override;
    // The contract carousel moved to another tile.
    void carouselMoved() override;
    // The header cell could not load the current line: reported only.
    void subscriberSelectorFailed(const std::shared_ptr<ErrorEntity>& error) override;
    std::shared_ptr<platform::ViewController> documentInteractionControllerViewControllerForPreview();
    // The account's row that starts a device upgrade: the last "UPGRADE_BTN"
    // content item whose roles name the signed-in role.
    std::shared_ptr<veltroui::ListRowItem> getUpgradeEligibilityItem() override;

    // --- Banner ---
    // A tap on the banner: runs the call to action's own action.
    void CTATap();

    // --- Analytics ---
    void reportAEMItemClickedAnalytics(const std::string& actionName);
    void reportMDNSelectAnalytics();
    void reportAccountCarouselSwipedAnalytics();
    void reportDisplayZuvaOwnership();
    void reportCancelZuvaInstallmentAnalytics();
    void reportCTAViewedAnalytics();
    void reportAccountCTAAnalytics();

    // What the load stored, read only: only this presenter's loads write
    // them, a load's reset() empties them and its answers count only while
    // the load is the current one, so a value set from outside would be
    // dropped or outlive the load it belongs to.
    const std::shared_ptr<rizirara::ActionListItem>& ctaAccountEntity() const { return ctaAccountEntity_; }
    const std::optional<CTAComponent>& ctaComponent() const { return ctaComponent_; }
    std::optional<ButtonComponent> buttonComponent() const override { return buttonComponent_; }
    const std::optional<SubscriberHeaderComponent>& subscriberHeaderComponent() const {
        return subscriberHeaderComponent_;
    }
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections() const {
        return actionListSections_;
    }
    const std::vector<std::shared_ptr<rizirara::ActionListItem>>& actionListContent() const {
        return actionListContent_;
    }
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity() const { return contractEntity_; }
    const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity() const { return upgradeEntity_; }
    const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity() const { return subscriberEntity_; }
    const std::optional<rizirara::SubscriberEntityList>& subscriberEntityList() const {
        return subscriberEntityList_;
    }
    const std::shared_ptr<rizirara::ShopComponentsEntity>& shopContentEntity() const { return shopContentEntity_; }
    const std::vector<veltroui::ListRowSection>& listrowSections() const { return listrowSections_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }


private:
    std::shared_ptr<AccountLandingPresenter> self();
    // An answer of a load of `pass`, stored while the pass is current and the
    // presenter exists; `leave` runs in every case.
    template <typename T>
    std::function<void(T)> answer(LoadPass pass, std::function<void(AccountLandingPresenter&, T)> store,
                                  std::function<void()> leave) {
        std::weak_ptr<AccountLandingPresenter> weak = self();
        return answerFor<T>(
            pass,
            [weak, store = std::move(store)](T value) {
                if (auto presenter = weak.lock()) store(*presenter, std::move(value));
            },
            std::move(leave));
    }
    rizirara::ShowStatusBlock loadingBlock(const std::string& message);
    void reset();
    void callApi(bool ctaAllowed);
    void pageLoaded(LoadPass pass, const std::optional<AccountData>& accountData);
    void bannerLoaded(LoadPass pass);
    // Whether the current line's device can be upgraded through the shop; seeds
    // the shopping session's device type. Otherwise a device user goes to the
    // Shop tab and anyone else gets the system error.
    bool setDeviceType();
    // The current line with its contracts and eligibility, as the pop-up takes it.
    std::shared_ptr<rizirara::SubscribersCardViewModel> currentLineCard() const;

    void getAemCTA(platform::DispatchGroup group, LoadPass pass);
    // One A/B test's answer, stored by `store` while the load is current.
    void getComponents(platform::DispatchGroup group, LoadPass pass, ABTestName test,
                       std::function<void(AccountLandingPresenter&, std::shared_ptr<ABTestEntity>)> store);
    void getTargetCTA(platform::DispatchGroup group, LoadPass pass);
    void getTargetButtonComponent(platform::DispatchGroup group, LoadPass pass);
    void getSubscriberHeaderComponent(platform::DispatchGroup group, LoadPass pass);
    void storeFailure(const std::shared_ptr<ErrorEntity>& error, bool reportPageView);

    void getContractInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getSubscriber(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getSubscribers(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getActionList(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getActionListContent(platform::DispatchGroup group, LoadPass pass,
                              rizirara::ShowStatusBlock showStatusBlock);
    void getUpgradeEligibility(platform::DispatchGroup group, LoadPass pass,
                               rizirara::ShowStatusBlock showStatusBlock);
    void getShopContentEntity(platform::DispatchGroup group, LoadPass pass,
                              rizirara::ShowStatusBlock showStatusBlock);

    std::shared_ptr<rizirara::ActionListItem> ctaAccountEntity_;
    std::optional<CTAComponent> ctaComponent_;
    std::optional<ButtonComponent> buttonComponent_;
    std::optional<SubscriberHeaderComponent> subscriberHeaderComponent_;
    std::vector<rizirara::ActionListEntity::Tab::Section> actionListSections_;
    std::vector<std::shared_ptr<rizirara::ActionListItem>> actionListContent_;
    std::shared_ptr<rizirara::SubscriptionContractEntity> contractEntity_;
    std::shared_ptr<rizirara::UpgradeEligibilityEntity> upgradeEntity_;
    std::shared_ptr<rizirara::SubscriberEntity> subscriberEntity_;
    std::optional<rizirara::SubscriberEntityList> subscriberEntityList_;
    std::shared_ptr<rizirara::ShopComponentsEntity> shopContentEntity_;
    std::vector<veltroui::ListRowSection> listrowSections_;
    std::shared_ptr<ErrorEntity> errorEntity_;
};

} // namespace veltro
