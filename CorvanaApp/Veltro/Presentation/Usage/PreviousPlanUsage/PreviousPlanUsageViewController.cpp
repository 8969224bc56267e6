/*
 * Puts the screen together and links it with its presenter. The factory attaches the table manager
 * and the presenter, the loaded view registers itself as the table's delegate and starts the load,
 * and the presenter later hands the finished sections back for display. Loading is tied to the
 * view being loaded, while page reporting is a separate step.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<PreviousPlanUsageViewController> PreviousPlanUsageViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PreviousPlanUsageViewController>();
    // The manager and the presenter have to be attached before the view loads: viewDidLoad looks
    // both up and silently skips the delegate or the load when one is missing.
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<PreviousPlanPresenter>());
    return screen;
}

std::shared_ptr<PreviousPlanPresenter> PreviousPlanUsageViewController::presenter() const {
    return std::dynamic_pointer_cast<PreviousPlanPresenter>(presenterObject());
}

void PreviousPlanUsageViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    if (auto manager = tableViewManager()) {
        // shared_from_this needs the screen to be owned by a shared pointer, as it is when it
        // comes from makeScene. The delegate is set before the load starts, so it is in place when
        // rows arrive.
        manager->setDelegate(std::static_pointer_cast<PreviousPlanUsageViewController>(shared_from_this()));
    }
    if (auto loader = presenter()) loader->presentScene();
}

std::optional<std::string> PreviousPlanUsageViewController::navigationTitle() {
    return getLocalizedString("Previous Plan Usage");
}

void PreviousPlanUsageViewController::reportAnalytics() {
    ListRowViewController::reportAnalytics();
    if (auto reporter = presenter()) {
        // Uses the same subsection and page name as the presenter's failure report, but adds a
        // context value and carries no error.
        reporter->trackPage(
            std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_USAGE),
            std::string(AnalyticsConstants::UsageConstants::PAGE_NAME_USAGE_MID_PLAN_CHANGE),
            {{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
              std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_ACCOUNT_INDIVIDUAL)}});
    }
}

void PreviousPlanUsageViewController::displayPreviousPlanUsageItems(
    const std::vector<veltroui::ListRowSection>& sections) {
    displayActionListRow(sections);
}

void PreviousPlanUsageViewController::selectedItem(const std::shared_ptr<veltroui::ListRowItem>&) {}

} // namespace veltro
