/*
 * Drives the welcome screen from its first frame to the what's-new step. presentScene() goes
 * straight to success when a session is valid; otherwise the road runs through configuration, the
 * force-update check and network sign-in, and ends in handleSuccess(), a login screen or
 * handleFailure(). A road takes a pass from beginLoadPass(), and its delayed answers compare that
 * pass with the current one, so answers of a road since replaced are dropped. The view is looked
 * up anew at each step, because the screen may have gone while an answer was on its way.
 */
#include "CorvanaApp/Veltro/App/Welcome/WelcomePresenter.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/Pulsating.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

namespace {

using ornamentable::FontStyle;

platform::AttributedString welcomeText(const std::string& key, FontStyle style, bool useAspectratio,
                                       std::optional<platform::FontWeight> weight = std::nullopt) {
    return StyledText::getAttributedText(getLocalizedString(key), style, std::nullopt, weight, useAspectratio);
}

// The view's area in its own coordinates, as a ring placed inside it needs: a host at (20, 100)
// measuring 80 by 80 gives {0, 0, 80, 80}.
platform::Rect boundsOf(const platform::View& view) {
    const auto frame = view.frame();
    return {0, 0, frame.width, frame.height};
}

// A ring goes first into its host (the host's stack lays it out above what it holds).
void putRing(platform::View& host, const std::shared_ptr<platform::View>& ring) {
    if (auto* stack = dynamic_cast<platform::StackView*>(&host)) {
        stack->insertArrangedSubview(ring, 0);
    } else {
        host.addSubview(ring);
    }
}

// The stack's arranged list is left first, while superview() still leads to the stack; after
// removeFromSuperview() it could no longer be found. A ring that is in no stack skips that step.
void takeRing(const std::shared_ptr<platform::View>& ring) {
    if (auto stack = std::dynamic_pointer_cast<platform::StackView>(ring->superview())) {
        stack->removeArrangedSubview(ring);
    }
    ring->removeFromSuperview();
}

} // namespace

// Null when the presenter has no screen, or one of another class. The methods here that touch the
// view test for this before they go on.
std::shared_ptr<WelcomeViewController> WelcomePresenter::viewController() const {
    return std::dynamic_pointer_cast<WelcomeViewController>(viewControllerObject());
}

std::shared_ptr<WelcomePresenter> WelcomePresenter::welcomeSelf() {
    // shared_from_this() needs a shared_ptr that already owns the presenter, so this cannot be
    // called from a constructor.
    return std::static_pointer_cast<WelcomePresenter>(shared_from_this());
}

// Sets the texts and the rings without taking a pass or asking the network. When presentScene()
// later does the same set-up, createPulsateLayer() keeps the rings if they still fit.
void WelcomePresenter::prepareScene() {
    initializeView();
    startLoading();
}

void WelcomePresenter::presentScene() {
    const auto pass = beginLoadPass();
    initializeView();
    if (OAuthInteractor().hasValidSession()) {
        startLoading();
        executeSuccessBlock(pass);
        return;
    }
    // callApi() takes a newer pass, which makes the one taken above stale. Nothing has been queued
    // with that one on this branch, so no answer is lost.
    callApi();
}

void WelcomePresenter::callApi() {
    // A direct call starts a road of its own, like presentScene().
    const auto pass = beginLoadPass();
    startLoading();
    auto self = welcomeSelf();
    // The callbacks hold the presenter strongly, so it lives until the answer comes; whether the
    // answer still counts is decided by the pass alone.
    ConfigManager().setConfigData(
        [self, pass] {
            if (self->isCurrentLoadPass(pass)) self->callMAGApi(pass);
        },
        [self, pass](std::shared_ptr<ErrorEntity> error) {
            if (self->isCurrentLoadPass(pass)) self->handleFailure(error);
        },
        [](std::function<void()> work) { work(); });
}

void WelcomePresenter::callMAGApi(Pass pass) {
    // When the force-update page is shown the road ends here and no sign-in is attempted.
    if (EmergencyMessageViewController::showForceUpdateIfNeeded()) return;
    // An error left by an earlier attempt would make a successful sign-in look failed, since
    // notify below judges the outcome by this field alone.
    magErrorEntity_.reset();
    platform::DispatchGroup group;
    // This enters the group before notify is registered. In the other order the group would still
    // be empty and notify could fire before the sign-in had answered.
    callMagAuthentication(group, [](std::function<void()> work) { work(); });
    auto self = welcomeSelf();
    group.notify(platform::DispatchQueue::main(), [self, pass] {
        if (!self->isCurrentLoadPass(pass)) return;
        auto error = self->magErrorEntity_;
        if (!error) {
            self->executeSuccessBlock(pass);
            return;
        }
        auto errorPresenter = ErrorPresenter::make(error);
        // The order decides what the user sees: maintenance has its own page, a refused network
        // sign-in or an unsupported carrier leads to the login screen, and what remains is shown
        // as a failure on the welcome screen.
        if (errorPresenter->isMaintenanceError()) {
            errorPresenter->showMaintenance();
        } else if (errorPresenter->isMAGAccessDenied() || errorPresenter->isCarrierNotSupported()) {
            self->stopLoading();
            self->handleSignIn();
        } else {
            self->handleFailure(error);
        }
    });
}

