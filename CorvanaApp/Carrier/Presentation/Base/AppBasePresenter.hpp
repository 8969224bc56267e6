#pragma once

#include "CorvanaApp/AnalyticsLayer/CoreVariables/CoreVariablesProvider.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroUICommon/Base/BasePresenter.hpp"
#include "VeltroUICommon/Base/ViewControllerState.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {
class BarButtonItem;
class Control;
}
namespace rizirara {
class CTAInteractor;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

class AppBaseViewController;
class ErrorEntity;
class RefreshView;

// Marks a screen whose presenter loads the profile row and whose menu icon is
// the profile icon.
class ProfileMarker {
public:
    virtual ~ProfileMarker() = default;
};
// Marks a screen that never asks whether chat is possible.
class ChatMarker {
public:
    virtual ~ChatMarker() = default;
};
// Marks a screen that asks for the cart's state and shows the cart icon.
class CartMarker {
public:
    virtual ~CartMarker() = default;
};

// The base of every presenter of the application. It follows its screen's
// appearance, re-checks the session on return to the foreground, gathers the
// navigation-bar facts, shows the loading screen, confirmations, the refresh
// view and alerts, ends every error in the error presenter, signs in and out,
// switches tabs and reports analytics.
//
// Loads and taps go through the base:
// - every load pass (appearance, retry, pull-to-refresh, line switch) starts
//   with beginLoadPass(); answers go through answerFor(), so the answers of a
//   superseded pass are dropped; a failure goes to failLoad(), which shows the
//   pass's first error only; a success ends with loadSucceeded();
// - a tap that submits or navigates runs through runGuardedTap(): one tap,
//   one request, one pushed screen.
//
// The presenter reaches its screen weakly (the screen holds the presenter);
// its tap closures, refresh-view trigger and observers hold it weakly too.
class AppBasePresenter : public veltroui::BasePresenter, public veltroui::ViewControllerState {
public:
    using Selector = void (AppBasePresenter::*)();
    using LoadPass = veltroui::LoadGeneration::Pass;

    // A product as the cart and checkout screens report it.
    struct AnalyticsProduct {
        AnalyticsProduct(const std::optional<std::string>& category, const std::optional<std::string>& SKU,
                         std::optional<int> quantity, const std::optional<std::string>& price,
                         const std::optional<std::string>& packageType = std::nullopt);
        std::string category;
        std::string SKU;
        std::string quantity;
        std::string price;
        std::string packageType;  // "" or "eVar120=<package type>"
    };

    AppBasePresenter();
    ~AppBasePresenter() override;

    // --- State ---
    std::shared_ptr<rizirara::CTAInteractor> ctaInteractor();
    void setCtaInteractor(std::shared_ptr<rizirara::CTAInteractor> interactor) { ctaInteractor_ = std::move(interactor); }
    std::shared_ptr<veltroui::ListRowItem> profileActionListItem() const { return profileActionListItem_; }
    void setProfileActionListItem(std::shared_ptr<veltroui::ListRowItem> item) { profileActionListItem_ = std::move(item); }
    bool isChatEligible() const { return isChatEligible_; }
    void setIsChatEligible(bool eligible) { isChatEligible_ = eligible; }
    // Nothing: the screen shows no cart icon.
    std::optional<bool> hasItemsInCart() const { return hasItemsInCart_; }
    void setHasItemsInCart(std::optional<bool> hasItems) { hasItemsInCart_ = hasItems; }
    std::shared_ptr<RefreshView> refreshView() const { return refreshView_; }
    // The screen, when it is the application's base view controller.
    std::shared_ptr<AppBaseViewController> appBaseViewController() const;

    // --- Appearance (from the screen) ---
    // Observes the application's return to the foreground (onActive()).
    void viewWillAppear() override;
    void viewDidAppear() override {}
    // Stops every observation.
    void viewWillDisappear() override;
    void viewDidDisappear() override {}

