/*
 * Loads the profile for the hub screen, lays out its rows and opens the edit screen behind each
 * one. A load pass stores either a profile or an error in the presenter, and a dispatch group
 * tells when the answer is in; only then is the loading screen removed and the result shown. Late
 * answers are dropped by checking both that the hub still exists and that the pass is still
 * current. The row taps share one template, which pushes a screen only if it has the expected
 * type.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfilePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"

namespace veltro {

namespace {
// Shared by the page view and the error report, so both are filed under the same subsection.
std::string hubSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string hubPage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_ACCOUNT_PROFILE);
}
} // namespace

std::shared_ptr<MyVeltroProfileViewController> MyVeltroProfilePresenter::viewController() const {
    return std::dynamic_pointer_cast<MyVeltroProfileViewController>(viewControllerObject());
}

// The stored error alone decides how a pass ends, so one left from an earlier pass would turn a
// good reload into a failure.
void MyVeltroProfilePresenter::reset() {
    errorEntity_ = nullptr;
    profileInfoEntity_ = nullptr;
}

// The profile is the pass's one load in its group; the rows are laid out once
// it has answered and the loading screen is gone. The answers hold the hub
// weakly: a hub that was left before the profile came shows neither its rows
// nor an error for it.
void MyVeltroProfilePresenter::presentScene() {
    reset();
    std::weak_ptr<MyVeltroProfilePresenter> weak = std::static_pointer_cast<MyVeltroProfilePresenter>(appBaseWeak().lock());
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // The group is entered inside this call, before it returns. That must come before the notify
    // below, since a group with nothing entered notifies at once and the result would be read
    // before any answer.
    getProfileInfoEntity(group, pass, [weak](std::function<void()> work) {
        if (auto self = weak.lock()) {
            self->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            // With the hub gone there is no loading screen to show, but the work handed in still
            // has to run, or it would be lost.
            work();
        }
    });
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto self = weak.lock();
        if (!self || !self->isCurrentLoadPass(pass)) return;
        // Removing the loading screen takes a callback of its own, and the hub may be left or a
        // new pass begun in the meantime, so both checks are made again inside it.
        self->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            if (!shown || !shown->isCurrentLoadPass(pass)) return;
            if (auto error = shown->errorEntity_) {
                shown->failLoad(pass, error, true);
                shown->reportErrorAnalytics(hubPage(), error);
                // A failed pass stops here: no rows are built, and the error report takes the
                // place of the page view.
                return;
            }
            shown->loadSucceeded(pass);
            // The manager lives only for this call, unlike those of the edit forms, which their
            // presenters keep. It runs after the pass is marked as succeeded and reads from a
            // presenter held strongly for the duration.
            MyVeltroProfileViewManager(shown).build();
            shown->reportPageAnalytics();
        });
    });
}

void MyVeltroProfilePresenter::getProfileInfoEntity(platform::DispatchGroup group, LoadPass pass,
                                                    rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request starts, so that even an immediate answer finds an enter to
    // balance. The group is passed and captured by value, which relies on its copies sharing one
    // count.
    group.enter();
    std::weak_ptr<MyVeltroProfilePresenter> weak = std::static_pointer_cast<MyVeltroProfilePresenter>(appBaseWeak().lock());
    rizirara::ProfileInteractorImpl().getProfileInfo(
        answerFor<std::shared_ptr<rizirara::ProfileEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::ProfileEntity> profile) {
                // Only stores the profile; layout waits for the group. Leaving the group is a
                // separate callback that captures the group and not the hub, so it does not depend
                // on the hub being alive.
                if (auto self = weak.lock()) self->profileInfoEntity_ = std::move(profile);
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto self = weak.lock()) self->errorEntity_ = std::move(error);
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

// Only the edit screen the row names is opened: another screen under that
// storyboard's name would not edit what the row shows.
template <typename Screen>
void MyVeltroProfilePresenter::open(const std::string& storyboard) {
    auto screen = viewController();
    // Returns before the guarded tap begins, so there is no tap to finish on this path.
    if (!screen || !screen->navigationController()) return;
    // The key includes the storyboard, so each destination is guarded under its own name: a
    // storyboard X uses "profile.open.X". The hub is captured weakly so a pending tap does not
    // keep it alive.
    runGuardedTap("profile.open." + storyboard, [storyboard, weakScreen = std::weak_ptr(screen)](std::function<void()> done) {
        auto next = std::dynamic_pointer_cast<Screen>(Utils::getStoryboardInitialViewController(storyboard));
        auto hub = weakScreen.lock();
        if (!next || !hub) {
            // Nothing will be pushed, so the tap has to be finished here; on the other path the
            // push receives the same callback.
            done();
            return;
        }
        BaseActionHandler::pushViewController(next, hub, done);
    });
}

// In each of these handlers the screen type and the storyboard name must agree. If they name
// different screens the cast in open gives null and the tap does nothing.
void MyVeltroProfilePresenter::editBillingInfoButtonClicked() { open<EditBillingAddressViewController>(kEditBillingAddress); }
void MyVeltroProfilePresenter::editEmailButtonClicked() { open<EditEmailIDViewController>(kEditEmail); }
void MyVeltroProfilePresenter::editSecurityQuestionButtonClicked() { open<SecurityInfoViewController>(kSecurityInfo); }
void MyVeltroProfilePresenter::editPinButtonClicked() { open<ChangePINViewController>(kChangePin); }
void MyVeltroProfilePresenter::editUsernameButtonClicked() { open<EditUsernameViewController>(kEditUsername); }
void MyVeltroProfilePresenter::editPasswordButtonClicked() { open<EditPasswordViewController>(kEditPassword); }
void MyVeltroProfilePresenter::manageSubscriberAddresses() {
    open<SubscriberAddressesViewController>(kSubscriberAddresses);
}

void MyVeltroProfilePresenter::reportPageAnalytics() { trackPage(hubSubsection(), hubPage(), {}); }

void MyVeltroProfilePresenter::reportErrorAnalytics(const std::string& pageName,
                                                    const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The page name comes from the caller; a failed hub load passes the hub's own, so the failure
    // is counted against the page that would have been shown.
    trackPage(hubSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
