/*
 * Makes the address form's scene and ties the screen to its presenter. The opener must set the
 * address to change before the view loads, because viewDidLoad starts the presenter's load pass,
 * which reads it. The delegate is passed straight on to the presenter; the screen keeps no copy.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<SalesAddressViewController> SalesAddressViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SalesAddressViewController>();
    screen->setPresenterObject(std::make_shared<SalesAddressPresenter>());
    return screen;
}

std::shared_ptr<SalesAddressPresenter> SalesAddressViewController::presenter() const {
    // Null when the presenter object is missing or of another type; the callers here then skip
    // their step.
    return std::dynamic_pointer_cast<SalesAddressPresenter>(presenterObject());
}

std::optional<std::string> SalesAddressViewController::navigationTitle() {
    return getLocalizedString("Sales.Edit.Address.Title");
}

bool SalesAddressViewController::isKindOf(std::string_view className) const {
    // Falls back to the base's check, so a name the base accepts is accepted here too.
    return className == "SalesAddressViewController" || SalesFormViewController::isKindOf(className);
}

void SalesAddressViewController::viewDidLoad() {
    SalesFormViewController::viewDidLoad();
    if (auto owner = presenter()) owner->presentScene();
}

void SalesAddressViewController::setAddressDelegate(const std::shared_ptr<SalesAddressDelegate>& delegate) {
    if (auto owner = presenter()) owner->setDelegate(delegate);
}

} // namespace veltro
