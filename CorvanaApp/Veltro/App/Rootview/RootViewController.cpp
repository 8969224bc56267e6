#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Data/Connection/NetworkUtils.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {

bool& rootScheduledZOPTrack() {
    static bool scheduled = true;
    return scheduled;
}

std::shared_ptr<platform::ViewController> makeWelcomeScreen() {
    auto welcome = Utils::getStoryboardInitialViewController("Welcome");
    return welcome ? welcome : std::make_shared<platform::ViewController>();
}

// Shown, or on its way in (a start's link handed over while the window first
// appears): a child that comes now appears with it, and the one it replaces
// goes, as they would on a window already shown.
bool onScreen(const platform::ViewController& controller) {
    using State = platform::ViewController::AppearanceState;
    const auto state = controller.appearanceState();
    return state == State::appeared || state == State::appearing;
}

platform::Rect rootBounds(const platform::View& view) {
    const auto frame = view.frame();
    return {0, 0, frame.width, frame.height};
}

} // namespace

RootViewController::RootViewController() : current_(makeWelcomeScreen()) {}

bool RootViewController::scheduledZOPTrack() { return rootScheduledZOPTrack(); }

void RootViewController::setScheduledZOPTrack(bool scheduled) { rootScheduledZOPTrack() = scheduled; }

void RootViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    install(current_);
}

void RootViewController::install(const std::shared_ptr<platform::ViewController>& controller) {
    addChild(controller);
    auto childView = controller->view();
    childView->setFrame(rootBounds(*view()));
    view()->addSubview(childView);
    controller->didMoveToParent(shared_from_this());
}

void RootViewController::loadInitialViewController(std::optional<std::string> deeplinkURL) {
    if (auto shown = window(); shown && shown->holdsNewStart()) {
        const bool retrying = waitingStart_.has_value();
        waitingStart_ = std::move(deeplinkURL);
        if (retrying) return;
        std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
        const auto retry = [weak] {
            auto self = weak.lock();
            if (!self || !self->waitingStart_) return;
            auto link = std::move(*self->waitingStart_);
            self->waitingStart_.reset();
            self->loadInitialViewController(std::move(link));
        };
        platform::DispatchQueue::main()->asyncAfter(kStartRetrySeconds, retry);
        return;
    }
    waitingStart_.reset();
    deepLink_ = std::move(deeplinkURL);
    animateTransition(makeWelcomeScreen());
}

void RootViewController::loadWhatsNew() {
    auto next = [] {
        auto delegate = AppDelegate::shared();
        if (auto root = delegate ? delegate->rootViewController() : nullptr) root->loadTabsScreen();
    };
    if (Utils::isWhatsNewNeeded()) {
        showWhatsNew(next);
    } else {
        next();
    }
}

void RootViewController::showWhatsNew(std::function<void()> completion) {
    auto whatsNew = std::dynamic_pointer_cast<WhatsNewViewController>(
        Utils::getStoryboardInitialViewController("WhatsNew"));
    if (!whatsNew) return;
    auto navigation = platform::NavigationController::make(whatsNew);
    whatsNew->setCompletionBlock(std::move(completion));
    animateTransition(navigation);
}

void RootViewController::loadTabsScreen() {
    auto tabs = std::make_shared<TabViewController>();
    std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
    animateTransition(tabs, [weak] {
        if (auto self = weak.lock()) self->trackAppLaunch();
        if (auto delegate = AppDelegate::shared()) delegate->firstTabBarShown();
        if (auto self = weak.lock()) self->callDeepLinkRedirect();
    });
}

void RootViewController::trackAppLaunch() {
    if (!rootScheduledZOPTrack()) return;
    const auto account = SessionRepository::sharedInstance()->getMagAccountData();
    if (account && account->isGovernmentAccount() == false) {
        using Launch = AnalyticsConstants::ZOPConstants::Launch;
        AnalyticsDataManager::sharedInstance().trackZOP(std::string(Launch::REPORT_TYPE_LAUNCH), std::nullopt,
                                                        std::string(Launch::ACTION_LAUNCH),
                                                        std::string(AnalyticsConstants::ZOPConstants::REPORT_TYPE_APP));
    }
    rootScheduledZOPTrack() = false;
}

namespace {

// What the screens of `controller` have presented goes with them: a new road
// started from a sheet (a new line number saved in the settings) must not
// leave that sheet covering the window with nothing behind it to return to.
void dismissPresentationsWithin(const std::shared_ptr<platform::ViewController>& controller) {
    if (!controller) return;
    if (controller->presentedViewController()) controller->dismiss(false, {});
    for (const auto& child : controller->children()) dismissPresentationsWithin(child);
}

} // namespace

