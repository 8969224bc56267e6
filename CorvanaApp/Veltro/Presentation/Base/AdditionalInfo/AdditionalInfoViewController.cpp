/*
 * Assembles the lease details screen and connects it to its presenter and table manager. Loading
 * the view starts the presenter's requests; the rows come back later through displayActionList(),
 * which hands them to the table manager. The mode and sequence number set by the opener are read
 * by the row builder, which may also overwrite the mode.
 */
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AlertDelegate.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<AdditionalInfoViewController> AdditionalInfoViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AdditionalInfoViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    // Has to be set before the view loads: without a presenter viewDidLoad() returns early, with
    // no requests and no page tracking.
    screen->setPresenterObject(std::make_shared<AdditionalInfoPresenter>());
    return screen;
}

std::shared_ptr<AdditionalInfoPresenter> AdditionalInfoViewController::presenter() const {
    return std::dynamic_pointer_cast<AdditionalInfoPresenter>(presenterObject());
}

void AdditionalInfoViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto info = presenter();
    if (!info) return;
    info->presentScene();
    const std::string account(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT);
    info->trackPage(account, std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_UPGRADE_INFORMATION));
    // Tests the mode the opener set. A screen that becomes a buyout only when the builder picks a
    // contract, after the answers are in, does not report the lease page here.
    if (alertType_ == AlertType::buyoutOption) {
        info->trackPage(account, std::string(AnalyticsConstants::ZuvaConstants::PAGE_NAME_LEASE_INFO_PAGE));
    }
}

std::optional<std::string> AdditionalInfoViewController::navigationTitle() {
    return getLocalizedString("Account.Summary.Lease");
}

void AdditionalInfoViewController::displayActionList(const std::vector<veltroui::ListRowSection>& listRowSection) {
    if (auto manager = listRowTableViewManager()) manager->displayActionListRow(listRowSection, shared_from_this());
}

void AdditionalInfoViewController::okButtonClick() {
    if (auto navigation = navigationController()) navigation->popViewController(true);
    // The delegate is held weakly, so a listener that has gone is skipped and the screen is popped
    // all the same.
    if (auto listener = delegate()) listener->viewedDescription();
}

} // namespace veltro
