/*
 * Hosts the location question: it pairs the screen with its presenter and supplies an empty
 * vertical stack, while the rows themselves come from outside. At each appearance control runs
 * from viewDidAppear to the presenter, whose builder fills the stack, and then to the page report.
 * A link tapped in the explanation comes back here through the text view delegate and is turned
 * into a web page action.
 */
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferencePresenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

std::shared_ptr<LocationPreferenceViewController> LocationPreferenceViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<LocationPreferenceViewController>();
    screen->setPresenterObject(std::make_shared<LocationPreferencePresenter>());
    return screen;
}

void LocationPreferenceViewController::loadView() {
    AppBaseViewController::loadView();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(stack);
    // Kept as a weak reference because the view owns the stack as its subview. stackView() is
    // therefore null until the view has been loaded, and callers must check it.
    stackView_ = stack;
}

std::shared_ptr<LocationPreferencePresenter> LocationPreferenceViewController::presenter() const {
    // Null when no presenter is set or when it is of another type, so each caller here tests the
    // result before using it.
    return std::dynamic_pointer_cast<LocationPreferencePresenter>(presenterObject());
}

void LocationPreferenceViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    navigationItem().setHidesBackButton(true);
}

void LocationPreferenceViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // Set after the base class call, so the empty list stands whatever the base class put there.
    navigationItem().setRightBarButtonItems({});
}

void LocationPreferenceViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    // Cleared before presentScene because the builder only appends. Without this, coming back from
    // the privacy page would show title, switch and button twice.
    if (auto stack = stackView()) veltroui::StackViews::clearStack(*stack);
    if (auto scene = presenter()) scene->presentScene();
    reportLocationPreferenceAnalytics();
}

std::optional<std::string> LocationPreferenceViewController::navigationTitle() {
    return getLocalizedString("LocationPreference.Title");
}

void LocationPreferenceViewController::reportLocationPreferenceAnalytics() {
    auto scene = presenter();
    if (!scene) return;
    using Analytics = AnalyticsConstants;
    const std::string settings(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SETTING);
    scene->trackPage(settings, std::string(Analytics::LocationPreferencesConstants::LOCATION_PREFERENCE_PAGENAME),
                     {{std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SECTION),
                       std::string(Analytics::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
                      {std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SUBSECTION), settings}});
}

bool LocationPreferenceViewController::textViewShouldInteractWithURL(platform::TextView&, const std::string&) {
    // The page is titled as the link names it (and as Settings names it).
    auto privacy = veltroui::ListRowItem::make({.id = "privacy",
                                                .title = getLocalizedString("Settings.Privacy.PrivacyPolicy"),
                                                .action = rizirara::Action::WEBVIEW,
                                                .actionURI = WebViewEndPoint::privacyPolicy().endpointString()});
    // The tapped URL plays no part: the target comes from WebViewEndPoint, and this screen is
    // passed along as the place to open it from.
    ActionHandler::execute(privacy, shared_from_this());
    return false;
}

} // namespace veltro
