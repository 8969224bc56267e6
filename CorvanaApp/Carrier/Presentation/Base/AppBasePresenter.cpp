/*
 * Shared base logic behind an application screen: it checks the session, loads the overflow icons,
 * shows loading, refresh and alert panels, signs people in and out, and sorts out competing loads.
 * Most methods ask for the paired screen when they run and do nothing, or fall back to the
 * window's root, when it is missing. Answers arriving later reach the presenter through captured
 * pointers, weak where the presenter or its screen may go first. A load begins with a pass taken
 * from `loadGeneration()`; that pass decides whether a later error or success still counts.
 * Session loss runs from `onActive` through the termination dialog to `logOut` or the sign-in
 * screen.
 */
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/GuardedTap.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Interest.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/StoreReview.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Care/CareContentInteractor.hpp"
#include "Rizirara/Domain/Care/Entities/ATSTExclusionsEntity.hpp"
#include "Rizirara/Domain/CTA/CTAInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

// A status block that starts the network work at once: no loading screen.
rizirara::ShowStatusBlock presenterRunsWorkAtOnce() {
    // Empty work is accepted and does nothing, so an interactor may call the block without testing
    // what it hands over.
    return [](std::function<void()> work) {
        if (work) work();
    };
}

// Null while there is no application delegate; the tab methods below test the result and then do
// nothing.
std::shared_ptr<TabViewController> presenterApplicationTabs() {
    auto delegate = AppDelegate::shared();
    return delegate ? delegate->getTabController() : nullptr;
}

// Where the session-termination dialog shows: the presenter's screen while
// that is in the window, else the window's root. Also with no screen at all:
// an authentication failure that was only logged (logError hands over none),
// or whose screen has gone, still asks over the root. Shown nowhere, the
// dialog would leave a session the server has refused signed in, and every
// later request of it would fail.
std::shared_ptr<platform::ViewController> presenterDialogHost(const std::shared_ptr<AppBaseViewController>& screen) {
    // `isViewLoaded` is tested first so that a screen that has not yet made its view is not asked
    // for it. A loaded view outside the window does not count as a host either: a dialog presented
    // from it would not be seen.
    if (screen && screen->isViewLoaded() && screen->view()->window()) return screen;
    auto delegate = AppDelegate::shared();
    return delegate ? delegate->rootViewController() : nullptr;
}

// The sign-in screen in its own navigation stack, presented from `host`; the
// first tab shows under it.
void presenterPresentLogin(const std::shared_ptr<platform::ViewController>& host,
                           const std::shared_ptr<AppBasePresenter>& presenter, std::function<void()> completionBlock) {
    // Each early return here leaves without presenting, and `completionBlock` is then not run. The
    // sign-in screen is expected as the first child of the storyboard's initial controller; the
    // completion is attached to that child before anything is presented, so it is in place by the
    // time a person can sign in.
    if (!host) return;
    auto initial = Utils::getStoryboardInitialViewController("Login");
    if (!initial || initial->children().empty()) return;
    if (!AppScreenHooks::shared().setSignInCompletion(initial->children().front(), std::move(completionBlock))) return;
    // The account tab is selected once the presentation has finished, so the change of tab happens
    // under the sign-in screen. The presenter is held strongly until then.
    host->present(initial, true, [presenter] {
        if (presenter) presenter->setAccountLandingPage();
    });
}

} // namespace

// Turns the optional values into text once, so that joining them needs no further tests. A
// quantity of 2 becomes "2" and a missing one becomes empty. A package type gets the
// `KEY_VALUE_EVAR` name and "=" before it; a missing one stays wholly empty, without the name,
// because `getAnalyticsProductArray` decides by emptiness whether to add that part.
AppBasePresenter::AnalyticsProduct::AnalyticsProduct(const std::optional<std::string>& category,
                                                     const std::optional<std::string>& SKU,
                                                     std::optional<int> quantity,
                                                     const std::optional<std::string>& price,
                                                     const std::optional<std::string>& packageType)
    : category(category.value_or("")),
      SKU(SKU.value_or("")),
      quantity(quantity ? std::to_string(*quantity) : ""),
      price(price.value_or("")),
      packageType(packageType ? std::string(AnalyticsConstants::KeyValues::KEY_VALUE_EVAR) + "=" + *packageType
                              : "") {}

AppBasePresenter::AppBasePresenter() = default;

// The notification center's block holds the presenter weakly, so a registration does not keep it
// alive and can outlast the screen's last appearance; it is taken back here.
AppBasePresenter::~AppBasePresenter() { stopObserving(); }