void WelcomePresenter::callMagAuthentication(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    auto self = welcomeSelf();
    rizirara::AuthenticationInteractorImpl().magLogin(
        [group]() mutable { group.leave(); },
        [self, group](std::shared_ptr<ErrorEntity> error) mutable {
            // The error is stored before leave(), because leaving lets notify read it. A failure
            // without an entity becomes an internal error; left null, it would be taken for
            // success.
            self->magErrorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            group.leave();
        },
        std::move(showStatusBlock));
}

// The queued block holds the presenter weakly and checks the pass when the delay is over, not when
// it is queued: a road started in the meantime cancels this success.
void WelcomePresenter::executeSuccessBlock(Pass pass) {
    std::weak_ptr<WelcomePresenter> weak = welcomeSelf();
    platform::DispatchQueue::main()->asyncAfter(kSuccessDelay, [weak, pass] {
        auto self = weak.lock();
        if (self && self->isCurrentLoadPass(pass)) self->handleSuccess();
    });
}

void WelcomePresenter::handleSuccess() {
    // A road whose screen is gone (the root moved on, or started another
    // welcome screen) leads nowhere.
    if (!viewController()) return;
    // Ends this road: a later answer of it (a second sign-in completion) changes nothing.
    beginLoadPass();
    AnalyticsDataManager::sharedInstance().syncVisitorIdentifier();
    addGlobalIcons();
    // Captures nothing of the presenter, so it can still run from the location page after the
    // welcome screen has gone. The root is looked up at that moment, and without one nothing
    // happens.
    auto next = [] {
        auto delegate = AppDelegate::shared();
        if (auto root = delegate ? delegate->rootViewController() : nullptr) root->loadWhatsNew();
    };
    const auto account = SessionRepository::sharedInstance()->getMagAccountData();
    // The location page is offered only when account data exists and says the account is not a
    // government one; otherwise the road goes on directly.
    if (account && account->isGovernmentAccount() == false) {
        displayLocationSDKPreferencePage(next);
        stopLoading();
    } else {
        stopLoading();
        next();
    }
}

// A finished login goes to handleSuccess() directly, without the delay that executeSuccessBlock()
// adds. The weak reference keeps the login from holding the presenter alive.
void WelcomePresenter::handleSignIn() {
    std::weak_ptr<WelcomePresenter> weak = welcomeSelf();
    launchLogin(true, [weak] {
        if (auto self = weak.lock()) self->handleSuccess();
    });
}

void WelcomePresenter::displayLocationSDKPreferencePage(std::function<void()> completionBlock) {
    auto screen = viewController();
    if (!screen) return;
    // With a preference already stored the page is not shown again and the completion runs at
    // once, inside this call. Otherwise the page receives it.
    if (platform::UserDefaults::standard()->object(std::string(UserDefaultsConstants::locationSDKPreference))) {
        if (completionBlock) completionBlock();
        return;
    }
    auto preference = std::dynamic_pointer_cast<LocationPreferenceViewController>(
        Utils::getStoryboardInitialViewController("LocationPreference"));
    if (!preference) return;
    auto navigation = platform::NavigationController::make(preference);
    preference->setCompletionBlock(std::move(completionBlock));
    // Presented: the welcome screen is in no navigation stack, where showing
    // a screen comes to presenting it.
    screen->present(navigation, true);
}

// Puts the controls in a common state first, the left and right buttons shown and the single one
// hidden, and lets the branches below change only what differs. With the screen gone it returns at
// the start, and the error is not reported either.
void WelcomePresenter::handleFailure(const std::shared_ptr<ErrorEntity>& error) {
    auto screen = viewController();
    if (!screen) return;
    auto buttonView = screen->buttonView();
    auto leftButton = screen->leftButton();
    auto rightButton = screen->rightButton();
    auto button = screen->button();
    auto errorLabel = screen->errorLabel();
    if (buttonView) buttonView->setHidden(false);
    stopLoading();
    if (leftButton) leftButton->setHidden(false);
    if (rightButton) rightButton->setHidden(false);
    if (button) button->setHidden(true);

    auto show = [&errorLabel](const std::string& text) {
        if (errorLabel) errorLabel->setAttributedText(StyledText::getAttributedText(text, FontStyle::CellTitle));
    };
    const auto entity = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
    auto errorPresenter = ErrorPresenter::make(entity);
    if (errorPresenter->isMaintenanceError()) {
        errorPresenter->showMaintenance();
        if (buttonView) buttonView->setHidden(true);
    } else if (entity->errorConstant == ErrorConstants::error_NO_CONNECTIVITY) {
        show(getLocalizedString("Welcomescreen.no_network"));
    } else if (!ConfigManager::configurationDict().empty()) {
        show(getLocalizedString("Welcomescreen.magfail"));
    } else {
        show(veltroui::ErrorMessages::getErrorMessage(entity->errorConstant));
        if (leftButton) leftButton->setHidden(true);
        if (rightButton) rightButton->setHidden(true);
        if (button) button->setHidden(false);
    }
    reportMagError(entity);
}

