/*
 * Hosts the change-user-name form: a vertical stack inside a scroll view, which the view manager
 * fills once the presenter has its user. The views exist from construction, but join the screen's
 * view only when it loads, and that is also when the presenter's work starts. The presenter is
 * stored through the base class and cast back on each use.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernamePresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

EditUsernameViewController::EditUsernameViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("editUsername.form");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<EditUsernameViewController> EditUsernameViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EditUsernameViewController>();
    screen->setPresenterObject(std::make_shared<EditUsernamePresenter>());
    return screen;
}

// Null when no presenter is set or it is of another type, so callers check before use.
std::shared_ptr<EditUsernamePresenter> EditUsernameViewController::editUsernamePresenter() const {
    return std::dynamic_pointer_cast<EditUsernamePresenter>(presenterObject());
}

void EditUsernameViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // The scroll view is attached before the presenter starts, so rows built by the load go into a
    // stack that is already part of the screen.
    view()->addSubview(scrollView_);
    if (auto presenter = editUsernamePresenter()) presenter->createViewData();
    setContentScrollView();
}

// The call goes to the inherited method, whose name differs from this one only in the small s of
// "scroll"; matching the spelling would make this method call itself.
void EditUsernameViewController::setContentScrollView() { setContentscrollView(scrollView_); }

std::optional<std::string> EditUsernameViewController::navigationTitle() {
    return getLocalizedString("AccountPreferences.EditProfileTitle");
}

void EditUsernameViewController::reportAnalytics() {
    auto presenter = editUsernamePresenter();
    if (!presenter) return;
    using Constants = AnalyticsConstants::AccountPreferencesConstants;
    using Keys = AnalyticsConstants::KeyDefinitions;
    // Marks the start of the user-name change. The presenter's report after a save sends the same
    // self-service type with the completion key, so the two can be paired.
    presenter->trackPage(
        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE),
        std::string(Constants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_USERNAME),
        AnalyticsDictionary{
            {std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
            {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
             std::string(Constants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_EDIT_USERNAME)}});
}

} // namespace veltro