// The base class supplies `weak_from_this` for its own type, so the pointer is locked, cast down
// and made weak again. It is empty when no shared pointer owns the presenter, as in its
// constructor and destructor, so methods using it must not be relied on there.
std::weak_ptr<AppBasePresenter> AppBasePresenter::appBaseWeak() {
    return std::static_pointer_cast<AppBasePresenter>(weak_from_this().lock());
}

// Null both when no screen is paired and when the paired one is of another type. Code that needs
// just a plain view controller calls `viewControllerObject()` instead, which accepts either type.
std::shared_ptr<AppBaseViewController> AppBasePresenter::appBaseViewController() const {
    return std::dynamic_pointer_cast<AppBaseViewController>(viewControllerObject());
}

// Made on first use and then kept, so later callers share one interactor.
std::shared_ptr<rizirara::CTAInteractor> AppBasePresenter::ctaInteractor() {
    if (!ctaInteractor_) ctaInteractor_ = std::make_shared<rizirara::CTAInteractorImpl>();
    return ctaInteractor_;
}

// --- Appearance ---

void AppBasePresenter::viewWillAppear() { observeForeground(); }

// Undoes the registration of `viewWillAppear`: a hidden screen does not check the session, and the
// next appearance registers anew.
void AppBasePresenter::viewWillDisappear() { stopObserving(); }

void AppBasePresenter::observeForeground() {
    // One registration however often the screen appears before it goes: a
    // second one would re-check the session twice on each return.
    if (!observations_.empty()) return;
    // The notification block must hold the presenter weakly; a strong pointer would keep it alive
    // through its own registration, and the destructor that removes it would not run.
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    observations_.push_back(platform::NotificationCenter::defaultCenter()->addObserver(
        platform::Application::kWillEnterForegroundNotification, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->onActive();
        }));
}

// Emptying the list matters as much as removing the observers: `observeForeground` returns early
// while the list holds a token, so stale tokens would prevent registration at the next appearance.
// A second call, say on disappearing and then on destruction, finds the list empty and does
// nothing.
void AppBasePresenter::stopObserving() {
    for (auto token : observations_) platform::NotificationCenter::defaultCenter()->removeObserver(token);
    observations_.clear();
}

// --- Life cycle and navigation-bar facts ---

void AppBasePresenter::presentScene() { BasePresenter::presentScene(); }

// Acts when a screen that needs sign-in finds its session no longer valid. If the repository still
// counts the person as logged in, they are asked whether to sign in again; if not, the tabs are
// reset, except when this presenter is itself a landing presenter. Screens open to everyone return
// at once.
void AppBasePresenter::onActive() {
    auto screen = appBaseViewController();
    if (!screen || !screen->isAuthenticatedPage()) return;
    if (OAuthInteractor().hasValidSession()) return;
    auto self = appBaseWeak().lock();
    // The outcome waits in the completion of `indicateNotLoading`, so the dialog or the reset
    // comes after the loading screen is dealt with rather than competing with it. The login state
    // is read inside, at that later moment.
    indicateNotLoading([self] {
        if (!self) return;
        if (SessionRepository::sharedInstance()->isLoggedIn()) {
            self->showLoginTerminationDialog();
        } else if (!dynamic_cast<BaseLandingPresenter*>(self.get())) {
            self->resetTabs();
        }
    });
}

// Makes the foreground check on appearance as well, so a session that ran out while another screen
// was showing is noticed without leaving the application.
void AppBasePresenter::onAppear() {
    auto screen = appBaseViewController();
    if (screen && screen->isAuthenticatedPage()) onActive();
}

// Draws the overflow icon twice: at once with the values already known, and again when the started
// checks have all answered. Without a current account there is nothing to ask about, and no icon
// is drawn.
void AppBasePresenter::addGlobalIcons() {
    auto screen = appBaseViewController();
    if (!screen) return;
    if (rizirara::AccountsInteractor().getCurrentAccountId().empty()) return;
    // The checks enter the group before they return, so `notify`, called after them, waits for
    // those that did start. A check that returns early has not entered and holds nothing up.
    platform::DispatchGroup group;
    checkChatEligiblity(group, presenterRunsWorkAtOnce());
    if (dynamic_cast<ProfileMarker*>(screen.get())) getProfileListRowItem(group, presenterRunsWorkAtOnce());
    hasItemsInCart(group);
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    std::weak_ptr<AppBaseViewController> weakScreen = screen;
    // Held weakly: a screen closed before the answers are in has no icons to
    // draw, and the wait must not keep it or its presenter alive.
    group.notify(platform::DispatchQueue::main(), [weak, weakScreen] {
        auto self = weak.lock();
        auto shown = weakScreen.lock();
        if (self && shown) shown->createOverflowIcon(self->isChatEligible_, self->hasItemsInCart_);
    });
    // The first drawing, made without waiting. For a screen that is not a `CartMarker`,
    // `hasItemsInCart` has already reset the cart value by now, so no old answer is shown.
    screen->createOverflowIcon(isChatEligible_, hasItemsInCart_);
}

