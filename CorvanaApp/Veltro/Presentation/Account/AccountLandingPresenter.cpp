/*
 * Loads the account landing page and answers its taps. Once the user is authenticated and the role
 * is known, callApi clears the last load's results, opens a load pass and starts the requests in
 * two dispatch groups, one for the banner and one for the page, so a slow banner does not hold up
 * the page. Answers land in member fields; when a group is done, pageLoaded or bannerLoaded reads
 * them and updates the screen. The tap handlers use the same fields, and the analytics methods at
 * the end report views, clicks and errors.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/CallToAction/CallToActionBanner.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/CTA/CTAInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>

namespace veltro {

namespace {
// Both action-list requests use this tab, so the sections and the content belong to the same page.
constexpr auto kAccountLandingTab = rizirara::ActionListEntity::ActionListTabTypes::Account;
std::string accountLandingPageName() { return std::string(AnalyticsConstants::TabLevelConstants::PAGE_NAME_ACCOUNT); }
std::string accountLandingSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT);
}
using AccountTabIds = VeltroIdentifiers::ActionItemIdentifiers::AccountTab;
// The id that getUpgradeEligibilityItem looks for in the action-list content.
constexpr std::string_view kAccountLandingUpgradeItemId = AccountTabIds::UPGRADE_BTN;

// The cancellation address of the pending agreement of a lease on the
// carrier's public web site.
std::string accountLandingCancellationAddress(int sequenceNumber) {
    // Slashes at the end are dropped first, so the address comes out the same whether or not the
    // endpoint ends in one. The loop also stops on an empty text, where back() would be undefined.
    std::string site = WebViewEndPoint::veltro().endpointString();
    while (!site.empty() && site.back() == '/') site.pop_back();
    // Sequence number 12 ends the address with "?sequencenumber=12".
    return site + std::string(AccountTabIds::IB_PPO_CANCEL) + "?sequencenumber=" + std::to_string(sequenceNumber);
}
} // namespace

AccountLandingPresenter::AccountLandingPresenter() = default;

// The cast is unchecked and relies on the base object being this class. Once the last owner has
// let go, lock() gives null, and so does this method.
std::shared_ptr<AccountLandingPresenter> AccountLandingPresenter::self() {
    return std::static_pointer_cast<AccountLandingPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or it is of another class, so callers test the result before using
// it.
std::shared_ptr<AccountLandingViewController> AccountLandingPresenter::viewController() const {
    return std::dynamic_pointer_cast<AccountLandingViewController>(viewControllerObject());
}

// Wraps a request's work in the loading indicator. The block holds the presenter weakly, so a
// request that waits to start does not keep a closed page alive.
rizirara::ShowStatusBlock AccountLandingPresenter::loadingBlock(const std::string& message) {
    std::weak_ptr<AccountLandingPresenter> weak = self();
    return [weak, message](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading(message, false, nullptr, std::move(work));
        } else if (work) {
            // With the presenter gone there is nothing to show, but the work still runs: the
            // request behind it is what leads to the callbacks that leave the dispatch group.
            work();
        }
    };
}

// The nib's name doubles as the reuse identifier, so the code that dequeues the cell must ask for
// it by that same name.
void AccountLandingPresenter::setupCells() {
    registerCell(veltroui::SubscriberSelectTableViewCell::kNibName, veltroui::SubscriberSelectTableViewCell::kNibName);
}

// Does nothing when the screen, its table manager or the table does not exist yet, so it has to
// run after the table is in place.
void AccountLandingPresenter::registerCell(const std::string& nibName, const std::string& reuseID) {
    auto screen = viewController();
    auto manager = screen ? screen->tableViewManager() : nullptr;
    auto table = manager ? manager->tableView() : nullptr;
    if (table) table->registerNib(nibName, reuseID);
}

// Entry point of the page: cells are registered first, then authentication, then the role, then
// the load. The callbacks hold the presenter weakly and stop if it has gone in the meantime.
void AccountLandingPresenter::presentScene() {
    setupCells();
    std::weak_ptr<AccountLandingPresenter> weak = self();
    verifyAuthentication([weak] {
        auto presenter = weak.lock();
        if (!presenter) return;
        rizirara::UsersInteractor().getUserRole(
            [weak](AccountRoleType role) {
                // The role only decides about the banner: a device_user gets the page without it,
                // other roles get both.
                if (auto landing = weak.lock()) landing->callApi(role != AccountRoleType::device_user);
            },
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto landing = weak.lock();
                if (!landing) return;
                // An unknown role does not stop the page. It loads without the banner, as for a
                // device_user, and the error is only reported.
                landing->callApi(false);
                landing->reportErrorAnalytics(accountLandingPageName(), error);
            },
            presenter->loadingBlock(""));
    });
}

void AccountLandingPresenter::refreshContent() { AccountLandingViewModelBuilder(self()).refreshContent(); }

// Clears what a load must not inherit. A leftover errorEntity_ would fail the next load in
// pageLoaded, and leftover listrowSections_ would make bannerLoaded believe the page is already
// built. The button and header components are kept on purpose of their getters, which skip the
// request once they have a value; the subscriber list, action-list content and shop content stay
// until a new answer replaces them.
void AccountLandingPresenter::reset() {
    ctaAccountEntity_.reset();
    ctaComponent_.reset();
    actionListSections_.clear();
    contractEntity_.reset();
    upgradeEntity_.reset();
    subscriberEntity_.reset();
    errorEntity_.reset();
    listrowSections_.clear();
    hideRefreshView();
}

// Starts one load. The reset comes before the requests because their answers are written into the
// fields it clears.
void AccountLandingPresenter::callApi(bool ctaAllowed) {
    reset();
    // The pass identifies this load. It travels with each request and lets pageLoaded and
    // bannerLoaded recognise that a newer load has begun.
    const LoadPass pass = beginLoadPass();
    // Taken once at the start, so the page is built for the role the user had when the load began,
    // even if the session changes while requests run.
    const std::optional<AccountData> accountData = SessionRepository::sharedInstance()->currentAccountData();
    if (ctaAllowed) {
        // The banner has a group of its own because its two answers are needed together: the item
        // to show and the A/B test's changes to it.
        platform::DispatchGroup banner;
        getAemCTA(banner, pass);
        getTargetCTA(banner, pass);
        std::weak_ptr<AccountLandingPresenter> weak = self();
        banner.notify(platform::DispatchQueue::main(), [weak, pass] {
            if (auto presenter = weak.lock()) presenter->bannerLoaded(pass);
        });
    }
    // The page waits for everything entered into this group. The requests run side by side, so no
    // getter may rely on another's answer.
    platform::DispatchGroup group;
    getContractInfo(group, pass, loadingBlock(""));
    getSubscriber(group, pass, loadingBlock(""));
    getSubscribers(group, pass, loadingBlock(""));
    getActionList(group, pass, loadingBlock(""));
    getActionListContent(group, pass, loadingBlock(""));
    getUpgradeEligibility(group, pass, loadingBlock(""));
    getShopContentEntity(group, pass, loadingBlock(""));
    getTargetButtonComponent(group, pass);
    getSubscriberHeaderComponent(group, pass);
    // The strong pointer keeps the presenter alive until the group is done, unlike the weak one
    // for the banner. The page is then built inside the completion given to indicateNotLoading.
    auto presenter = self();
    group.notify(platform::DispatchQueue::main(), [presenter, pass, accountData] {
        presenter->indicateNotLoading([presenter, pass, accountData] { presenter->pageLoaded(pass, accountData); });
    });
}

// Turns the collected answers into the page, or into its error state. The checks run from the most
// general to the most specific: outdated pass, missing account, failed request.
void AccountLandingPresenter::pageLoaded(LoadPass pass, const std::optional<AccountData>& accountData) {
    // A newer load owns the page now.
    if (!isCurrentLoadPass(pass)) return;
    // Without an account there is no role to build the rows for, so the load fails even if the
    // requests succeeded.
    if (!accountData) {
        failLoad(pass, std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        return;
    }
    // One stored failure fails the whole page; there is no partly filled page. When several
    // requests fail, the last one stored is shown.
    if (errorEntity_) {
        failLoad(pass, errorEntity_);
        return;
    }
    // Covers the case where the banner's item arrived before the page was ready. If it comes
    // later, bannerLoaded shows it.
    if (ctaAccountEntity_) {
        if (auto screen = viewController()) screen->CTAPresentation(AccountLandingViewController::Action::show, false);
    }
    // Placed after the error checks, so this page view is sent only for a load that succeeded.
    reportAnalytics();
    // Kept in a field and not just passed on, because bannerLoaded reads it to learn whether the
    // page is up.
    listrowSections_ = AccountLandingViewModelBuilder(self()).build(
        actionListSections_, contractEntity_, upgradeEntity_, accountData->role(), subscriberEntity_,
        subscriberEntityList_);
    loadSucceeded(pass);
    if (auto screen = viewController()) screen->displayActionListRow(listrowSections_);
}

// Fills the banner once both of its requests have answered. Without an item there is no banner,
// whatever the A/B test says.
void AccountLandingPresenter::bannerLoaded(LoadPass pass) {
    // A newer load owns the banner now.
    if (!isCurrentLoadPass(pass) || !ctaAccountEntity_) return;
    // The banner is created from the item first, and only then is the A/B component applied to the
    // view. With no component the banner stays as the item made it.
    AccountLandingViewModelBuilder(self()).createCTA(*ctaAccountEntity_);
    auto screen = viewController();
    if (!screen) return;
    if (ctaComponent_) {
        if (auto banner = screen->CTAView()) banner->updateCTA(*ctaComponent_);
    }
    // Filled rows mean the page came first, so the banner is shown now. If the banner came first,
    // the rows are still empty from reset(), and pageLoaded shows it later; after a failed page
    // they stay empty and it is not shown here.
    if (!listrowSections_.empty()) screen->CTAPresentation(AccountLandingViewController::Action::show, true);
}

// Asks for the banner's item. A failure is at most reported and is not put into errorEntity_, so a
// missing banner cannot fail the page.
void AccountLandingPresenter::getAemCTA(platform::DispatchGroup group, LoadPass pass) {
    group.enter();
    // Given to both callbacks, since either may be the one that answers. The group completes only
    // when its enters and leaves balance.
    const auto leave = [group]() mutable { group.leave(); };
    CallToActionBanner::requestCallToAction(
        *ctaInteractor(),
        answer<std::shared_ptr<rizirara::ActionListItem>>(
            pass,
            [](AccountLandingPresenter& landing, auto callToAction) {
                // Stored before the report, which reads the item's title from this field and sends
                // nothing while it is null.
                landing.ctaAccountEntity_ = std::move(callToAction);
                landing.reportCTAViewedAnalytics();
            },
            leave),
        answer<std::shared_ptr<ErrorEntity>>(
            pass,
            [](AccountLandingPresenter& landing, auto error) {
                // The banner decides which errors are worth reporting; the others pass silently.
                if (CallToActionBanner::reportsFailure(error)) {
                    landing.reportErrorAnalytics(
                        std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_CTA_ACCOUNT), error);
                }
            },
            leave));
}

// Common path of the three A/B tests: the caller names the test and gives a function that picks
// its component out of the document. There is no error path to the page here, so a test cannot set
// errorEntity_.
void AccountLandingPresenter::getComponents(platform::DispatchGroup group, LoadPass pass, ABTestName test,
                                            std::function<void(AccountLandingPresenter&, CallToActionBanner::Document)> store) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    CallToActionBanner::requestComponents(test, answer<CallToActionBanner::Document>(pass, std::move(store), leave));
}

// Asked anew in each load that allows the banner, because reset() clears ctaComponent_.
void AccountLandingPresenter::getTargetCTA(platform::DispatchGroup group, LoadPass pass) {
    getComponents(group, pass, ABTestName::ctaTestName, [](AccountLandingPresenter& landing, auto document) {
        landing.ctaComponent_ = CallToActionBanner::upgradeCTAComponent(document);
    });
}

void AccountLandingPresenter::getTargetButtonComponent(platform::DispatchGroup group, LoadPass pass) {
    // A stored component is reused by later loads of this presenter. Returning before
    // getComponents enters the group keeps the group balanced; if the document held no component,
    // the next load asks again.
    if (buttonComponent_) return;
    getComponents(group, pass, ABTestName::buttonTestName, [](AccountLandingPresenter& landing, auto document) {
        landing.buttonComponent_ = CallToActionBanner::upgradeButtonComponent(document);
    });
}

void AccountLandingPresenter::getSubscriberHeaderComponent(platform::DispatchGroup group, LoadPass pass) {
    // As with the button, the header's test is asked only until it has given a component.
    if (subscriberHeaderComponent_) return;
    getComponents(group, pass, ABTestName::subscriberHeaderTestName, [](AccountLandingPresenter& landing, auto document) {
        landing.subscriberHeaderComponent_ = CallToActionBanner::subscriberHeaderComponent(document);
    });
}

// Marks the load as failed. A null error is replaced by error_INTERNAL, because pageLoaded takes
// an empty errorEntity_ to mean success.
void AccountLandingPresenter::storeFailure(const std::shared_ptr<ErrorEntity>& error, bool reportPageView) {
    errorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
    // Reports the stored error and not the argument, so the replacement for a null one is what
    // gets sent.
    if (reportPageView) reportErrorAnalytics(accountLandingPageName(), errorEntity_);
}

// Pattern of the page's requests: enter the group, ask, store the answer or the failure, leave.
// The contract feeds the rows, the line card and the analytics.
void AccountLandingPresenter::getContractInfo(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock showStatusBlock) {
    // Must come before the request. Otherwise the group could be found empty and finish while the
    // answer is still on its way, or leave() could run ahead of its enter().
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscriptionContractInteractor().getSubscriptionContract(
        std::nullopt,
        answer<std::shared_ptr<rizirara::SubscriptionContractEntity>>(
            pass, [](AccountLandingPresenter& landing, auto contract) { landing.contractEntity_ = std::move(contract); }, leave),
        answer<std::shared_ptr<ErrorEntity>>(pass, [](AccountLandingPresenter& landing, auto error) { landing.storeFailure(error, true); }, leave),
        std::move(showStatusBlock));
}

// The current line. Besides the rows, setDeviceType and currentLineCard depend on it, and both
// have a path for when it is null.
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

// The account's list of lines, handed to the page builder next to the current one. Its failure
// fails the page as well.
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

// Brings the sections that the builder turns into rows. The items behind the upgrade button come
// from getActionListContent instead.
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

// These items are not given to the page builder; getUpgradeEligibilityItem searches them when a
// button is tapped.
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

// The answer goes to the rows, the line card and the analytics, where an absent entity counts as
// not eligible.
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

// The one request with a loading block whose failure does not fail the page: it is reported, but
// errorEntity_ stays untouched. The content is needed only by setDeviceType, which has a fallback
// without it.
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

// --- Actions ---

void AccountLandingPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // An item that is null or has no title is reported as "Clicked " with nothing after it.
    reportAEMItemClickedAnalytics("Clicked " + (item && item->title ? *item->title : std::string()));
    if (auto screen = viewController()) ActionHandler::execute(item, screen);
}

// Asks the same handler that selectedItem runs items through, so both follow one set of rules.
bool AccountLandingPresenter::answers(const veltroui::ListRowItem& item) const { return ActionHandler::answers(item); }

void AccountLandingPresenter::subscriberViewTap() {
    // Reported before the navigation checks, so the tap counts even when no switcher can be
    // opened.
    reportMDNSelectAnalytics();
    auto screen = viewController();
    auto stack = screen ? screen->navigationController() : nullptr;
    if (!stack) return;
    if (auto switcher = Utils::getStoryboardInitialViewController(kSubscribersStoryboard)) {
        stack->pushViewController(switcher, true);
    }
}

// Finds the upgrade item meant for the current role. Null without an account, before the content
// has loaded, or when no item fits.
std::shared_ptr<veltroui::ListRowItem> AccountLandingPresenter::getUpgradeEligibilityItem() {
    const auto accountData = SessionRepository::sharedInstance()->currentAccountData();
    if (!accountData) return nullptr;
    const AccountRoleType role = accountData->role();
    std::shared_ptr<rizirara::ActionListItem> chosen;
    for (const auto& item : actionListContent_) {
        // An item without a role list is skipped and not taken as open to everyone.
        if (!item || item->id != kAccountLandingUpgradeItemId || !item->userRoles) continue;
        const auto& roles = *item->userRoles;
        // The search goes on after a hit, so the last match wins: with two upgrade items for the
        // same role, the second is used.
        if (std::find(roles.begin(), roles.end(), role) != roles.end()) chosen = item;
    }
    return chosen ? ActionListItemRow::createActionListItem(*chosen) : nullptr;
}

// Prepares the shop for the current line's device type. True means the type is set and the caller
// may go on. False means the user has already been sent to the shop landing page or the error has
// been handled, so callers simply stop.
bool AccountLandingPresenter::setDeviceType() {
    if (subscriberEntity_ && shopContentEntity_) {
        // Only the line is needed to work out the device type, so the card's other parts stay
        // null.
        const rizirara::SubscribersCardViewModel line(nullptr, subscriberEntity_, nullptr, nullptr);
        if (auto filterKey = line.getAEMDeviceType(shopContentEntity_->types)) {
            // Written to the shared shopping entity, so the type outlives this call and is there
            // for the action that the callers run next.
            rizirara::ShoppingEntity::shared()->setDeviceType(*filterKey);
            return true;
        }
    }
    const auto accountData = SessionRepository::sharedInstance()->currentAccountData();
    // A missing account is treated like a device_user and takes the gentler path to the shop
    // landing page, not the error.
    const AccountRoleType role = accountData ? accountData->role() : AccountRoleType::device_user;
    if (role == AccountRoleType::device_user) {
        setShopLandingPage();
    } else {
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM), viewController(), true);
    }
    return false;
}

// Contract and eligibility may still be null inside the card; only the line itself is required.
std::shared_ptr<rizirara::SubscribersCardViewModel> AccountLandingPresenter::currentLineCard() const {
    if (!subscriberEntity_) return nullptr;
    return std::make_shared<rizirara::SubscribersCardViewModel>(contractEntity_, subscriberEntity_, upgradeEntity_,
                                                                 nullptr);
}

// Shows the eligibility sheet: the explaining pop-up, then the upgrade button if there is one,
// then Cancel.
void AccountLandingPresenter::setUpUpgradeEligibilityViewController() {
    auto sheet = ActionController::make(std::nullopt, getLocalizedString("Cancel"));
    auto screen = viewController();
    if (!screen) return;
    auto storyboard = platform::Storyboard::named(kUpgradeEligibilityStoryboard);
    auto scene = storyboard ? storyboard->instantiateViewController(kUpgradeEligibilityScene) : nullptr;
    // If the storyboard or the scene is missing or of another class, the sheet still appears, just
    // without the pop-up.
    if (auto popup = std::dynamic_pointer_cast<UpgradeEligibilityViewController>(scene)) {
        sheet->addCustomViewControllerAction(popup);
        popup->setActionController(sheet);
        popup->setAlertDelegate(self());
        popup->setParentUIViewController(screen);
        // The pop-up explains the line the page shows: without a line it would
        // show its title without a number and the buy-out row without its amount.
        popup->setSelectedSubscriber(currentLineCard());
    }
    // The button takes its label from the item, so an item without a title adds none.
    if (auto upgrade = getUpgradeEligibilityItem(); upgrade && upgrade->title) {
        std::weak_ptr<AccountLandingPresenter> weak = self();
        // Runs at the tap, possibly long after the sheet was built. It therefore holds the
        // presenter weakly, sets the device type at that moment and asks for the screen again.
        sheet->addActionWithTitle(*upgrade->title, true, [weak, upgrade] {
            auto presenter = weak.lock();
            if (!presenter || !presenter->setDeviceType()) return;
            if (auto current = presenter->viewController()) ActionHandler::execute(upgrade, current);
        });
    }
    sheet->showInViewController(screen);
}

void AccountLandingPresenter::viewedDescription() { setUpUpgradeEligibilityViewController(); }

// Opens the information page on upgrade eligibility. Nothing happens without a navigation stack or
// when the storyboard gives another class.
void AccountLandingPresenter::showUpgradeEligibilyDescription() {
    auto screen = viewController();
    auto stack = screen ? screen->navigationController() : nullptr;
    if (!stack) return;
    if (auto info = std::dynamic_pointer_cast<AdditionalInfoViewController>(
            Utils::getStoryboardInitialViewController(kAdditionalInfoStoryboard))) {
        // Set before the push, so the page knows its subject by the time it is shown.
        info->setAlertType(AdditionalInfoViewController::AlertType::upgradeEligibility);
        stack->pushViewController(info, true);
    }
}

// The button's tag carries the sequence number of the agreement, so whoever builds the row must
// set it.
void AccountLandingPresenter::showLearnMoreInfo(const platform::Button& sender) {
    auto info = std::dynamic_pointer_cast<AdditionalInfoViewController>(
        Utils::getStoryboardInitialViewController(kAdditionalInfoStoryboard));
    if (!info) return;
    info->setSequenceNumber(sender.tag());
    auto screen = viewController();
    if (auto stack = screen ? screen->navigationController() : nullptr) stack->pushViewController(info, true);
}

// Cancels a pending agreement by fetching an action item and pointing it at the cancellation
// address of this agreement.
void AccountLandingPresenter::cancelPendingContract(const platform::Button& sender) {
    // Copied now because the callbacks may run after the button is gone; they capture the number
    // and not the sender.
    const int sequenceNumber = sender.tag();
    std::weak_ptr<AccountLandingPresenter> weak = self();
    Utils::getAEMListRowItem(
        std::string(AccountTabIds::ZUVA_CTA),
        [weak, sequenceNumber](std::shared_ptr<veltroui::ListRowItem> item) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // Only the address is replaced; the item's other fields stay as fetched.
            if (item) item->actionURI = accountLandingCancellationAddress(sequenceNumber);
            presenter->reportCancelZuvaInstallmentAnalytics();
            if (auto screen = presenter->viewController()) ActionHandler::execute(item, screen);
        },
        [weak] {
            // Without the item there is no action to run, so the user gets an error in place of
            // the cancellation page.
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                                   presenter->viewController(), true);
        });
}

void AccountLandingPresenter::shopDevicesButton() {
    auto screen = viewController();
    // The screen is tested first, so the shared device type is not touched when there is nowhere
    // to show the result.
    if (!screen || !setDeviceType()) return;
    ActionHandler::execute(getUpgradeEligibilityItem(), screen);
}

void AccountLandingPresenter::carouselMoved() { reportAccountCarouselSwipedAnalytics(); }

// Only reports, under a page name of its own. It leaves errorEntity_ alone, so the landing page
// stays as it is.
void AccountLandingPresenter::subscriberSelectorFailed(const std::shared_ptr<ErrorEntity>& error) {
    reportErrorAnalytics(std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PAGENAME_SELECT_USER),
                         error);
}

// The preview needs some controller to present from, so an empty one stands in when the screen is
// gone and the result is never null.
std::shared_ptr<platform::ViewController> AccountLandingPresenter::documentInteractionControllerViewControllerForPreview() {
    if (auto screen = viewController()) return screen;
    return std::make_shared<platform::ViewController>();
}

// The order matters: the device type must be set before the item's action runs, and a tap that
// setDeviceType turns away is not reported as a click.
void AccountLandingPresenter::CTATap() {
    if (!ctaAccountEntity_) return;
    if (!setDeviceType()) return;
    auto item = CallToActionBanner::tapItem(*ctaAccountEntity_);
    reportAccountCTAAnalytics();
    if (auto screen = viewController()) ActionHandler::execute(item, screen);
}

// --- Analytics ---

void AccountLandingPresenter::reportAEMItemClickedAnalytics(const std::string& actionName) {
    trackAction(accountLandingSubsection(), actionName, accountLandingPageName());
}

void AccountLandingPresenter::reportMDNSelectAnalytics() {
    trackAction(accountLandingSubsection(),
                std::string(AnalyticsConstants::AccountPreferencesConstants::ACTION_NAME_CLICKED_MDN_SELECTOR),
                accountLandingPageName());
}

void AccountLandingPresenter::reportAccountCarouselSwipedAnalytics() {
    trackAction(accountLandingSubsection(),
                std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_ACCOUNT_LIST_SWIPED),
                accountLandingPageName());
}

void AccountLandingPresenter::reportDisplayZuvaOwnership() {
    trackAction(accountLandingSubsection(),
                std::string(AnalyticsConstants::ZuvaConstants::PAGE_NAME_ZUVA_OWNERSHIP_DISPLAYED),
                accountLandingPageName());
}

// Sent as a page view and not as an action, unlike the taps above.
void AccountLandingPresenter::reportCancelZuvaInstallmentAnalytics() {
    trackPage(accountLandingSubsection(),
              std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_CANCEL_ZUVA_INSTALLMENT_AGREEMENT));
}

// An item titled "Upgrade now" is sent as "Viewed - Upgrade now". getAemCTA calls this when the
// item arrives, which is before the banner is on the screen.
void AccountLandingPresenter::reportCTAViewedAnalytics() {
    if (!ctaAccountEntity_) return;
    trackAction(accountLandingSubsection(), "Viewed - " + ctaAccountEntity_->itemTitle, accountLandingPageName());
}

// The counterpart of the viewed report: same item, section and page, with "Clicked - " in front.
void AccountLandingPresenter::reportAccountCTAAnalytics() {
    if (!ctaAccountEntity_) return;
    trackAction(accountLandingSubsection(), "Clicked - " + ctaAccountEntity_->itemTitle, accountLandingPageName());
}

void AccountLandingPresenter::reportAnalytics() {
    AnalyticsDictionary data;
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Values = AnalyticsConstants::KeyValues;
    // Both a missing entity and a missing flag count as not eligible.
    const bool eligible = upgradeEntity_ && upgradeEntity_->eligible.value_or(false);
    data[std::string(Keys::KEY_APP_UPGRADE_ELIGIBLE)] = std::string(eligible ? Values::KEY_VALUE_YES : Values::KEY_VALUE_NO);
    // With no contract only the type is sent; the three month keys are left out and not sent as
    // zero.
    if (!contractEntity_ || contractEntity_->contracts.empty()) {
        data[std::string(Keys::KEY_APP_AGREEMENT_CONTRACT_TYPE)] = "No Contract";
    } else {
        // Only the first contract is described, even when the line has several. With 24 months of
        // duration and no remaining time given, the duration goes out as "24" and the remaining
        // time as "0".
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
    // The empty dictionary stands for the page data: an error report carries no contract or
    // eligibility values.
    trackPage(accountLandingSubsection(), pageName, {}, errorEntity);
}

// A full-price contract gives the same text as an empty contract list in reportAnalytics, so the
// two look alike in the reports.
std::string AccountLandingPresenter::getContractType(rizirara::ContractType contractType) {
    switch (contractType) {
    case rizirara::ContractType::zuvaLease: return "Zuva Contract";
    case rizirara::ContractType::lease: return "Lease Contract";
    case rizirara::ContractType::loan: return "Loan Contract";
    case rizirara::ContractType::subsidy: return "Subsidy Contract";
    case rizirara::ContractType::fullPrice: return "No Contract";
    }
    // Reached only by a value outside the listed cases. Leaving out a default lets compilers warn
    // when a new contract type has no case.
    return "No Contract";
}

} // namespace veltro
