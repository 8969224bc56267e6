#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractTileActions.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class ActionListItem;
class ShopComponentsEntity;
class SubscriptionContractEntity;
class UpgradeEligibilityEntity;
enum class ContractType;
} // namespace rizirara

namespace veltro {

class AccountData;
class AccountLandingViewController;

// The presenter of the account landing page: on every appearance it asks for
// the user's role, loads the current line's contracts and upgrade eligibility,
// the line and all lines, the Account tab's action list and its content and
// the shop content together, and then either covers the page with the refresh
// view (a blocking failure) or has the page builder lay the page out. Every
// load is a load pass of the base: answers of a superseded pass never reach
// the page.
class AccountLandingPresenter : public BaseLandingPresenter,
                                public ContractTileActions,
                                public ContractCarouselDelegate {
public:
    AccountLandingPresenter();

    std::shared_ptr<AccountLandingViewController> viewController() const;

    // Loads the page; the screen calls it on every appearance, the refresh view on retry.
    void presentScene() override;
    // Has a page builder put the page back into its loading look.
    void refreshContent();
    // The page view with the eligibility and the first contract's terms.
    void reportAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    // The analytics name of a contract kind.
    static std::string getContractType(rizirara::ContractType contractType);

    const std::shared_ptr<rizirara::ActionListItem>& ctaAccountEntity() const { return ctaAccountEntity_; }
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

    // The contract tiles' buttons and the carousel's page changes.
    void setUpUpgradeEligibilityViewController() override;
    void showLearnMoreInfo(const platform::Button& sender) override;
    void cancelPendingContract(const platform::Button& sender) override;
    void showUpgradeEligibilyDescription() override;
    void shopDevicesButton() override;
    std::shared_ptr<veltroui::ListRowItem> getUpgradeEligibilityItem() override;
    std::optional<ButtonComponent> buttonComponent() const override;
    void carouselMoved() override;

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