// Each `enter` must meet exactly one `leave`, on the failure path as well, or the icons would not
// be redrawn. A failure or an empty answer leaves `isChatEligible_` as it was. The early return
// for a chat screen comes before `enter`, which keeps the count even.
void AppBasePresenter::checkChatEligiblity(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock) {
    auto screen = appBaseViewController();
    if (!screen || dynamic_cast<ChatMarker*>(screen.get())) return;
    group.enter();
    auto self = appBaseWeak().lock();
    rizirara::ChatInteractorImpl().isEligible(
        [self, group](std::shared_ptr<rizirara::EligibleEntity> eligible) mutable {
            if (eligible) self->isChatEligible_ = eligible->isChatEligible;
            group.leave();
        },
        [group](std::shared_ptr<ErrorEntity>) mutable { group.leave(); }, std::move(showStatusBlock));
}

// Keeps the profile row in `profileActionListItem_`. The row is not handed to
// `createOverflowIcon`, but the group counts this read too, so the second drawing waits until it
// has succeeded or failed.
void AppBasePresenter::getProfileListRowItem(platform::DispatchGroup group, rizirara::ShowStatusBlock) {
    group.enter();
    auto self = appBaseWeak().lock();
    Utils::getAEMListRowItem(
        std::string(VeltroIdentifiers::ActionItemIdentifiers::AccountTab::PROFILE),
        [self, group](std::shared_ptr<veltroui::ListRowItem> item) mutable {
            self->profileActionListItem_ = std::move(item);
            group.leave();
        },
        [group]() mutable { group.leave(); });
}

// The result has three states: true or false is the cart's answer, and no value means that this
// screen does not show a cart.
void AppBasePresenter::hasItemsInCart(platform::DispatchGroup group) {
    auto screen = appBaseViewController();
    if (!screen) return;
    if (!dynamic_cast<CartMarker*>(screen.get())) {
        // Set to no value rather than false, so that `createOverflowIcon` can tell "no cart here"
        // from "the cart is empty".
        hasItemsInCart_ = std::nullopt;
        return;
    }
    group.enter();
    auto self = appBaseWeak().lock();
    rizirara::CartInteractor().itemsInCart([self, group](bool hasItems) mutable {
        self->hasItemsInCart_ = hasItems;
        group.leave();
    });
}

// Two reads in a row: the exclusion list first, and the campaign only if this account is not on
// it. The screen is looked up again when the content arrives, since it may have closed between the
// two reads.
void AppBasePresenter::getCampaignContent() {
    if (!appBaseViewController()) return;
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    rizirara::CareContentInteractor().getATSTExclusions(
        [weak](std::shared_ptr<rizirara::ATSTExclusionsEntity> exclusions) {
            // An answer without an entity counts as an empty list, so it excludes nobody by
            // itself.
            const auto excluded = Utils::isCurrentATSTExcluded(
                exclusions ? exclusions->atstLists.campaignExclusionsATST : std::vector<std::string>{});
            // The result can be true, false or without a value, and comparing with false stops the
            // first and the last. An account on the list gives true and stops; unknown account
            // data gives no value and stops too; a plain false goes on to the campaign.
            if (excluded != false) return;  // excluded, or no account data
            rizirara::CareContentInteractor().getCampaignContent(
                [weak](std::shared_ptr<rizirara::CampaignContentEntity> content) {
                    auto self = weak.lock();
                    auto screen = self ? self->appBaseViewController() : nullptr;
                    if (screen && content) screen->showCampaignScreen(content);
                },
                [weak](std::shared_ptr<ErrorEntity> error) {
                    showDebugMessage("Error receiving Campaign Content");
                    // A campaign that fails to load is tracked as a page with its error and shows
                    // the person nothing. A failure of the exclusion list before it is just
                    // written to the debug log.
                    if (auto self = weak.lock()) {
                        self->trackPage(std::string(AnalyticsConstants::ContextVariables::MARKETING),
                                        std::string(AnalyticsConstants::LumoraConstants::PAGE_NAME_CAMPAIGN_LOADING_PAGE),
                                        {}, error);
                    }
                },
                presenterRunsWorkAtOnce());
        },
        [](std::shared_ptr<ErrorEntity>) { showDebugMessage("Error receiving Campaign Exclusions"); }, presenterRunsWorkAtOnce());
}