    // --- Life cycle and navigation-bar facts ---
    void presentScene() override;
    // On return to the foreground: a screen that needs a sign-in re-checks the
    // session; without a valid one the user is asked to sign in again or the tabs reset.
    virtual void onActive();
    virtual void onAppear();
    // Gathers chat eligibility, the profile row and the cart state in one
    // group and has the screen draw its icons: at once with the values held,
    // again when every fact is in. No account: no icons.
    virtual void addGlobalIcons();
    virtual void getProfileListRowItem(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    virtual void checkChatEligiblity(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    virtual void hasItemsInCart(platform::DispatchGroup group);
    // Loads the campaign and offers it to the screen unless the account is excluded.
    virtual void getCampaignContent();
    // Whether the link that opened the screen asks for a newer application ("minAppVersion").
    virtual bool isFeatureNotSupported();
    virtual void requestAppStoreReview();

    // --- Loading screen, confirmation, refresh view, alerts ---
    // Shows the loading screen over this presenter's screen (the given one is
    // not used), then runs the completion. The completion always runs: at
    // once while an emergency screen is up, and also when the screen is gone,
    // so work handed to it is never lost and no dispatch group stays open.
    // It runs as the current load pass's work: a read it sends ends, its
    // connection closed, once a later pass begins or the presenter is gone
    // (its callers hear that it failed). An empty message shows "Usage.Processing",
    // also one passed on purpose: a loading screen without words tells a
    // person nothing of what is under way.
    void indicateLoading(const std::string& message = {}, bool blockUI = false,
                         const std::shared_ptr<platform::ViewController>& viewController = nullptr,
                         std::function<void()> completionBlock = {}) override;
    // Hides the loading screen and shows a confirmation for two seconds; then
    // the completion runs (it always runs, with or without a screen).
    virtual void convertStatusControllerToTranscient(const std::string& message, bool blockUI,
                                                     const std::string& icon, std::function<void()> completion);
    void convertStatusControllerToTranscient(std::function<void()> completion);
    // Lays the refresh view over the screen; pulling it (or Retry) sends
    // `selector` to this presenter. While one is up, only its spinner stops.
    virtual void showRefreshView(Selector selector, const std::string& message = "");
    virtual void hideRefreshView();
    // An alert with one "OK" that pops to the root, or one screen, or nothing.
    virtual void showErrorAlertMessage(const std::string& title, const std::string& message,
                                       const std::shared_ptr<platform::ViewController>& viewController,
                                       bool navigateBackOnCompletion = false,
                                       std::optional<bool> popToRootView = false);
    // The screen's message alert.
    virtual void showMessageAlert(const std::string& message, bool navigateBackOnCompetion = false);
    // The screen's alert of what became of something the person did (a
    // payment's outcome): a new start's link waits until it is answered.
    void showResultAlert(const std::string& message, bool navigateBackOnCompletion = false);
    // An alert whose message is styled; nothing for an absent or empty text.
    virtual void showMessageAlert(const std::optional<platform::AttributedString>& attrString);

    // --- Errors, sign-in, sign-out, tabs ---
    // The screen has no default: an error handed over without one shows no
    // alert, so each caller says which screen tells it (or nullptr).
    virtual void handleError(const std::shared_ptr<ErrorEntity>& error,
                             const std::shared_ptr<AppBaseViewController>& viewController,
                             bool popOnCompletion = true);
    virtual void handleWarning(const std::shared_ptr<ErrorEntity>& error,
                               const std::shared_ptr<AppBaseViewController>& viewController,
                               bool popOnCompletion = true);
    virtual void logError(const std::shared_ptr<ErrorEntity>& error);
    // "Cancel" signs out and resets the tabs; "Login.Title" signs out and opens the sign-in screen.
    virtual void showLoginTerminationDialog();
    virtual void logOut();
    // What every sign-out does first: the authentication domain signs the user
    // out, and the location framework stops and drops what it collected.
    static void endSignInSession();
    // What a sign-in does once the user is known: when the location framework
    // collected for another subscriber, it stops and drops all of it (and
    // starts again for this one when it was sharing).
    static void signInSessionBegan(const std::optional<std::string>& subscriberId);
    // Opens the sign-in screen (modally, or pushed) on a later main-queue turn.
    virtual void launchLogin(bool isModal, std::function<void()> completionBlock = {});
    // Runs the closure when there is a valid session or a sign-in; otherwise
    // restarts through the welcome screen.
    virtual void verifyAuthentication(std::function<void()> closure);
    virtual void launchMagLogin();
    virtual void resetTabs();
    virtual void setAccountLandingPage();
    virtual void setBillingLandingPage();
    virtual void setShopLandingPage();
    virtual void setUsageLandingPage();
    virtual void setSupportLandingPage();

    // --- Analytics ---
    virtual void trackPage(const std::optional<std::string>& subsectionName, const std::string& pageName,
                           const AnalyticsDictionary& additionalPageData = {},
                           const std::shared_ptr<ErrorEntity>& errorEntity = nullptr);
    virtual void trackAction(const std::string& subsectionName, const std::string& actionName,
                             const std::string& pageName,
                             const std::optional<AnalyticsDictionary>& additionalData = std::nullopt);
    virtual void reportMagError(const std::shared_ptr<ErrorEntity>& error);
    virtual std::string getAnalyticsProductArray(const std::vector<AnalyticsProduct>& products);

    // --- Loads ---
    // Starts a load pass; the answers of earlier passes are dropped from now on.
    LoadPass beginLoadPass();
    // The screen was left: the current pass ends (its answers are dropped,
    // its reads end and their connections close) and none takes its place.
    void endLoads();
    bool isCurrentLoadPass(LoadPass pass);
    // Wraps an answer of a load of `pass`: it runs only while the pass is the
    // current one and the presenter exists. `always` runs in every case (leave
    // a dispatch group there, never in the answer).
    // Usage: `answerFor<std::shared_ptr<UsageEntity>>(pass, [](auto usage) {...}, [group] { group.leave(); })`.
    template <typename... Args>
    std::function<void(Args...)> answerFor(LoadPass pass, std::type_identity_t<std::function<void(Args...)>> answer,
                                           std::function<void()> always = {}) {
        std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
        return [weak, pass, answer = std::move(answer), always = std::move(always)](Args... args) {
            auto self = weak.lock();
            if (self && self->isCurrentLoadPass(pass) && answer) answer(args...);
            if (always) always();
        };
    }
    // A load of `pass` failed: the first error of the current pass is shown
    // (showLoadError); later errors of the pass, and errors of superseded
    // passes, are dropped. True when shown.
    bool failLoad(LoadPass pass, const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion = true);
    // As failLoad(), for a screen that says why in its own words (true: say
    // them now): the error road runs only for an error it says more of than
    // that something went wrong (its own message, no connection, a session
    // that ended, no access), and the screen stays; any other (a time-out
    // too, which the screen's words tell) is only logged, so the screen's
    // words are the one message.
    bool failLoadInItsOwnWords(LoadPass pass, const std::shared_ptr<ErrorEntity>& error);
    // A load of `pass` succeeded: the refresh view goes, unless an error of this
    // same pass is showing in it.
    void loadSucceeded(LoadPass pass);
    // Once every load of the group has left: the loading indicator goes, then
    // `ended` runs while `pass` is still the current one.
    void endPassWhenLoadsLeave(platform::DispatchGroup& group, LoadPass pass, std::function<void()> ended);

    // --- Taps ---
    // Runs a submit or navigation tap unless the same action is under way; the
    // work calls `done` when its request answered or its screen was pushed.
    // The control (or bar button) is disabled meanwhile. False when refused.
    bool runGuardedTap(const std::string& action, std::function<void(std::function<void()> done)> work,
                       const std::shared_ptr<platform::Control>& control = nullptr);
    bool runGuardedTap(const std::string& action, std::function<void(std::function<void()> done)> work,
                       const std::shared_ptr<platform::BarButtonItem>& barButton);
    // A tap that takes the person off this screen for good (a start-up page's
    // Continue): it runs once, and the control stays disabled while the screen
    // leaves. False when refused.
    bool runLeavingTap(const std::string& action, std::function<void()> leave,
                       const std::shared_ptr<platform::Control>& control);

protected:
    // How a load error shows: handleError() with the screen; the landing
    // presenters show their refresh view instead.
    virtual void showLoadError(const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion);
    std::weak_ptr<AppBasePresenter> appBaseWeak();

private:
    void observeForeground();
    void stopObserving();

    std::shared_ptr<RefreshView> refreshView_;
    std::shared_ptr<rizirara::CTAInteractor> ctaInteractor_;
    std::shared_ptr<veltroui::ListRowItem> profileActionListItem_;
    bool isChatEligible_ = false;
    std::optional<bool> hasItemsInCart_;
    std::vector<std::uint64_t> observations_;
};

} // namespace veltro
