/*
 * Wires the suggestion screen together: makeScene gives it its table manager and its presenter,
 * and viewDidLoad connects the two and starts the presenter. Finished sections come back through
 * displayBillingAddressInfo, which passes them to the base class for display. The base holds both
 * helpers under general types, so the two typed getters cast them back and give null when the
 * object is missing or of another type.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationTableViewManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<EditBillingAddressConfirmationViewController> EditBillingAddressConfirmationViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EditBillingAddressConfirmationViewController>();
    screen->useSceneTable(std::make_shared<EditBillingAddressConfirmationTableViewManager>());
    screen->setPresenterObject(std::make_shared<EditBillingAddressConfirmationPresenter>());
    return screen;
}

std::shared_ptr<EditBillingAddressConfirmationPresenter>
EditBillingAddressConfirmationViewController::editBillingAddressConfirmationPresenter() const {
    return std::dynamic_pointer_cast<EditBillingAddressConfirmationPresenter>(presenterObject());
}

std::shared_ptr<EditBillingAddressConfirmationTableViewManager>
EditBillingAddressConfirmationViewController::editBillingAddressConfirmationTVM() const {
    return std::dynamic_pointer_cast<EditBillingAddressConfirmationTableViewManager>(tableViewManagerObject());
}

void EditBillingAddressConfirmationViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto presenter = editBillingAddressConfirmationPresenter();
    auto manager = editBillingAddressConfirmationTVM();
    // The delegate is set before presentScene, since showing the rows lays out the first
    // suggestion, and that choice would reach nobody if the manager had no delegate yet. The
    // manager's hold is weak, so the presenter has to be kept alive by the screen.
    if (manager) manager->setEditBillingDelegate(presenter);
    if (presenter) presenter->presentScene();
    if (manager) manager->setRightButtonEnabled(true);
}

// The suggestions stay in the profile's editing, under its title (the billing-address form and the
// other profile edits carry it): the base's application name would read as if the person had left
// the edit halfway.
std::optional<std::string> EditBillingAddressConfirmationViewController::navigationTitle() {
    return getLocalizedString("AccountPreferences.EditProfileTitle");
}

void EditBillingAddressConfirmationViewController::displayBillingAddressInfo(
    const std::vector<veltroui::ListRowSection>& sections) {
    // Sections are dropped when the table manager is missing or of another type, as the check
    // marks depend on it.
    if (editBillingAddressConfirmationTVM()) displayActionListRow(sections);
}

} // namespace veltro