// True when the link that opened the screen names a minimum version for which `Utils` finds this
// application too old. With no screen, no query or no such parameter the answer is false, so the
// screen opens normally.
bool AppBasePresenter::isFeatureNotSupported() {
    auto screen = appBaseViewController();
    if (!screen || !screen->actionHandlerQueryParameters()) return false;
    const auto& parameters = *screen->actionHandlerQueryParameters();
    // A link's query reaches the screen with its names lower-cased (the action
    // handler's map), so a link's "minAppVersion" arrives as "minappversion":
    // looked up by the first name alone, the gate would never stop a screen
    // that needs a newer application.
    auto minimum = parameters.find("minAppVersion");
    // The second spelling is tried when the first is absent; if a map held both, "minAppVersion"
    // would win.
    if (minimum == parameters.end()) minimum = parameters.find("minappversion");
    if (minimum == parameters.end()) return false;
    return Utils::isCurrentAppVersionOld(minimum->second);
}

void AppBasePresenter::requestAppStoreReview() { platform::StoreReview::requestReview(); }

// --- Loading screen, confirmation, refresh view, alerts ---

void AppBasePresenter::indicateLoading(const std::string& message, bool blockUI,
                                       const std::shared_ptr<platform::ViewController>&,
                                       std::function<void()> completionBlock) {
    // The work is the current load pass's: the reads it sends end, their
    // connections closed, once a later pass begins or the screen and its
    // presenter are gone (a person left it).
    std::function<void()> work;
    if (completionBlock) {
        // The interest is taken now, when the work is handed over, and not when it runs. This ties
        // the work to the pass that was current at the call, even if the status screen starts it
        // later.
        work = [interest = loadGeneration().interest(), completionBlock = std::move(completionBlock)] {
            // If the interest has gone by the time the work starts, the scope gets an ended one in
            // place of a null pointer. The completion still runs, and its reads then belong to a
            // load nobody waits for.
            auto waiting = interest.lock();
            platform::Interest::Scope scope(waiting ? std::move(waiting) : platform::Interest::ended());
            completionBlock();
        };
    }
    // While the emergency message is up no loading screen is shown, but the work starts all the
    // same, since its caller depends on the answer.
    if (AppScreenHooks::shared().emergencyMessageShown()) {
        if (work) work();
        return;
    }
    // The kit shows it over this presenter's screen; without one the work
    // still runs, rather than being dropped: a load handed over before the
    // screen is paired (or after it went) would otherwise never start, and
    // whoever waits on its answer, a flow's next step or a tap's guard, would
    // wait for good. A tab's landing screen takes the same road as any other:
    // the kit shows the status controller over it, making one when the screen
    // has given none, where a landing without one would drop the work.
    BasePresenter::indicateLoading(message.empty() ? getLocalizedString("Usage.Processing") : message, blockUI,
                                   nullptr, std::move(work));
}

// The usual confirmation: the localized success text with a check mark, blocking the screen while
// it shows.
void AppBasePresenter::convertStatusControllerToTranscient(std::function<void()> completion) {
    convertStatusControllerToTranscient(getLocalizedString("AccountPreferences.Success"), true, "Checkmark",
                                        std::move(completion));
}

void AppBasePresenter::convertStatusControllerToTranscient(const std::string& message, bool blockUI,
                                                           const std::string& icon,
                                                           std::function<void()> completion) {
    // Held strongly because the caller's completion has to run even if the screen goes while the
    // loading status is being taken down.
    auto self = appBaseWeak().lock();
    // The loading status ends first, and the screen, the status controller and the emergency
    // message are tested inside the completion, as each may have changed by then.
    indicateNotLoading([self, message, blockUI, icon, completion] {
        auto screen = self ? self->appBaseViewController() : nullptr;
        auto status = self ? self->statusController() : nullptr;
        if (!screen || !status || AppScreenHooks::shared().emergencyMessageShown()) {
            // Nothing to confirm over; the work that waits for the confirmation
            // still goes on: it is what leaves the screen or clears a tap's
            // guard after a change that did succeed, and dropping it would
            // leave the person on a form whose change has gone through.
            if (completion) completion();
            return;
        }
        // `completion` is handed on here and called directly in the branch above, so it must not
        // also be run after this call.
        status->showTransientStatus(screen, message, icon, blockUI, 2.0, completion, [] {});
    });
}

