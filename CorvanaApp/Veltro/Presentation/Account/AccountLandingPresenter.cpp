#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace veltro {

namespace {
constexpr auto kAccountLandingTab = rizirara::ActionListEntity::ActionListTabTypes::Account;
std::string accountLandingPageName() { return std::string(AnalyticsConstants::TabLevelConstants::PAGE_NAME_ACCOUNT); }
std::string accountLandingSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT);
}
} // namespace

AccountLandingPresenter::AccountLandingPresenter() = default;

std::shared_ptr<AccountLandingPresenter> AccountLandingPresenter::self() {
    return std::static_pointer_cast<AccountLandingPresenter>(appBaseWeak().lock());
}

std::shared_ptr<AccountLandingViewController> AccountLandingPresenter::viewController() const {
    return std::dynamic_pointer_cast<AccountLandingViewController>(viewControllerObject());
}

rizirara::ShowStatusBlock AccountLandingPresenter::loadingBlock(const std::string& message) {
    std::weak_ptr<AccountLandingPresenter> weak = self();
    return [weak, message](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading(message, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

void AccountLandingPresenter::presentScene() {
    std::weak_ptr<AccountLandingPresenter> weak = self();
    verifyAuthentication([weak] {
        auto presenter = weak.lock();
        if (!presenter) return;
        rizirara::UsersInteractor().getUserRole(
            [weak](AccountRoleType role) {
                if (auto landing = weak.lock()) landing->callApi(role != AccountRoleType::device_user);
            },
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto landing = weak.lock();
                if (!landing) return;
                landing->callApi(false);
                landing->reportErrorAnalytics(accountLandingPageName(), error);
            },
            presenter->loadingBlock(""));
    });
}

void AccountLandingPresenter::setUpUpgradeEligibilityViewController() {}
void AccountLandingPresenter::showLearnMoreInfo(const platform::Button&) {}
void AccountLandingPresenter::cancelPendingContract(const platform::Button&) {}
void AccountLandingPresenter::showUpgradeEligibilyDescription() {}
void AccountLandingPresenter::shopDevicesButton() {}
std::shared_ptr<veltroui::ListRowItem> AccountLandingPresenter::getUpgradeEligibilityItem() { return nullptr; }
std::optional<ButtonComponent> AccountLandingPresenter::buttonComponent() const { return std::nullopt; }
void AccountLandingPresenter::carouselMoved() {}

void AccountLandingPresenter::refreshContent() { AccountLandingViewModelBuilder(self()).refreshContent(); }

void AccountLandingPresenter::reset() {
    ctaAccountEntity_.reset();
    actionListSections_.clear();
    contractEntity_.reset();
    upgradeEntity_.reset();
    subscriberEntity_.reset();
    errorEntity_.reset();
    listrowSections_.clear();
    hideRefreshView();
}

void AccountLandingPresenter::callApi(bool) {
    // The banner and its A/B-tested looks are not loaded yet; the flag says
    // whether the role may see one.
    reset();
    const LoadPass pass = beginLoadPass();
    const std::optional<AccountData> accountData = SessionRepository::sharedInstance()->currentAccountData();
    platform::DispatchGroup group;
    getContractInfo(group, pass, loadingBlock(""));
    getSubscriber(group, pass, loadingBlock(""));
    getSubscribers(group, pass, loadingBlock(""));
    getActionList(group, pass, loadingBlock(""));
    getActionListContent(group, pass, loadingBlock(""));
    getUpgradeEligibility(group, pass, loadingBlock(""));
    getShopContentEntity(group, pass, loadingBlock(""));
    auto presenter = self();
    group.notify(platform::DispatchQueue::main(), [presenter, pass, accountData] {
        presenter->indicateNotLoading([presenter, pass, accountData] { presenter->pageLoaded(pass, accountData); });
    });
}

void AccountLandingPresenter::pageLoaded(LoadPass pass, const std::optional<AccountData>& accountData) {
    // A newer load owns the page now.
    if (!isCurrentLoadPass(pass)) return;
    if (!accountData) {
        failLoad(pass, std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        return;
    }
    if (errorEntity_) {
        failLoad(pass, errorEntity_);
        return;
    }
    reportAnalytics();
    listrowSections_ = AccountLandingViewModelBuilder(self()).build(
        actionListSections_, contractEntity_, upgradeEntity_, accountData->role(), subscriberEntity_,
        subscriberEntityList_);
    loadSucceeded(pass);
    if (auto screen = viewController()) screen->displayActionListRow(listrowSections_);
}

void AccountLandingPresenter::storeFailure(const std::shared_ptr<ErrorEntity>& error, bool reportPageView) {
    errorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
    if (reportPageView) reportErrorAnalytics(accountLandingPageName(), errorEntity_);
}

void AccountLandingPresenter::getContractInfo(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscriptionContractInteractor().getSubscriptionContract(
        std::nullopt,
        answer<std::shared_ptr<rizirara::SubscriptionContractEntity>>(
            pass, [](AccountLandingPresenter& landing, auto contract) { landing.contractEntity_ = std::move(contract); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(pass, [](AccountLandingPresenter& landing, auto error) { landing.storeFailure(error, true); }, leave),
        std::move(showStatusBlock));
}

void AccountLandingPresenter::getSubscriber(platform::DispatchGroup group, LoadPass pass,
                                            rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(
        answer<std::shared_ptr<rizirara::SubscriberEntity>>(
            pass, [](AccountLandingPresenter& landing, auto subscriber) { landing.subscriberEntity_ = std::move(subscriber); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(pass, [](AccountLandingPresenter& landing, auto error) { landing.storeFailure(error, true); }, leave),
        std::move(showStatusBlock));
}

void AccountLandingPresenter::getSubscribers(platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscribersInteractorImpl().getSubscribers(
        answer<rizirara::SubscriberEntityList>(
            pass, [](AccountLandingPresenter& landing, auto subscribers) { landing.subscriberEntityList_ = std::move(subscribers); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(pass, [](AccountLandingPresenter& landing, auto error) { landing.storeFailure(error, true); }, leave),
        std::move(showStatusBlock));
}

void AccountLandingPresenter::getActionList(platform::DispatchGroup group, LoadPass pass,
                                            rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::ActionListInteractor().getActionList(
        kAccountLandingTab,
        answer<std::vector<rizirara::ActionListEntity::Tab::Section>>(
            pass, [](AccountLandingPresenter& landing, auto sections) { landing.actionListSections_ = std::move(sections); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(pass, [](AccountLandingPresenter& landing, auto error) { landing.storeFailure(error, true); }, leave),
        std::move(showStatusBlock));
}

void AccountLandingPresenter::getActionListContent(platform::DispatchGroup group, LoadPass pass,
                                                   rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::ActionListInteractor().getActionListContent(
        kAccountLandingTab,
        answer<std::vector<std::shared_ptr<rizirara::ActionListItem>>>(
            pass, [](AccountLandingPresenter& landing, auto content) { landing.actionListContent_ = std::move(content); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(pass, [](AccountLandingPresenter& landing, auto error) { landing.storeFailure(error, false); }, leave),
        std::move(showStatusBlock));
}

void AccountLandingPresenter::getUpgradeEligibility(platform::DispatchGroup group, LoadPass pass,
                                                    rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::UpgradeEligibilityInteractor().getUpgradeEligibility(
        std::nullopt,
        answer<std::shared_ptr<rizirara::UpgradeEligibilityEntity>>(
            pass, [](AccountLandingPresenter& landing, auto eligibility) { landing.upgradeEntity_ = std::move(eligibility); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(pass, [](AccountLandingPresenter& landing, auto error) { landing.storeFailure(error, true); }, leave),
        std::move(showStatusBlock));
}

void AccountLandingPresenter::getShopContentEntity(platform::DispatchGroup group, LoadPass pass,
                                                   rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getShopContent(
        answer<std::shared_ptr<rizirara::ShopComponentsEntity>>(
            pass, [](AccountLandingPresenter& landing, auto content) { landing.shopContentEntity_ = std::move(content); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(
            pass, [](AccountLandingPresenter& landing, auto error) { landing.reportErrorAnalytics(accountLandingPageName(), error); }, leave),
        std::move(showStatusBlock));
}

void AccountLandingPresenter::reportAnalytics() {
    AnalyticsDictionary data;
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Values = AnalyticsConstants::KeyValues;
    const bool eligible = upgradeEntity_ && upgradeEntity_->eligible.value_or(false);
    data[std::string(Keys::KEY_APP_UPGRADE_ELIGIBLE)] = std::string(eligible ? Values::KEY_VALUE_YES : Values::KEY_VALUE_NO);
    if (!contractEntity_ || contractEntity_->contracts.empty()) {
        data[std::string(Keys::KEY_APP_AGREEMENT_CONTRACT_TYPE)] = "No Contract";
    } else {
        const auto& first = contractEntity_->contracts.front();
        data[std::string(Keys::KEY_APP_TIME_REMAINING)] = std::to_string(first.timeRemainingInMonths.value_or(0));
        data[std::string(Keys::KEY_APP_DURATION)] = std::to_string(first.durationInMonths);
        data[std::string(Keys::KEY_APP_CONTRACT_TERM)] = std::to_string(first.contractTermInMonths);
        data[std::string(Keys::KEY_APP_AGREEMENT_CONTRACT_TYPE)] = getContractType(first.contractType);
    }
    trackPage(accountLandingSubsection(), accountLandingPageName(), data);
}

void AccountLandingPresenter::reportErrorAnalytics(const std::string& pageName,
                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(accountLandingSubsection(), pageName, {}, errorEntity);
}

std::string AccountLandingPresenter::getContractType(rizirara::ContractType contractType) {
    switch (contractType) {
    case rizirara::ContractType::zuvaLease: return "Zuva Contract";
    case rizirara::ContractType::lease: return "Lease Contract";
    case rizirara::ContractType::loan: return "Loan Contract";
    case rizirara::ContractType::subsidy: return "Subsidy Contract";
    case rizirara::ContractType::fullPrice: return "No Contract";
    }
    return "No Contract";
}

} // namespace veltro
