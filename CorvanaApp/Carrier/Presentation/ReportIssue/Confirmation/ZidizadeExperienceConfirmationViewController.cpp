/*
 * Wires up the confirmation scene and passes its rows to the table. makeScene() attaches the table
 * manager and the presenter before handing the controller out; viewDidLoad() relies on both,
 * making the presenter the table's delegate and then starting it. The finished sections come back
 * through displayActionList().
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ZidizadeExperienceConfirmationViewController> ZidizadeExperienceConfirmationViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZidizadeExperienceConfirmationViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<ZidizadeExperienceConfirmationPresenter>());
    return screen;
}

std::shared_ptr<ZidizadeExperienceConfirmationPresenter> ZidizadeExperienceConfirmationViewController::presenter() const {
    return std::dynamic_pointer_cast<ZidizadeExperienceConfirmationPresenter>(presenterObject());
}

void ZidizadeExperienceConfirmationViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto scene = presenter();
    // The delegate is set before presentScene(), so that rows displayed by the load already have
    // someone to answer their taps.
    if (scene && tableViewManager()) tableViewManager()->setDelegate(scene);
    if (scene) scene->presentScene();
    UIUtil::hideNavigationBackButton(shared_from_this());
}

std::optional<std::string> ZidizadeExperienceConfirmationViewController::navigationTitle() {
    return getLocalizedString("ReportIssue.Thanks.Title");
}

void ZidizadeExperienceConfirmationViewController::displayActionList(
    const std::vector<veltroui::ListRowSection>& sections) {
    // Without a table manager there is nothing to fill, and the sections are dropped silently.
    if (tableViewManager()) displayActionListRow(sections);
}

} // namespace veltro