// A panel already up is kept and just stops its spinner, which is the case of a pull whose reload
// failed again. Its first message and selector then stay in force; to change them, call
// `hideRefreshView` before showing it anew.
void AppBasePresenter::showRefreshView(Selector selector, const std::string& message) {
    if (refreshView_) {
        refreshView_->endRefreshing();
        return;
    }
    auto screen = viewControllerObject();
    if (!screen) return;
    // The pull holds the presenter weakly: held strongly, the presenter and
    // its refresh view would keep each other alive after the screen is gone.
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    // `selector` is a pointer to a member function, called on the presenter once it has been
    // locked. With a null selector, or after the presenter has gone, a pull reloads nothing.
    refreshView_ = RefreshView::addRefreshView(screen->view(), message, [weak, selector] {
        if (auto self = weak.lock(); self && selector) ((*self).*selector)();
    });
}

// The pointer is cleared as well as the view removed: `showRefreshView` takes a kept pointer as a
// visible panel and would otherwise stop the spinner of one no longer on screen.
void AppBasePresenter::hideRefreshView() {
    if (!refreshView_) return;
    refreshView_->remove();
    refreshView_.reset();
}

// One OK button, which may also navigate. Popping to the root wins over going back one screen:
// with both asked for, OK pops to the root; with `popToRootView` absent or false,
// `navigateBackOnCompletion` decides; with neither, OK just closes the alert.
void AppBasePresenter::showErrorAlertMessage(const std::string& title, const std::string& message,
                                             const std::shared_ptr<platform::ViewController>& viewController,
                                             bool navigateBackOnCompletion, std::optional<bool> popToRootView) {
    auto alert = veltroui::BaseAlertController::make(title, message, platform::AlertController::Style::alert);
    // Weak, because the controller holds the alert it presents and the alert holds this action; a
    // strong pointer would close that ring.
    std::weak_ptr<platform::ViewController> weakController = viewController;
    const bool toRoot = popToRootView.value_or(false);
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("OK"), platform::AlertAction::Style::standard,
        [weakController, toRoot, navigateBackOnCompletion](platform::AlertAction&) {
            auto controller = weakController.lock();
            auto navigation = controller ? controller->navigationController() : nullptr;
            // A controller that has gone, or that is not in a navigation stack, leaves nothing to
            // pop.
            if (!navigation) return;
            if (toRoot) {
                navigation->popToRootViewController(true);
            } else if (navigateBackOnCompletion) {
                navigation->popViewController(true);
            }
        }));
    // Without a controller the alert is built but not shown, and no navigation follows.
    if (viewController) viewController->present(alert, true);
}

void AppBasePresenter::showMessageAlert(const std::string& message, bool navigateBackOnCompetion) {
    if (auto screen = appBaseViewController()) screen->showMessageAlert(message, navigateBackOnCompetion);
}

void AppBasePresenter::showResultAlert(const std::string& message, bool navigateBackOnCompletion) {
    if (auto screen = appBaseViewController()) screen->showResultAlert(message, navigateBackOnCompletion);
}

void AppBasePresenter::showMessageAlert(const std::optional<platform::AttributedString>& attrString) {
    auto screen = appBaseViewController();
    // Missing and empty text are treated alike, so no blank alert with a lone OK button appears.
    if (!screen || !attrString || attrString->string().empty()) return;
    auto alert = veltroui::BaseAlertController::make(std::string(), std::string(), platform::AlertController::Style::alert);
    alert->setAttributedMessage(attrString);
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::cancel));
    screen->present(alert, true);
}

// --- Errors, sign-in, sign-out, tabs ---

void AppBasePresenter::handleError(const std::shared_ptr<ErrorEntity>& error,
                                   const std::shared_ptr<AppBaseViewController>& viewController, bool popOnCompletion) {
    if (!error) return;
    AppScreenHooks::shared().showError(error, ErrorDisplayType::alert, viewController, popOnCompletion);
}

void AppBasePresenter::handleWarning(const std::shared_ptr<ErrorEntity>& error,
                                     const std::shared_ptr<AppBaseViewController>& viewController,
                                     bool popOnCompletion) {
    if (!error) return;
    AppScreenHooks::shared().showError(error, ErrorDisplayType::warning, viewController, popOnCompletion);
}

// Goes the same way as `handleError`, but with the log type and no screen. The shared hook still
// sees the error, so an authentication failure logged here can still lead to the termination
// dialog.
void AppBasePresenter::logError(const std::shared_ptr<ErrorEntity>& error) {
    if (!error) return;
    AppScreenHooks::shared().showError(error, ErrorDisplayType::log, nullptr);
}