void RootViewController::animateTransition(const std::shared_ptr<platform::ViewController>& controller,
                                           std::function<void()> completion) {
    if (!controller) return;
    // The dissolve's time runs from the moment it is asked for: the incoming
    // screen is made and told it appears within it, not before it.
    auto self = std::static_pointer_cast<RootViewController>(shared_from_this());
    platform::DispatchQueue::main()->asyncAfter(kTransitionDuration, [self, controller, completion] {
        self->finishTransition(controller);
        if (completion) completion();
    });
    const bool shown = onScreen(*this);
    current_->willMoveToParent(nullptr);
    addChild(controller);
    if (isViewLoaded()) {
        auto incoming = controller->view();
        incoming->setFrame(rootBounds(*view()));
        // The cross-dissolve: the new child fades in over the old one.
        incoming->setAlpha(0);
        view()->addSubview(incoming);
    }
    if (shown) {
        if (onScreen(*current_)) current_->beginAppearanceTransition(false, true);
        controller->beginAppearanceTransition(true, true);
    }
}

void RootViewController::finishTransition(const std::shared_ptr<platform::ViewController>& controller) {
    // The child that goes is the one shown now: when two transitions overlap,
    // the second one ends what the first one brought in.
    auto outgoing = current_;
    if (outgoing && outgoing != controller) {
        if (outgoing->appearanceState() == AppearanceState::appeared) outgoing->beginAppearanceTransition(false, false);
        if (auto outgoingView = outgoing->viewIfLoaded(); outgoingView && outgoingView->isSubviewOf(*view())) {
            outgoingView->removeFromSuperview();
        }
        outgoing->removeFromParent();
        if (outgoing->appearanceState() == AppearanceState::disappearing) outgoing->endAppearanceTransition();
        // Once the screens have gone, what they presented goes too: taken away
        // earlier, a screen that goes would appear again under the sheet and
        // start its own road once more.
        dismissPresentationsWithin(outgoing);
    }
    if (auto incoming = controller->viewIfLoaded()) incoming->setAlpha(1);
    controller->didMoveToParent(shared_from_this());
    current_ = controller;
    if (controller->appearanceState() == AppearanceState::appearing) controller->endAppearanceTransition();
}

void RootViewController::switchToViewController(const std::shared_ptr<platform::ViewController>& controller) {
    if (!controller || controller == current_) return;
    const bool shown = onScreen(*this);
    auto old = current_;
    if (old) {
        if (shown) old->beginAppearanceTransition(false, false);
        if (auto oldView = old->viewIfLoaded()) oldView->removeFromSuperview();
        old->removeFromParent();
        if (shown) old->endAppearanceTransition();
    }
    current_ = controller;
    addChild(controller);
    if (shown) controller->beginAppearanceTransition(true, false);
    auto childView = controller->view();
    childView->setFrame(rootBounds(*view()));
    view()->addSubview(childView);
    controller->didMoveToParent(shared_from_this());
    if (shown) controller->endAppearanceTransition();
}

void RootViewController::callDeepLinkRedirect() {
    if (!deepLink_) return;
    auto lookup = std::make_shared<NetworkUtils>();
    // The look-up may take its whole time (up to 45 s): a root gone by then
    // has no link to follow.
    std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
    lookup->getRedirectURL(*deepLink_, [weak, lookup](std::string resolved) {
        auto self = weak.lock();
        if (!self) return;
        self->deepLink_ = std::move(resolved);
        self->handleDeeplink();
    });
}

void RootViewController::handleDeeplink() {
    if (deepLink_ && Utils::verifyUrl(deepLink_)) {
        if (auto actionId = DeepLinkHandler::getActionURI(*deepLink_)) {
            auto delegate = AppDelegate::shared();
            if (auto tabs = delegate ? delegate->getTabController() : nullptr) {
                tabs->setDefaultTabIndex(DeepLinkHandler::getRequiredTabIndexForStoryboard(*actionId));
            }
        } else if (DeepLinkHandler::mayOpenOutside(*deepLink_)) {
            // Only web links leave the application: a link of the application's own
            // scheme that names no action would come straight back and start the
            // welcome road again, for ever.
            platform::Application::shared()->open(*deepLink_);
        }
    }
    if (deepLink_ && Utils::verifyUrl(deepLink_)) DeepLinkHandler::handleDeepLinking(*deepLink_);
    deepLink_.reset();
}

} // namespace veltro
