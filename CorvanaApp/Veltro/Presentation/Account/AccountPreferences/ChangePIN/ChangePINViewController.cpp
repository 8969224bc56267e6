/*
 * Provides the empty scrolling column that the PIN form is laid into and starts its presenter. The
 * constructor nests the stack in the scroll view, viewDidLoad puts the scroll view on screen, and
 * the presenter's load later fills the stack through its view manager. Until that load succeeds
 * the column has no rows.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

ChangePINViewController::ChangePINViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("changePIN.form");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<ChangePINViewController> ChangePINViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ChangePINViewController>();
    screen->setPresenterObject(std::make_shared<ChangePINPresenter>());
    return screen;
}

// Null when no presenter is set or it is of another type; both callers then do nothing.
std::shared_ptr<ChangePINPresenter> ChangePINViewController::changePINPresenter() const {
    return std::dynamic_pointer_cast<ChangePINPresenter>(presenterObject());
}

void ChangePINViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
    // Comes last because it starts the load that leads to the rows: by then the scroll view is in
    // the view and registered as the content.
    if (auto presenter = changePINPresenter()) presenter->presentScene();
}

std::optional<std::string> ChangePINViewController::navigationTitle() {
    return getLocalizedString("AccountPreferences.EditProfileTitle");
}

// Marks the PIN change as begun; completion is reported separately by the presenter after a
// successful save.
void ChangePINViewController::reportAnalytics() {
    auto presenter = changePINPresenter();
    if (!presenter) return;
    using Constants = AnalyticsConstants::AccountPreferencesConstants;
    using Keys = AnalyticsConstants::KeyDefinitions;
    presenter->trackPage(
        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
        std::string(Constants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_PIN),
        AnalyticsDictionary{
            {std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
            {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), std::string(Constants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_PIN)}});
}

} // namespace veltro