// Asks whether to sign in again or to end the session. Cancel signs out, the other button signs
// out and opens the sign-in screen, and if the dialog cannot be shown the session ends unasked, so
// every way out drops the refused session.
void AppBasePresenter::showLoginTerminationDialog() {
    auto screen = appBaseViewController();
    auto host = presenterDialogHost(screen);
    if (!host) {
        // Nowhere to ask: the session ends all the same.
        logOut();
        return;
    }
    auto dialog = veltroui::BaseAlertController::make(std::nullopt,
                                                      getLocalizedString("Login.Session.Termination.Message"),
                                                      platform::AlertController::Style::alert);
    auto self = appBaseWeak().lock();
    dialog->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                  [self](platform::AlertAction&) { self->logOut(); }));
    // Tells whether the dialog is over this presenter's own screen or over the window's root.
    // `launchLogin` presents from the presenter's screen, which is missing or out of the window in
    // the second case, so sign-in must then be presented from the remembered host.
    const bool fromScreen = host == screen;
    std::weak_ptr<platform::ViewController> weakHost = host;
    dialog->addAction(platform::AlertAction::make(getLocalizedString("Login.Title"),
                                                  platform::AlertAction::Style::standard,
                                                  [self, fromScreen, weakHost](platform::AlertAction&) {
                                                      // Ends the session without the tab reset that
                                                      // `logOut` makes, since the sign-in screen is about
                                                      // to be presented. The account tab is selected
                                                      // afterwards, by `presenterPresentLogin`.
                                                      endSignInSession();
                                                      if (fromScreen) {
                                                          self->launchLogin(true);
                                                          return;
                                                      }
                                                      // Queued so that sign-in is presented after this
                                                      // button's action has returned, not from inside it;
                                                      // `launchLogin` queues its work in the same way.
                                                      platform::DispatchQueue::main()->async([self, weakHost] {
                                                          presenterPresentLogin(weakHost.lock(), self, {});
                                                      });
                                                  }));
    host->present(dialog, true);
    // Something else is up there already: the session ends without asking.
    if (!dialog->presentingViewController()) logOut();
}

// The part of signing out that `logOut` and the dialog's sign-in button share. It leaves the tabs
// and the analytics visitor alone, so a caller wanting a full sign-out uses `logOut`.
void AppBasePresenter::endSignInSession() {
    rizirara::AuthenticationInteractorImpl().logout();
    // A sign-out ends the live chat too, its polling and its kept lines:
    // left running, the next person to sign in on this device would be shown
    // the last one's conversation with the agent, and its answers.
    AppScreenHooks::shared().chatSessionEnded();
    if (auto delegate = AppDelegate::shared()) delegate->stopLocationSDK();
}

void AppBasePresenter::signInSessionBegan(const std::optional<std::string>& subscriberId) {
    // The location framework saves whom it collects for while it runs.
    const auto previous = platform::UserDefaults::standard()->stringForKey(kzq::KZQLocation::kSubscriberIdKey);
    // Nothing to do if no subscriber was saved or the same one is back. With "A" saved, signing in
    // as "A" returns here, while "B" goes on to stop the collection; so does a missing
    // `subscriberId`, because an absent value differs from a saved one.
    if (!previous || previous == subscriberId) return;
    // Must be read before the stop below: afterwards the framework would no longer be running, and
    // sharing would not be started again for the new person.
    const bool sharing = kzq::KZQLocation::running();
    auto delegate = AppDelegate::shared();
    if (delegate) {
        delegate->stopLocationSDK();
    } else {
        // Without a delegate the framework is stopped directly and stays stopped, as the restart
        // goes through the delegate.
        kzq::KZQLocation::stop();
    }
    // Sharing goes on for the person now signed in, as the device's choice says.
    if (sharing && delegate) delegate->initializeLocationSDK();
}

// The session ends first, so the tabs are not reset while the old one is still in force. The
// visitor identifier is synchronized after that, and the account tab is selected last, when the
// reset is done.
void AppBasePresenter::logOut() {
    endSignInSession();
    resetTabs();
    AnalyticsDataManager::sharedInstance().syncVisitorIdentifier();
    setAccountLandingPage();
}

// Runs later on the main queue and looks up the screen there, so a presenter without a screen by
// then opens nothing and does not run `completionBlock`. A modal sign-in comes in its own
// navigation stack; the other kind is left to the shared hook.
void AppBasePresenter::launchLogin(bool isModal, std::function<void()> completionBlock) {
    auto self = appBaseWeak().lock();
    platform::DispatchQueue::main()->async([self, isModal, completionBlock] {
        auto screen = self ? self->appBaseViewController() : nullptr;
        if (!screen) {
            showDebugMessage("Invalid Internal State: BaseViewController Not available");
            return;
        }
        if (!isModal) {
            AppScreenHooks::shared().showLogin(screen, completionBlock);
            return;
        }
        presenterPresentLogin(screen, self, completionBlock);
    });
}

