/*
 * Connects the call-back form's screen to its presenter and its single-choice table manager.
 * Loading starts once the view has loaded; the presenter then hands back finished sections, which
 * go on to the table. The typed getters cast the base's general objects and give null on a
 * mismatch, so each use checks them.
 */
#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ContactSupportViewController> ContactSupportViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ContactSupportViewController>();
    // Both are set before the scene is returned, because viewDidLoad looks them up and would
    // silently skip the delegate or the loading if either were missing.
    screen->useSceneTable(std::make_shared<SingleSelectLRTVM>());
    screen->setPresenterObject(std::make_shared<ContactSupportPresenter>());
    return screen;
}

std::shared_ptr<SingleSelectLRTVM> ContactSupportViewController::singleSelectManager() const {
    return std::dynamic_pointer_cast<SingleSelectLRTVM>(tableViewManager());
}

std::shared_ptr<ContactSupportPresenter> ContactSupportViewController::presenter() const {
    return std::dynamic_pointer_cast<ContactSupportPresenter>(presenterObject());
}

void ContactSupportViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    if (auto manager = singleSelectManager()) {
        // Set before loading starts, so the manager already has its delegate when the rows arrive.
        manager->setDelegate(std::static_pointer_cast<ContactSupportViewController>(shared_from_this()));
    }
    if (auto loader = presenter()) loader->getSupportItems();
}

std::optional<std::string> ContactSupportViewController::navigationTitle() {
    return getLocalizedString("ContactSupport.Title");
}

void ContactSupportViewController::reportAnalytics() {
    if (auto reporter = presenter()) {
        // A plain page view: null stands where the presenter's reports pass their error.
        reporter->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT),
                            std::string(AnalyticsConstants::SupportConstants::PAGE_NAME_CONTACT_SUPPORT), {}, nullptr);
    }
}

void ContactSupportViewController::displayContactSupportItems(const std::vector<veltroui::ListRowSection>& sections) {
    if (auto manager = singleSelectManager()) manager->displayActionListRow(sections, shared_from_this());
}

void ContactSupportViewController::selectedItem(const std::shared_ptr<veltroui::ListRowItem>&) {}

} // namespace veltro
