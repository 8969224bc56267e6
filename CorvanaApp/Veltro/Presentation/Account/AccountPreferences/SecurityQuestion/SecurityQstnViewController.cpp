/*
 * Shows the question picker as a single-select table and passes control between that table and its
 * presenter. Loading the view connects the table's taps to the presenter and then asks it for the
 * questions; the presenter answers later by calling back with finished rows.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQuestionsTableViewManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<SecurityQstnViewController> SecurityQstnViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SecurityQstnViewController>();
    // The table manager is set while the scene is made, because viewDidLoad looks it up to attach
    // the tap listener.
    screen->useSceneTable(std::make_shared<SecurityQuestionsTableViewManager>());
    screen->setPresenterObject(std::make_shared<SecurityQstnPresenter>());
    return screen;
}

std::shared_ptr<SecurityQstnPresenter> SecurityQstnViewController::presenter() const {
    return std::dynamic_pointer_cast<SecurityQstnPresenter>(presenterObject());
}

std::shared_ptr<SingleSelectLRTVM> SecurityQstnViewController::singleSelectManager() const {
    // Null when the table has no manager or one that is not single-select; the callers below test
    // for that.
    return std::dynamic_pointer_cast<SingleSelectLRTVM>(tableViewManager());
}

void SecurityQstnViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto listener = presenter();
    // Connected before the load starts, so that a tap on the first rows shown already reaches
    // selectedItem.
    if (auto manager = singleSelectManager(); manager && listener) manager->setDelegate(listener);
    if (listener) listener->getSecurityQstn();
}

void SecurityQstnViewController::displaySecurityQstns(const std::vector<veltroui::ListRowSection>& sections) {
    // Without a single-select manager the rows are dropped, as a tap on them could not be tracked
    // as one choice.
    if (!singleSelectManager()) return;
    displayActionListRow(sections);
}

std::optional<std::string> SecurityQstnViewController::navigationTitle() {
    return getLocalizedString("Edit.SecurityInfo");
}

void SecurityQstnViewController::reportAnalytics() {
    auto reporter = presenter();
    if (!reporter) return;
    using Constants = AnalyticsConstants::AccountPreferencesConstants;
    using Keys = AnalyticsConstants::KeyDefinitions;
    // Sent through the presenter's tracking, with the page marked as the start of a change of
    // security question.
    reporter->trackPage(
        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE),
        std::string(Constants::ID_ACCOUNT_PREFERENCES_PAGENAME_SELECT_SECURITY_QUESTION),
        AnalyticsDictionary{
            {std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
            {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
             std::string(Constants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_SECURITY_QUESTION)}});
}

} // namespace veltro