// Runs `closure` at once when there is a current session that is still valid, or when the
// repository says the person is logged in; either is enough. Otherwise sign-in starts and
// `closure` is dropped, not kept for afterwards, so the caller must ask again.
void AppBasePresenter::verifyAuthentication(std::function<void()> closure) {
    auto sessions = SessionRepository::sharedInstance();
    if ((sessions->currentSession() && OAuthInteractor().hasValidSession()) || sessions->isLoggedIn()) {
        if (closure) closure();
        return;
    }
    launchMagLogin();
}

// Sends the root controller back to its initial view controller, replacing nothing when there is
// no delegate or root.
void AppBasePresenter::launchMagLogin() {
    auto delegate = AppDelegate::shared();
    if (auto root = delegate ? delegate->rootViewController() : nullptr) root->loadInitialViewController();
}

void AppBasePresenter::resetTabs() {
    if (auto tabs = presenterApplicationTabs()) tabs->resetAllControllers();
}

// Selects the tab without resetting its screens; `resetTabs` does that separately, and `logOut`
// calls both.
void AppBasePresenter::setAccountLandingPage() {
    if (auto tabs = presenterApplicationTabs()) tabs->setAccountTabIndex();
}

void AppBasePresenter::setBillingLandingPage() {
    if (auto tabs = presenterApplicationTabs()) tabs->setBillingTabIndex();
}

void AppBasePresenter::setShopLandingPage() {
    if (auto tabs = presenterApplicationTabs()) tabs->setShopTabIndex();
}

void AppBasePresenter::setUsageLandingPage() {
    if (auto tabs = presenterApplicationTabs()) tabs->setUsageTabIndex();
}

void AppBasePresenter::setSupportLandingPage() {
    if (auto tabs = presenterApplicationTabs()) tabs->setSupportTabIndex();
}

// --- Analytics ---

void AppBasePresenter::trackPage(const std::optional<std::string>& subsectionName, const std::string& pageName,
                                 const AnalyticsDictionary& additionalPageData,
                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The analytics manager takes a raw pointer, so the shared one is kept in a local for the
    // length of the call. Without a screen a null pointer is passed and the page is still tracked.
    auto screen = viewControllerObject();
    VeltroAnalyticsManager::trackPage(subsectionName, pageName, additionalPageData, errorEntity, screen.get(),
                                      VeltroAnalyticsManager::AppRunType::Application);
}

void AppBasePresenter::trackAction(const std::string& subsectionName, const std::string& actionName,
                                   const std::string& pageName,
                                   const std::optional<AnalyticsDictionary>& additionalData) {
    auto screen = viewControllerObject();
    VeltroAnalyticsManager::trackAction(subsectionName, actionName, pageName, additionalData, screen.get(),
                                        VeltroAnalyticsManager::AppRunType::Application);
}

void AppBasePresenter::reportMagError(const std::shared_ptr<ErrorEntity>& error) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN),
              std::string(AnalyticsConstants::AuthConstants::PAGE_NAME_MAG_AUTHENTICATION_FAILURE),
              {{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_ERROR_HANDLING),
                std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)}},
              error);
}

// Writes category, SKU, quantity and price, each followed by ";", and puts "," between products.
// Category "plan", SKU "A1", quantity 2 and price "10" give "plan;A1;2;10;". A package type adds
// one more ";" before itself, which leaves an empty field: "plan;A1;2;10;;" and then the type.
// Missing values keep their semicolons, so later fields do not shift, and an empty list gives an
// empty string.
std::string AppBasePresenter::getAnalyticsProductArray(const std::vector<AnalyticsProduct>& products) {
    std::string text;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const auto& product = products[i];
        text += product.category + ";" + product.SKU + ";" + product.quantity + ";" + product.price + ";";
        if (!product.packageType.empty()) text += ";" + product.packageType;
        if (i + 1 < products.size()) text += ",";
    }
    return text;
}

// --- Loads ---

AppBasePresenter::LoadPass AppBasePresenter::beginLoadPass() { return loadGeneration().begin(); }

// Begins a pass whose token nobody receives. Passes handed out before stop being current, so their
// late errors are dropped and their successes no longer hide the refresh view.
void AppBasePresenter::endLoads() { loadGeneration().begin(); }

bool AppBasePresenter::isCurrentLoadPass(LoadPass pass) { return loadGeneration().isCurrent(pass); }

