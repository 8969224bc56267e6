/*
 * Loads the account dashboard and answers the taps on it. presentScene checks the session, sets
 * the greeting and opens a load pass; once the subscriber manager is settled, callApi requests the
 * cards, lines, action list and configuration in one dispatch group. The answers land in member
 * fields, from which pageLoaded either reports a failure or has DashboardViewBuilder build the
 * page. The load's requests carry their pass, so that an older load is not taken for the current
 * one. The call-to-action banner loads in a group of its own, and the tap handlers work from the
 * same fields.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/CallToAction/CallToActionBanner.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraSubscriberCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CardView.hpp"

#include <algorithm>
#include <variant>

namespace veltro {

namespace {
std::string dashboardSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT);
}
std::string dashboardPageName() { return std::string(AnalyticsConstants::TabLevelConstants::PAGE_NAME_ACCOUNT); }
// Turns a missing error into the internal one. Failures are kept as pointers that pageLoaded
// tests, so storing a null one would make a failed request look like a successful one.
std::shared_ptr<ErrorEntity> dashboardFailure(const std::shared_ptr<ErrorEntity>& error) {
    return error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}
} // namespace

// Both managers exist from construction on, before the first load; reset replaces them for each
// load that follows.
DashboardPresenter::DashboardPresenter()
    : billingPresenter_(std::make_shared<BillingCardManager>()),
      subscriberPresenter_(std::make_shared<SubscriberCardsManager>()) {}

DashboardPresenter::~DashboardPresenter() = default;

// Gives a shared pointer to this presenter, from which the callbacks take their weak ones. The
// static cast relies on appBaseWeak referring to this very object, and the result is null once
// that weak pointer has expired.
std::shared_ptr<DashboardPresenter> DashboardPresenter::self() {
    return std::static_pointer_cast<DashboardPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or when it is of another type, so the methods here that call the
// screen test the result first.
std::shared_ptr<DashboardViewController> DashboardPresenter::viewController() const {
    return std::dynamic_pointer_cast<DashboardViewController>(viewControllerObject());
}

std::shared_ptr<BillingCardManager> DashboardPresenter::makeBillingCardManager() {
    return std::make_shared<BillingCardManager>();
}

// The Lumora manager is returned through the plain manager's type, so the requests and the
// analytics below need not know which of the two is in use.
std::shared_ptr<SubscriberCardsManager> DashboardPresenter::makeSubscriberCardsManager(bool reservationLive) {
    if (reservationLive) return std::make_shared<LumoraSubscriberCardManager>();
    return std::make_shared<SubscriberCardsManager>();
}

// Builds the status block given to the requests: it shows the loading state and passes the request
// on as work to be run. If the presenter is gone the work is run directly, because dropping it
// would mean that the request never starts.
rizirara::ShowStatusBlock DashboardPresenter::loadingBlock() {
    std::weak_ptr<DashboardPresenter> weak = self();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading("", false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

// --- Loading ---------------------------------------------------------------------

void DashboardPresenter::presentScene() {
    // Weak, so that an authentication check still under way does not keep a closed page alive. The
    // callbacks in this class follow the same pattern.
    std::weak_ptr<DashboardPresenter> weak = self();
    verifyAuthentication([weak] {
        auto presenter = weak.lock();
        if (!presenter) return;
        const auto accountData = SessionRepository::sharedInstance()->currentAccountData();
        if (!accountData) {
            // No load of an earlier appearance may build the page over the error.
            presenter->pagePass_ = presenter->beginLoadPass();
            // Without account data there is no role to choose content by, so nothing is requested
            // and the page goes straight to its failure state.
            presenter->failLoad(presenter->pagePass_, std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
            return;
        }
        // The role is stored before anything loads, because contentItem uses it to filter the
        // action list and finds nothing without it.
        presenter->userRole_ = accountData->role();
        presenter->setPersonalizedTitle(accountData->role());
        presenter->checkLumoraStatus();
    });
}

void DashboardPresenter::setPersonalizedTitle(AccountRoleType userRole) {
    rizirara::AccountsInteractor accounts;
    // A device user gets an empty id, which can never count as greeted below, so that role sees
    // the general title and leaves the method early.
    const std::string accountId = userRole == AccountRoleType::device_user ? std::string() : accounts.getCurrentAccountId();
    // Until the record answers, the greeting already given to this account
    // stays: the record is read from the cache only, and once it has aged out
    // the account holder would otherwise be greeted as a device user.
    const bool greeted = !accountId.empty() && accountId == greetedAccountId_ && !greeting_.empty();
    // The title is set at once, from the kept greeting or the general text, and set again when the
    // record arrives. The screen thus has a title even if the record never comes.
    if (auto screen = viewController()) {
        screen->setPersonalizedTitle(greeted ? greeting_ : getLocalizedString("Dashboard.DUPersonalizedTitle"));
        screen->setTitle();
    }
    if (userRole == AccountRoleType::device_user) return;
    std::weak_ptr<DashboardPresenter> weak = self();
    // The record is taken from the response cache only: the status block
    // never runs the request. It is looked up by the signed-in account's id,
    // not through the cached user list: a change of the profile (the user
    // name, the e-mail, the password) drops that list, and the title would
    // then stay the device user's until the next sign-in.
    accounts.getAccount(
        accountId,
        [weak, accountId](std::shared_ptr<rizirara::AccountEntity> account) {
            auto presenter = weak.lock();
            // Without a first name there is nothing to put into the greeting, so the title already
            // shown stays and nothing is remembered.
            if (!presenter || !account || !account->firstName) return;
            std::string title = getLocalizedString("Dashboard.AOPersonalizedTitle");
            // The placeholder is two characters long, hence the 2. It is replaced by hand, so a
            // localized text that lacks it is used unchanged.
            if (const auto slot = title.find("%@"); slot != std::string::npos) {
                title.replace(slot, 2, StringConversions::wrappedName(*account->firstName));
            }
            // The greeting is kept together with the account id, so that a later call reuses it
            // for this account and not for another one signed in since.
            presenter->greetedAccountId_ = accountId;
            presenter->greeting_ = title;
            if (auto screen = presenter->viewController()) {
                screen->setPersonalizedTitle(title);
                screen->setTitle();
            }
        },
        [](std::shared_ptr<ErrorEntity>) {}, [](std::function<void()>) {});
}

void DashboardPresenter::reset() {
    // New managers rather than cleaned ones: the texts and card details that the old ones gathered
    // cannot leak into the next load's analytics. The plain subscriber manager is the starting
    // point until getLumoraStatus answers.
    billingPresenter_ = makeBillingCardManager();
    subscriberPresenter_ = makeSubscriberCardsManager(false);
    // The errors have to go before a new load, since pageLoaded judges the load by whether these
    // pointers are set. loadedAllDevices_ is not touched here: a user who has opened all lines
    // gets all of them again after a reload.
    billingCardError_.reset();
    subscriberCardsError_.reset();
    errorEntity_.reset();
    billingCard_.reset();
    subscriberCard_.reset();
    subscriberCards_.reset();
    resetCTA();
    hideRefreshView();
}

void DashboardPresenter::resetCTA() {
    ctaComponent_.reset();
    ctaAccountEntity_.reset();
    // The builder removes the banner while ctaView_ is still set; the pointer is dropped only
    // afterwards.
    DashboardViewBuilder(self()).removeCTA();
    ctaView_.reset();
}

// First stage of a load. Two answers are awaited before callApi runs: which subscriber manager to
// use, and what became of a payment left open.
void DashboardPresenter::checkLumoraStatus() {
    const LoadPass pass = beginLoadPass();
    // Remembered for loadMoreDevicesTapped, which attaches its request to this load and does not
    // open one of its own.
    pagePass_ = pass;
    platform::DispatchGroup group;
    // Has to precede getLumoraStatus: reset installs the plain subscriber manager and would
    // overwrite the Lumora one if it ran after the answer.
    reset();
    getLumoraStatus(group, pass);
    // What became of a payment left open is told, and its figures read afresh, before the bill card loads.
    group.enter();
    OpenPaymentNotice::first(appBaseWeak(), nullptr, OpenPaymentNotice::Road::landing, nullptr,
                             [group](const rizirara::OpenPaymentResolution&) mutable { group.leave(); });
    // A load that never completes must not keep the page alive: the group's
    // waiting block holds the presenter weakly.
    std::weak_ptr<DashboardPresenter> weak = self();
    // The pass is checked again because a newer load may have begun during the wait; that load
    // makes its own call to callApi.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (presenter && presenter->isCurrentLoadPass(pass)) presenter->callApi(pass);
    });
}

// The group is taken by value here and in the other request methods. This relies on copies sharing
// one count, so that leaving through the copy in a callback releases the caller's notify.
void DashboardPresenter::getLumoraStatus(platform::DispatchGroup group, LoadPass pass) {
    group.enter();
    std::weak_ptr<DashboardPresenter> weak = self();
    LumoraUtils::shared().isLumoraLive(answerFor<bool>(
        pass,
        [weak](bool live) {
            auto presenter = weak.lock();
            // Only a live answer changes anything, as reset has already put the plain manager in
            // place. The swap has to happen before callApi, which asks the manager for its cards.
            if (presenter && live) presenter->subscriberPresenter_ = presenter->makeSubscriberCardsManager(true);
        },
        [group]() mutable { group.leave(); }));
}

void DashboardPresenter::callApi(LoadPass pass) {
    // The banner is started outside the group below, so a slow or failed banner does not hold the
    // page back.
    getCTA(pass);
    platform::DispatchGroup group;
    getBillingCard(group, pass);
    // After the user has opened all lines, a reload asks for every card at once; otherwise the
    // primary line's card is enough and the rest wait for the load-more tap.
    if (loadedAllDevices_) {
        getAllSubscriberCards(group, pass);
    } else {
        getSubscriberCard(group, pass);
    }
    getSubscribers(group, pass, loadingBlock());
    getActionListContent(group, pass, loadingBlock());
    getConfigurationFile(group, pass, loadingBlock());
    std::weak_ptr<DashboardPresenter> weak = self();
    // Registered after the requests, each of which enters the group before it returns. Registered
    // first, the block could find an empty group and run before anything was loaded.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The loading state ends first and the page is settled in the completion. pageLoaded
        // checks the pass itself, so no check is needed here.
        presenter->indicateNotLoading([weak, pass] {
            if (auto page = weak.lock()) page->pageLoaded(pass);
        });
    });
}

// The banner is made from two answers, the action item and the component document, and is drawn
// once when both are in.
void DashboardPresenter::getCTA(LoadPass pass) {
    platform::DispatchGroup group;
    getAemCTA(group, pass);
    getTargetCTA(group, pass);
    std::weak_ptr<DashboardPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        // The item is indispensable, the component is not: createCTA is given ctaComponent_ as it
        // stands, even if that request brought nothing.
        if (!presenter || !presenter->isCurrentLoadPass(pass) || !presenter->ctaAccountEntity_) return;
        DashboardViewBuilder(presenter).createCTA(*presenter->ctaAccountEntity_, presenter->ctaComponent_);
    });
}

void DashboardPresenter::getAemCTA(platform::DispatchGroup group, LoadPass pass) {
    group.enter();
    std::weak_ptr<DashboardPresenter> weak = self();
    // Both answers share this one leave, matching the single enter above. The lambda is mutable
    // because a captured copy is otherwise const.
    const auto leave = [group]() mutable { group.leave(); };
    auto interactor = ctaInteractor();
    CallToActionBanner::requestCallToAction(
        *interactor,
        answerFor<std::shared_ptr<rizirara::ActionListItem>>(
            pass,
            [weak](std::shared_ptr<rizirara::ActionListItem> item) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->ctaAccountEntity_ = std::move(item);
                presenter->reportCTAViewedAnalytics();
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // A failure takes the banner away and leaves errorEntity_ alone, so a missing
                // banner never turns into a page error.
                presenter->ctaAccountEntity_.reset();
                DashboardViewBuilder(presenter).removeCTA();
                // Not each failure is worth a report; CallToActionBanner decides which ones are
                // tracked, under a page name of the banner's own.
                if (CallToActionBanner::reportsFailure(error)) {
                    presenter->reportErrorAnalytics(
                        std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_CTA_ACCOUNT), error);
                }
            },
            leave));
}

// Fetches the second half of the banner. There is no failure callback here: the one answer both
// stores the component and releases the group.
void DashboardPresenter::getTargetCTA(platform::DispatchGroup group, LoadPass pass) {
    group.enter();
    std::weak_ptr<DashboardPresenter> weak = self();
    CallToActionBanner::requestComponents(
        ABTestName::ctaTestName,
        answerFor<CallToActionBanner::Document>(
            pass,
            [weak](CallToActionBanner::Document document) {
                if (auto presenter = weak.lock()) presenter->ctaComponent_ = CallToActionBanner::upgradeCTAComponent(document);
            },
            [group]() mutable { group.leave(); }));
}

void DashboardPresenter::pageLoaded(LoadPass pass) {
    // A newer load owns the page now.
    if (!isCurrentLoadPass(pass)) return;
    // The order sets which failure is shown when several occurred. errorEntity_ comes first and is
    // shared by the primary line's card, the subscriber list and the action list, so among those
    // the last one to arrive is kept. The bill card's error is looked at last.
    if (errorEntity_) {
        failLoad(pass, errorEntity_);
        return;
    }
    // Once every line is shown, every line's card is what the page loads for
    // its lines: built without them the page would show no line at all and
    // no failure, so their failure blocks the page as the one line's card does.
    if (loadedAllDevices_ && subscriberCardsError_) {
        failLoad(pass, subscriberCardsError_);
        return;
    }
    if (billingCardError_) {
        failLoad(pass, billingCardError_);
        return;
    }
    // Reached only with no blocking error, so the builder works from complete fields. Analytics
    // follow the build and describe a page that was in fact shown.
    DashboardViewBuilder(self()).build();
    loadSucceeded(pass);
    reportAnalytics();
}

void DashboardPresenter::getBillingCard(platform::DispatchGroup group, LoadPass pass) {
    billingCard_.reset();
    group.enter();
    std::weak_ptr<DashboardPresenter> weak = self();
    billingPresenter_->getBillingCard(
        viewController(), self(),
        answerFor<BillingCardManager::Result>(
            pass,
            [weak](BillingCardManager::Result result) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // The result holds either the card or an error. get_if returns null for the error
                // case, and dashboardFailure makes sure that the stored error is not null.
                if (auto* card = std::get_if<std::shared_ptr<veltroui::CardView>>(&result)) {
                    presenter->billingCard_ = *card;
                } else {
                    presenter->billingCardError_ = dashboardFailure(std::get<std::shared_ptr<ErrorEntity>>(result));
                }
            },
            [group]() mutable { group.leave(); }));
}

// Asks for the primary line's card alone. Its failure goes to errorEntity_, which reset clears at
// the start of a load.
void DashboardPresenter::getSubscriberCard(platform::DispatchGroup group, LoadPass pass) {
    subscriberCard_.reset();
    requestLineCards(group, pass, true);
}

void DashboardPresenter::getAllSubscriberCards(platform::DispatchGroup group, LoadPass pass) {
    subscriberCards_.reset();
    // Cleared here and not only in reset, because a load-more tap comes without a reset. An error
    // left from an earlier tap would otherwise make allCardsLoaded report a failure after a
    // successful retry.
    subscriberCardsError_.reset();
    requestLineCards(group, pass, false);
}

// One request serves both cases, and forPrimary decides where the answer goes. A primary failure
// lands in errorEntity_ and blocks the page. A failure for all lines lands in
// subscriberCardsError_, which blocks a reload once all lines are open but merely changes the
// button after a tap.
void DashboardPresenter::requestLineCards(platform::DispatchGroup group, LoadPass pass, bool forPrimary) {
    using Cards = std::vector<std::shared_ptr<veltroui::CardView>>;
    group.enter();
    std::weak_ptr<DashboardPresenter> weak = self();
    subscriberPresenter_->getSubscriberCards(
        forPrimary, viewController(), self(),
        answerFor<SubscriberCardsManager::Result>(
            pass,
            [weak, forPrimary](SubscriberCardsManager::Result result) {
                auto presenter = weak.lock();
                if (!presenter) return;
                auto* cards = std::get_if<Cards>(&result);
                auto error = cards ? nullptr : dashboardFailure(std::get<std::shared_ptr<ErrorEntity>>(result));
                if (forPrimary && cards) {
                    // An empty list is a valid answer: the card stays null and no error is set.
                    // The test also guards front(), which must not be called on an empty vector.
                    presenter->subscriberCard_ = cards->empty() ? nullptr : cards->front();
                } else if (forPrimary) {
                    presenter->errorEntity_ = error;
                } else if (cards) {
                    presenter->subscriberCards_ = std::move(*cards);
                } else {
                    presenter->subscriberCardsError_ = error;
                }
            },
            [group]() mutable { group.leave(); }));
}

void DashboardPresenter::getSubscribers(platform::DispatchGroup group, LoadPass pass,
                                        rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    // The previous list is dropped before the request, so a failure cannot leave an earlier load's
    // lines in place.
    subscribersList_.reset();
    std::weak_ptr<DashboardPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscribersInteractorImpl().getSubscribers(
        answerFor<rizirara::SubscriberEntityList>(
            pass,
            [weak](rizirara::SubscriberEntityList lines) {
                if (auto presenter = weak.lock()) presenter->subscribersList_ = std::move(lines);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                // Kept in the shared errorEntity_, so failing to get the lines fails the whole
                // page even when the cards themselves arrived.
                if (auto presenter = weak.lock()) presenter->errorEntity_ = dashboardFailure(error);
            },
            leave),
        std::move(showStatusBlock));
}

void DashboardPresenter::getActionListContent(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<DashboardPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::ActionListInteractor().getActionListContent(
        rizirara::ActionListEntity::ActionListTabTypes::Account,
        answerFor<std::vector<std::shared_ptr<rizirara::ActionListItem>>>(
            pass,
            [weak](std::vector<std::shared_ptr<rizirara::ActionListItem>> items) {
                // The list is replaced only on success. contentItem searches it for the rows whose
                // taps and headers this class serves.
                if (auto presenter = weak.lock()) presenter->actionListContent_ = std::move(items);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) presenter->errorEntity_ = dashboardFailure(error);
            },
            leave),
        std::move(showStatusBlock));
}

void DashboardPresenter::getConfigurationFile(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    // Success and failure both leave the group and are otherwise just logged. A failed
    // configuration download therefore delays the page until it answers but does not block it.
    const auto leave = [group]() mutable { group.leave(); };
    ConfigManager().setConfigData(
        answerFor<>(pass, [] { showDebugMessage("Configuration Download Success"); }, leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [](std::shared_ptr<ErrorEntity>) { showDebugMessage("Configuration Download Failed"); }, leave),
        std::move(showStatusBlock));
}

// --- Rows and taps -----------------------------------------------------------------

std::shared_ptr<rizirara::ActionListItem> DashboardPresenter::contentItem(std::string_view id) const {
    // Finds the first entry that has the given id and is meant for the current role. Before a role
    // is known nothing matches.
    if (!userRole_) return nullptr;
    const auto found = std::find_if(actionListContent_.begin(), actionListContent_.end(), [&](const auto& item) {
        // An entry without a role list is treated as meant for nobody, not for everybody. Testing
        // the pointer and the list first also keeps the lines after them from reading a null.
        return item && item->id == id && item->userRoles &&
               std::find(item->userRoles->begin(), item->userRoles->end(), *userRole_) != item->userRoles->end();
    });
    return found == actionListContent_.end() ? nullptr : *found;
}

std::shared_ptr<rizirara::ActionListItem> DashboardPresenter::getViewBillItem() const {
    return contentItem(VeltroIdentifiers::ActionItemIdentifiers::Dashboard::VIEW_BILL_BTN);
}

std::shared_ptr<rizirara::ActionListItem> DashboardPresenter::getAddDeviceHeaderItem() const {
    return contentItem(VeltroIdentifiers::ActionItemIdentifiers::Dashboard::ADD_DEVICE_BTN);
}

std::shared_ptr<rizirara::ActionListItem> DashboardPresenter::getAddFamilyItem() const {
    return contentItem(VeltroIdentifiers::ActionItemIdentifiers::Dashboard::ADD_FAMILY_BTN);
}

void DashboardPresenter::viewMyBillTapped() {
    // The item is looked up at the time of the tap, so it follows the current role and list. If
    // there is none the row is null, and the handler is called with that null.
    const auto item = getViewBillItem();
    const auto row = item ? ActionListItemRow::createActionListItem(*item) : nullptr;
    if (auto screen = viewController()) ActionHandler::execute(row, screen);
}

void DashboardPresenter::addNewDeviceTapped() {
    auto screen = viewController();
    if (!screen) return;
    // Two ways lead to a new line. When Quorvel is not live a sheet of device types is presented,
    // with this presenter as its delegate; otherwise the tap goes straight into the shopping flow.
    if (!LumoraUtils::shared().isQuorvelLive()) {
        auto sheet = std::dynamic_pointer_cast<AddNewDeviceViewController>(
            Utils::presentActionSheet(AddNewDeviceViewController::kStoryboard, screen));
        // The cast gives null if the presented controller is of another type, and then no delegate
        // is set.
        if (sheet) sheet->setDelegate(self());
        return;
    }
    // The shopping entity is shared, so a device type stored by newDeviceSelected would still be
    // there. This path has no device choice and starts with none.
    rizirara::ShoppingEntity::shared()->setDeviceType(std::nullopt);
    std::weak_ptr<DashboardPresenter> weak = self();
    runGuardedTap("addNewDevice", [weak](std::function<void()> done) {
        Utils::getAEMListRowItem(
            std::string(VeltroIdentifiers::ActionItemIdentifiers::AccountTab::GET_READY_UPGRADE),
            [weak, done](std::shared_ptr<veltroui::ListRowItem> item) {
                auto presenter = weak.lock();
                auto shown = presenter ? presenter->viewController() : nullptr;
                // The page may have closed while the row was being fetched; the action is then
                // skipped, but done below is still called.
                if (shown) {
                    // startShopping is passed as a callback and is not run here, so the moment at
                    // which the flow begins is left to the action handler.
                    ActionHandler::execute(item, shown, [] {
                        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::grossAdd);
                    });
                }
                done();
            },
            [weak, done] {
                if (auto presenter = weak.lock()) {
                    presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                                           presenter->viewController(), false);
                }
                // Called on the failure path too, and even with the presenter gone, so that the
                // guarded tap is brought to an end in each case.
                done();
            });
    });
}

void DashboardPresenter::newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) {
    if (!deviceModel) return;
    showDebugMessage("DeviceModel: " + deviceModel->imageTitle);
    std::weak_ptr<DashboardPresenter> weak = self();
    // The chosen model is captured by the callback, which keeps it alive until the row arrives,
    // even if the sheet that supplied it has gone.
    Utils::getAEMListRowItem(
        std::string(VeltroIdentifiers::ActionItemIdentifiers::Dashboard::ADD_A_LINE),
        [weak, deviceModel](std::shared_ptr<veltroui::ListRowItem> item) {
            auto presenter = weak.lock();
            auto screen = presenter ? presenter->viewController() : nullptr;
            if (!screen) return;
            // Stored before the action runs, so that whatever the action opens can already read
            // the type. It is set only when the page is still there, so a closed page leaves the
            // shared entity unchanged.
            rizirara::ShoppingEntity::shared()->setDeviceType(deviceModel->key);
            ActionHandler::execute(item, screen);
        },
        [weak] {
            if (auto presenter = weak.lock()) {
                presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                                       presenter->viewController(), true);
            }
        });
}

void DashboardPresenter::loadMoreDevicesTapped() {
    std::weak_ptr<DashboardPresenter> weak = self();
    // Each way out calls done once: the page already gone, the page gone while the cards loaded,
    // and the normal end after allCardsLoaded.
    runGuardedTap("loadMoreDevices", [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        if (!presenter) {
            done();
            return;
        }
        // The cards belong to the page load under way: a newer load drops them.
        const LoadPass pass = presenter->pagePass_;
        platform::DispatchGroup group;
        // Enters the group before it returns, which is why the notify below waits for the cards.
        presenter->getAllSubscriberCards(group, pass);
        presenter->loadMoreDeviceTrackAction();
        group.notify(platform::DispatchQueue::main(), [weak, pass, done] {
            auto page = weak.lock();
            if (!page) {
                done();
                return;
            }
            page->indicateNotLoading([weak, pass, done] {
                // Runs in the completion, when the loading state has ended, so the rebuilt page or
                // the button's error text is not set beneath it.
                if (auto shown = weak.lock()) shown->allCardsLoaded(pass);
                done();
            });
        });
    });
}

// Ends a load-more tap. Success rebuilds the page with all cards; failure keeps the page as it is
// and shows the error on the button that was tapped.
void DashboardPresenter::allCardsLoaded(LoadPass pass) {
    if (!isCurrentLoadPass(pass)) return;
    if (!subscriberCardsError_) {
        // Set only once the cards are there. From now on callApi requests all cards, and
        // pageLoaded treats a failure to get them as a failure of the page.
        loadedAllDevices_ = true;
        DashboardViewBuilder(self()).build();
        return;
    }
    if (!loadallDevicesButton_) return;
    if (auto title = loadallDevicesButton_->titleLabel()) title->setAttributedText(getLoadDeviesErrorText());
    if (auto image = loadallDevicesButton_->imageView()) image->setImage(platform::Image::named("validation-error"));
    // The button's text has become longer through the error part, so the page is laid out again.
    if (auto screen = viewController()) screen->layoutPage();
}

void DashboardPresenter::CTATap() {
    // Without an item there is no banner action to run and nothing to report.
    if (!ctaAccountEntity_) return;
    auto item = CallToActionBanner::tapItem(*ctaAccountEntity_);
    // Reported before the action runs and independently of the screen, so the click is counted
    // even if there is no page left to act on.
    reportAccountCTAAnalytics();
    if (auto screen = viewController()) ActionHandler::execute(item, screen);
}

// The usual button caption followed by the error in red, so the button still says what a further
// tap is for.
platform::AttributedString DashboardPresenter::getLoadDeviesErrorText() const {
    platform::TextAttributes font;
    font.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::medium);
    platform::AttributedString text(getLocalizedString("Dashboard.LoadMoreDevices"), font);
    platform::TextAttributes red;
    red.foregroundColor = veltroui::Colors::appRedColor();
    text.append(getLocalizedString("Dashboard.LoadDevicesError"), red);
    return text;
}

// --- Analytics -----------------------------------------------------------------

void DashboardPresenter::reportAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    AnalyticsDictionary data;
    const auto bill = billingPresenter_ ? billingPresenter_->billingViewModel() : nullptr;
    // Without a bill, or with the flag absent, autopay is reported as "false", so the key is
    // present in each report.
    data[std::string(Keys::KEY_APP_AUTOPAY)] = bill && bill->hasAutoPayMethod.value_or(false) ? "true" : "false";
    // The bill card's texts are joined without a separator. The card builder sets the past-due
    // text for an overdue bill and the next-due text for others, so one build supplies at most one
    // of them.
    const std::string message = (billingPresenter_ ? billingPresenter_->pastDueText().value_or("") : "") +
                                (billingPresenter_ ? billingPresenter_->nextDueText().value_or("") : "");
    if (!message.empty()) data[std::string(Keys::KEY_APP_MESSAGE)] = message;
    const auto cardInfo = subscriberPresenter_ ? subscriberPresenter_->subscriberCardInfo() : nullptr;
    // True only if the manager, its card details and the contract entity all exist and at least
    // one contract is listed. The branch that reads subscriberPresenter_ without a null check
    // depends on this.
    const bool hasContract = cardInfo && cardInfo->subscriptionContractEntity &&
                             !cardInfo->subscriptionContractEntity->contracts.empty();
    if (!hasContract) {
        // A line without a contract is reported as full price, and the keys for remaining time,
        // duration and term are left out rather than sent empty.
        data[std::string(Keys::KEY_APP_AGREEMENT_CONTRACT_TYPE)] = SubscriberCardsManager::getContractType(rizirara::ContractType::fullPrice);
    } else {
        data[std::string(Keys::KEY_APP_TIME_REMAINING)] = subscriberPresenter_->getTimeRemainingInMonths();
        data[std::string(Keys::KEY_APP_DURATION)] = subscriberPresenter_->getDurationInMonths();
        data[std::string(Keys::KEY_APP_CONTRACT_TERM)] = subscriberPresenter_->getContractTermInMonths();
        data[std::string(Keys::KEY_APP_AGREEMENT_CONTRACT_TYPE)] =
            subscriberPresenter_->getAgreementContractType().value_or("");
    }
    trackPage(dashboardSubsection(), dashboardPageName(), data);
}

void DashboardPresenter::reportErrorAnalytics(const std::string& pageName,
                                              const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(dashboardSubsection(), pageName, {}, errorEntity);
}

void DashboardPresenter::loadMoreDeviceTrackAction() {
    const std::string action(AnalyticsConstants::AccountPreferencesConstants::ACTION_VIEW_MY_OTHER_DEVICE);
    // The action's name is sent twice, as the action and as the widget interaction value.
    trackAction(dashboardSubsection(), action, dashboardPageName(),
                AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_WIDGETINTERACTION), action}});
}

void DashboardPresenter::reportCTAViewedAnalytics() {
    // Guards the access to analyticsId; with an id of "Upgrade" the action reads "Viewed Upgrade".
    if (!ctaAccountEntity_) return;
    trackAction(dashboardSubsection(), "Viewed " + ctaAccountEntity_->analyticsId, dashboardPageName());
}

// Counterpart of the viewed report for a tap. With an id of "Upgrade" the action is "Clicked
// Upgrade", and the interaction value is the page name, two blanks and that action; the blanks are
// part of the reported value.
void DashboardPresenter::reportAccountCTAAnalytics() {
    if (!ctaAccountEntity_) return;
    const std::string action = "Clicked " + ctaAccountEntity_->analyticsId;
    trackAction(dashboardSubsection(), action, dashboardPageName(),
                AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_WIDGETINTERACTION),
                                     dashboardPageName() + "  " + action}});
}

} // namespace veltro
