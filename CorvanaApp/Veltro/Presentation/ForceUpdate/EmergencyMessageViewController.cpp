/*
 * Shows a notice for maintenance, a forced update or an unsupported feature, and tracks it in
 * state shared by the whole process. show presents over the root controller, while
 * showFeatureNotSupported goes through navigation and replaces only the kept instance. Texts and
 * button are chosen in viewDidLoad from messageType_, so the type has to be set before the view
 * loads. A maintenance notice calls dismissSelf when the app returns to the foreground, and the
 * state is cleared when that dismissal ends, so that show can work again.
 */
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

namespace {
// The two fields do not change together. shown is set as soon as the root has taken a screen,
// alreadyShown only when its presentation has finished, and a feature notice sets shown without
// the flag. shown is a strong reference and keeps its screen alive until it is replaced or reset.
struct EmergencyScreenState {
    bool alreadyShown = false;
    std::shared_ptr<EmergencyMessageViewController> shown;
};
EmergencyScreenState& emergencyScreenState() {
    // Made on first use and never deleted, so it is still there for blocks that run while the
    // process is ending.
    static auto* state = new EmergencyScreenState();
    return *state;
}
} // namespace

bool EmergencyMessageViewController::alreadyShown() { return emergencyScreenState().alreadyShown; }

std::shared_ptr<EmergencyMessageViewController> EmergencyMessageViewController::emergencyMessageViewController() {
    // Null when nothing is kept; otherwise the last screen kept, which may be a feature notice and
    // not the one presented.
    return emergencyScreenState().shown;
}

bool EmergencyMessageViewController::showForceUpdateIfNeeded() {
    const auto configured = ConfigManager().getStringValueForKey(ConstantsKeys::UpdatedAppVersionNumber);
    // The result says whether the installed version is too old, not whether a new screen came up:
    // it is true also when show returned early.
    if (!Utils::isCurrentAppVersionOld(configured)) return false;
    show(EmergencyMessageType::forceUpdate);
    // Null when show found no root controller and no earlier screen was kept.
    if (auto screen = emergencyScreenState().shown) screen->reportAnalytics();
    return true;
}

void EmergencyMessageViewController::show(
    EmergencyMessageType type, std::function<void(const std::shared_ptr<EmergencyMessageViewController>&)> success) {
    auto& state = emergencyScreenState();
    // On this early return, as on the one for a missing root, success is not called, so callers
    // cannot count on it to run.
    if (state.alreadyShown) return;
    auto delegate = AppDelegate::shared();
    auto root = delegate ? delegate->rootViewController() : nullptr;
    if (!root) return;
    auto screen = std::make_shared<EmergencyMessageViewController>();
    screen->messageType_ = type;
    // Covers the whole window. The window's presentations have one transition
    // of their own (no cross-dissolve to choose), so none is set here.
    screen->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::fullScreen);
    // The flag is set before success runs, so a callback that asks alreadyShown gets true. The
    // captured pointer keeps the screen alive until the presentation completes.
    root->present(screen, true, [screen, success] {
        emergencyScreenState().alreadyShown = true;
        if (success) success(screen);
    });
    // Kept only once it is on its way: a second call before the first one's
    // presentation has finished (two answers telling of maintenance at once)
    // is refused by the root, and keeping its screen in place of the one
    // shown would leave the shown one with nothing to take it away.
    if (root->presentedViewController() == screen) state.shown = screen;
}

void EmergencyMessageViewController::showFeatureNotSupported(
    const std::shared_ptr<platform::ViewController>& currentViewController) {
    auto screen = std::make_shared<EmergencyMessageViewController>();
    screen->setHidesBottomBarWhenPushed(true);
    screen->messageType_ = EmergencyMessageType::featureNotSupported;
    // Takes the place of any presented screen kept here, without touching alreadyShown;
    // dismissSelf allows for this by looking at the kept screen's type.
    emergencyScreenState().shown = screen;
    // A tab's landing page stays on the stack beneath the notice; for any other page the change is
    // left to Utils.
    if (std::dynamic_pointer_cast<TabLandingViewController>(currentViewController)) {
        if (auto navigation = currentViewController->navigationController()) navigation->pushViewController(screen, true);
        return;
    }
    Utils::popCurrentAndPushNewViewController(screen, currentViewController, false);
}

EmergencyMessageViewController::~EmergencyMessageViewController() {
    // 0 stands for no observation. The observer's block holds the screen weakly, so the
    // registration does not keep the screen from being destroyed, but it has to be removed here if
    // dismissSelf has not done so.
    if (foregroundObservation_) platform::NotificationCenter::defaultCenter()->removeObserver(foregroundObservation_);
}

void EmergencyMessageViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->setBackgroundColor(platform::Color::white());
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    // The notice keeps the room the other screens keep from the window's
    // edges, and its heading, text and button stand apart.
    stack->setSpacing(16);
    stack->setLayoutMargins({24, 16, 24, 16});
    titleLabel_ = ornamentable::StyledLabel::make();
    titleLabel_->setStyle(ornamentable::FontStyle::H2);
    titleLabel_->setNumberOfLines(0);
    subtitleLabel_ = ornamentable::StyledLabel::make();
    subtitleLabel_->setStyle(ornamentable::FontStyle::Body1);
    subtitleLabel_->setNumberOfLines(0);
    stack->addArrangedSubview(titleLabel_);
    stack->addArrangedSubview(subtitleLabel_);
    updateButton_ = std::make_shared<veltroui::CorvanaButton>();
    stack->addArrangedSubview(updateButton_);
    view()->addSubview(stack);
    // The screen owns the button and the button owns its action, so a strong pointer in the action
    // would form a cycle and neither would be freed. The button is captured weakly for the same
    // reason.
    std::weak_ptr<EmergencyMessageViewController> weakScreen =
        std::static_pointer_cast<EmergencyMessageViewController>(shared_from_this());
    updateButton_->addAction(platform::ControlEvent::touchUpInside,
                             [weakScreen, button = std::weak_ptr(updateButton_)] {
                                 if (auto self = weakScreen.lock()) self->updateButtonTapped(button.lock());
                             });
    switch (messageType_) {
        case EmergencyMessageType::maintenance: {
            titleLabel_->setText(getLocalizedString("App.Maintenance.Title"));
            subtitleLabel_->setText(getLocalizedString("App.Maintenance.Message"));
            // This notice offers nothing to tap; the return to the foreground observed below is
            // what takes it away. The other two types register no such observer and keep their
            // button.
            updateButton_->setHidden(true);
            std::weak_ptr<EmergencyMessageViewController> weak =
                std::static_pointer_cast<EmergencyMessageViewController>(shared_from_this());
            foregroundObservation_ = platform::NotificationCenter::defaultCenter()->addObserver(
                platform::Application::kWillEnterForegroundNotification, [weak](const platform::Notification&) {
                    if (auto self = weak.lock()) self->dismissSelf();
                });
            break;
        }
        case EmergencyMessageType::forceUpdate:
            titleLabel_->setText(getLocalizedString("EmergencyMessage.ForceUpdate.Title"));
            subtitleLabel_->setText(getLocalizedString("EmergencyMessage.ForceUpdate.Subtitle"));
            updateButton_->setTitle(getLocalizedString("App.Update.Now"));
            break;
        case EmergencyMessageType::featureNotSupported:
            titleLabel_->setText(getLocalizedString("EmergencyMessage.FeatureNotSupported.Title"));
            subtitleLabel_->setText(getLocalizedString("EmergencyMessage.FeatureNotSupported.Subtitle"));
            updateButton_->setTitle(getLocalizedString("App.Update.Now"));
            break;
    }
}

void EmergencyMessageViewController::setSubtitle(const std::string& text) {
    // The label is made in viewDidLoad, which also writes the default text. Loading the view first
    // makes sure that the label exists and that the default does not later overwrite this text.
    loadViewIfNeeded();
    if (subtitleLabel_) subtitleLabel_->setText(text);
}

void EmergencyMessageViewController::dismissSelf() {
    auto& state = emergencyScreenState();
    if (!state.shown) return;
    // The kept instance is the last one made, which may be a feature notice
    // pushed on a stack behind this screen since this one came up. That one
    // was never presented, so dismissing it would leave this screen up with
    // nothing left to take it away: this presented screen goes instead.
    auto shown = state.shown->messageType_ == EmergencyMessageType::featureNotSupported
                     ? std::static_pointer_cast<EmergencyMessageViewController>(shared_from_this())
                     : state.shown;
    // The state is cleared when the dismissal ends, not when it starts, so show keeps refusing a
    // new notice while this one is still leaving. The reset also lets go of a feature notice kept
    // in the meantime.
    shown->dismiss(true, [] {
        emergencyScreenState().alreadyShown = false;
        emergencyScreenState().shown.reset();
    });
    // Removed at once, without waiting for the dismissal, so that another return to the foreground
    // does not start a second one. Setting it to 0 keeps the destructor from removing it again.
    if (foregroundObservation_) {
        platform::NotificationCenter::defaultCenter()->removeObserver(foregroundObservation_);
        foregroundObservation_ = 0;
    }
}

void EmergencyMessageViewController::updateButtonTapped(const std::shared_ptr<platform::Button>&) {
    const auto& store = BuildSettings::current().appStoreURL();
    // With a store address that fails the check, the tap does nothing and the notice stays.
    if (!Utils::verifyUrl(store)) return;
    platform::Application::shared()->open(store);
}

void EmergencyMessageViewController::reportAnalytics() {
    using Analytics = AnalyticsConstants;
    // The presenter is made just for this call. The page name is the forced-update one whatever
    // messageType_ holds, so this is meant for that notice alone, as in showForceUpdateIfNeeded.
    std::make_shared<AppBasePresenter>()->trackPage(
        std::nullopt, std::string(Analytics::SupportConstants::PAGE_NAME_FORCE_UPDATE),
        {{std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SECTION),
          std::string(Analytics::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)}});
}

} // namespace veltro