// Shows at most one error per pass. If two reads of the current pass fail, the first claims the
// slot, is shown and returns true; the second returns false and leaves a debug line. An error from
// an earlier pass also returns false, so a caller can tell by the result whether its error was the
// one taken.
bool AppBasePresenter::failLoad(LoadPass pass, const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion) {
    if (!loadGeneration().claimErrorSlot(pass)) {
        showDebugMessage(isCurrentLoadPass(pass) ? "A further error of this load is not shown"
                                                 : "An error of an earlier load is dropped");
        return false;
    }
    showLoadError(error, popOnCompletion);
    return true;
}

// Like `failLoad`, but an error without a message of its own is logged instead of shown. It takes
// the slot and returns true in both cases, so a later error of the same pass stays hidden even
// when this one was just logged.
bool AppBasePresenter::failLoadInItsOwnWords(LoadPass pass, const std::shared_ptr<ErrorEntity>& error) {
    if (!loadGeneration().claimErrorSlot(pass)) {
        showDebugMessage(isCurrentLoadPass(pass) ? "A further error of this load is not shown"
                                                 : "An error of an earlier load is dropped");
        return false;
    }
    // The messages are compared as text, not by error constant, so any error whose wording comes
    // out the same as the unknown error's counts as having nothing of its own to say.
    const auto generic = veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_UNKNOWN);
    // A timeout counts as one just while it carries the stock timeout text. A timeout error with a
    // different message leaves this false and is shown, provided its text is not the generic one.
    const bool timedOut = error && error->errorConstant == ErrorConstants::error_NETWORK_TIMEOUT &&
                          veltroui::ErrorMessages::getErrorMessage(error) ==
                              veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_NETWORK_TIMEOUT);
    if (error && !timedOut && veltroui::ErrorMessages::getErrorMessage(error) != generic) {
        showLoadError(error, false);
    } else {
        // Also reached with a null error, which `logError` ignores.
        logError(error);
    }
    return true;
}

// Waits for the group to empty, takes the loading screen down, then runs `ended`. Call it after
// the loads have entered the group, since a group with nothing in it counts as finished.
void AppBasePresenter::endPassWhenLoadsLeave(platform::DispatchGroup& group, LoadPass pass,
                                             std::function<void()> ended) {
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    group.notify(platform::DispatchQueue::main(), [weak, pass, ended = std::move(ended)] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The pass is tested inside this completion, at the last moment: a new load may begin
        // while the loading screen goes, and `ended` of the old one must not then act on the new
        // one's screen.
        presenter->indicateNotLoading([weak, pass, ended] {
            auto shown = weak.lock();
            if (shown && shown->isCurrentLoadPass(pass) && ended) ended();
        });
    });
}

void AppBasePresenter::loadSucceeded(LoadPass pass) {
    // When one read of a pass has failed and another succeeds after it, the refresh view put up
    // for the failure must stay, or the person would lose the way to reload. A success from an
    // earlier pass is ignored for the same reason.
    if (!isCurrentLoadPass(pass) || loadGeneration().hasReportedError()) return;
    hideRefreshView();
}

// Where both kinds of load failure end when they are to be shown. The screen is looked up now, so
// the alert goes to the one paired at this moment.
void AppBasePresenter::showLoadError(const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion) {
    handleError(error, appBaseViewController(), popOnCompletion);
}

// --- Taps ---

bool AppBasePresenter::runGuardedTap(const std::string& action, std::function<void(std::function<void()>)> work,
                                     const std::shared_ptr<platform::Control>& control) {
    // `work` receives a function to call when it is done, which releases the guard. It must reach
    // that call on its failure paths too, or the guard stays closed. The control is passed on
    // through `enabling`, and the result of `run` is returned unchanged.
    return GuardedTap::run(weak_from_this().lock(), action, work, GuardedTap::enabling(control));
}

bool AppBasePresenter::runGuardedTap(const std::string& action, std::function<void(std::function<void()>)> work,
                                     const std::shared_ptr<platform::BarButtonItem>& barButton) {
    // The same guard for a navigation-bar button, which is not a `Control` and so needs its own
    // overload.
    return GuardedTap::run(weak_from_this().lock(), action, work, GuardedTap::enabling(barButton));
}

// `leave` is called without a test, so it must not be empty. Use this just for taps that really
// close the screen; an action that may stay on it needs `runGuardedTap` and its release.
bool AppBasePresenter::runLeavingTap(const std::string& action, std::function<void()> leave,
                                     const std::shared_ptr<platform::Control>& control) {
    // The guard is never released: the screen goes, and with it the control.
    return runGuardedTap(action, [leave = std::move(leave)](std::function<void()>) { leave(); }, control);
}

} // namespace veltro
