/*
 * Sets up the password page, a scroll view around one vertical stack, and reports the start of a
 * password change. makeScene joins the screen to its presenter, and viewDidLoad attaches the views
 * and calls createViewData, which has the form built into the stack when the user has been loaded.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

EditPasswordViewController::EditPasswordViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("editPassword.form");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<EditPasswordViewController> EditPasswordViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EditPasswordViewController>();
    // Without this the page would load but stay without rows, since viewDidLoad skips the load
    // when it finds no presenter.
    screen->setPresenterObject(std::make_shared<EditPasswordPresenter>());
    return screen;
}

std::shared_ptr<EditPasswordPresenter> EditPasswordViewController::presenter() const {
    // Null if no presenter is set or it is of another type; both callers below check for that.
    return std::dynamic_pointer_cast<EditPasswordPresenter>(presenterObject());
}

void EditPasswordViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->addSubview(scrollView_);
    // The scroll view is added to the page before this call, so rows built by the load have a
    // place to appear.
    if (auto loader = presenter()) loader->createViewData();
    setScrollView();
}

void EditPasswordViewController::setScrollView() { setContentscrollView(scrollView_); }

std::optional<std::string> EditPasswordViewController::navigationTitle() {
    return getLocalizedString("AccountPreferences.EditProfileTitle");
}

// Tracks only the start of the change. The completion is tracked by the presenter's
// reportAnalyticsForSave, with the same service type, when the success alert is answered.
void EditPasswordViewController::reportAnalytics() {
    auto reporter = presenter();
    // The tracking goes through the presenter, so without one nothing is sent.
    if (!reporter) return;
    using Constants = AnalyticsConstants::AccountPreferencesConstants;
    using Keys = AnalyticsConstants::KeyDefinitions;
    reporter->trackPage(
        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE),
        std::string(Constants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_PASSWORD),
        AnalyticsDictionary{
            {std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
            {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
             std::string(Constants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_EDIT_PASSWORD)}});
}

} // namespace veltro
