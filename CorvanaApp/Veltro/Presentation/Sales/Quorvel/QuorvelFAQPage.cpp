/*
 * Puts the web page on the screen in one call: it takes the web screen from its storyboard, sets
 * its link and title, reports the tap through the caller's presenter and pushes the screen. The
 * set-up comes before the push, so the screen has its address by the time it is shown.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/QuorvelFAQPage.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

void QuorvelFAQPage::open(AppBasePresenter& presenter, const std::shared_ptr<platform::ViewController>& opener,
                          const std::string& pageName) {
    using A = AnalyticsConstants;
    auto page = std::dynamic_pointer_cast<SalesWebviewController>(
        Utils::getStoryboardInitialViewController(SalesWebviewController::kStoryboard));
    // A storyboard that yields another kind of screen gives null here. The return stands before
    // the report, so in that case no FAQ tap is tracked.
    if (!page || !opener) return;
    page->setIsAuthenticatedPage(false);
    page->setIsLoginMenuAllowed(false);
    page->setUrl(rizirara::ConfigurationInteractorImpl().getString(std::string(rizirara::ConstantKeys::LumoraFAQsURL)));
    page->setPageTitle(getLocalizedString("FAQs"));
    // Used twice: as the tracked action itself and, after the device sub-subsection and " : ", as
    // the tail of the widget value.
    const std::string action(A::LumoraConstants::ACTION_FAQ_CLICKED);
    presenter.trackAction(std::string(A::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE), action,
                          pageName,
                          AnalyticsDictionary{
                              {std::string(A::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                               std::string(A::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
                              {std::string(A::KeyDefinitions::KEY_APP_WIDGETINTERACTION),
                               std::string(A::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_DEVICE) + " : " + action},
                          });
    if (auto navigation = opener->navigationController()) navigation->pushViewController(page, true);
}

} // namespace veltro