// Also serves a repeated start: hiding the button panel takes away what an earlier failure left on
// screen.
void WelcomePresenter::initializeView() {
    auto screen = viewController();
    if (!screen) return;
    const auto background = veltroui::Colors::appBackgroundColor();
    screen->view()->setBackgroundColor(background);
    if (auto container = screen->containerView()) container->setBackgroundColor(background);
    if (auto label = screen->welcomeMessageLabel()) {
        label->setAttributedText(welcomeText("Welcomescreen.message", FontStyle::H4, false, platform::FontWeight::thin));
    }
    if (auto label = screen->titleLabel()) label->setAttributedText(welcomeText("Welcomescreen.title", FontStyle::H3, true));
    if (auto label = screen->subTitleLabel()) {
        label->setAttributedText(welcomeText("Welcomescreen.subtitle", FontStyle::H3, true));
    }
    if (auto label = screen->loadingLabel()) {
        label->setAttributedText(welcomeText("Welcomescreen.authenticating", FontStyle::Body1, true));
    }
    if (auto buttonView = screen->buttonView()) {
        buttonView->setHidden(true);
        veltroui::StackViews::addCardShadow(*buttonView, 20);
    }
    if (auto label = screen->welcomeMessageLabel()) label->setHidden(false);
}

// Reverses stopLoading(): the message and both ring hosts are shown again before the rings are
// checked or made.
void WelcomePresenter::startLoading() {
    auto screen = viewController();
    if (!screen) return;
    if (auto buttonView = screen->buttonView()) buttonView->setHidden(true);
    if (auto label = screen->welcomeMessageLabel()) label->setHidden(false);
    if (auto view = screen->pulseView()) view->setHidden(false);
    if (auto view = screen->innerLabelView()) view->setHidden(false);
    createPulsateLayer();
}

void WelcomePresenter::createPulsateLayer() {
    auto screen = viewController();
    if (!screen) return;
    auto inner = screen->innerLabelView();
    auto pulse = screen->pulseView();
    // A pair still in its hosts at their present size (the one drawn in the
    // screen's first frame, when the road starts as the screen appears) goes
    // on as it is: a new pair would look the same and only be built and
    // drawn again while the road's first answer is on its way.
    const auto inPlace = [](const std::shared_ptr<platform::View>& ring, const std::shared_ptr<platform::View>& host) {
        if (!ring || !host || ring->superview() != host) return false;
        const auto made = ring->frame();
        const auto now = host->frame();
        return made.width == now.width && made.height == now.height;
    };
    // Both rings must pass, or both are made anew. If the outer host has grown from 100 to 120
    // points wide, the inner ring is replaced along with it.
    if (inPlace(innerCALayer_, inner) && inPlace(outerCALayer_, pulse)) return;
    const auto yellow = veltroui::Colors::appYellowColor();
    auto faded = yellow;
    faded.alpha = 0.3;
    // The pair made before leaves first: loading again never shows two.
    if (innerCALayer_) takeRing(innerCALayer_);
    if (outerCALayer_) takeRing(outerCALayer_);
    innerCALayer_ = inner ? Pulsating::make(boundsOf(*inner), platform::Color::clear(), yellow, 4.0, false) : nullptr;
    // Only the outer ring breathes. Its stroke is scaled with it, from 15 points at rest to 16.5
    // at the peak scale of 1.1.
    outerCALayer_ = pulse ? Pulsating::make(boundsOf(*pulse), platform::Color::clear(), faded, 15.0, true) : nullptr;
    // The rings are placed as a pair or not at all: with one host missing, neither goes on screen.
    // The outer one is placed in this same turn because its frames, started on a later turn of the
    // main queue, stop once it has no superview.
    if (innerCALayer_ && outerCALayer_) {
        putRing(*inner, innerCALayer_);
        putRing(*pulse, outerCALayer_);
    }
}

// The rings leave their hosts but the fields keep them. Without a superview the outer ring's timer
// ends at its next frame, and the next startLoading() finds the pair out of place and builds a new
// one, whose breath starts afresh.
void WelcomePresenter::stopLoading() {
    auto screen = viewController();
    if (!screen) return;
    if (auto label = screen->welcomeMessageLabel()) label->setHidden(true);
    if (auto view = screen->pulseView()) view->setHidden(true);
    if (auto view = screen->innerLabelView()) view->setHidden(true);
    if (innerCALayer_) takeRing(innerCALayer_);
    if (outerCALayer_) takeRing(outerCALayer_);
}

} // namespace veltro
