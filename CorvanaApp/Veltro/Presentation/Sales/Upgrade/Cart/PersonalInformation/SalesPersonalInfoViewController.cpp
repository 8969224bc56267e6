/*
 * Builds the personal information screen from its storyboard, gives it its presenter, and hands
 * control to that presenter once the view has loaded.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<SalesPersonalInfoViewController> SalesPersonalInfoViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SalesPersonalInfoViewController>();
    // Set before the view loads, because viewDidLoad reaches the presenter through this object and
    // would otherwise start nothing.
    screen->setPresenterObject(std::make_shared<SalesPersonalInfoPresenter>());
    return screen;
}

std::shared_ptr<SalesPersonalInfoPresenter> SalesPersonalInfoViewController::presenter() const {
    // Null when no presenter is set or it is of another class, so callers test it.
    return std::dynamic_pointer_cast<SalesPersonalInfoPresenter>(presenterObject());
}

std::optional<std::string> SalesPersonalInfoViewController::navigationTitle() {
    return getLocalizedString("Sales.PersonalInfo.Title");
}

bool SalesPersonalInfoViewController::isKindOf(std::string_view className) const {
    return className == "SalesPersonalInfoViewController" || SalesFormViewController::isKindOf(className);
}

void SalesPersonalInfoViewController::viewDidLoad() {
    SalesFormViewController::viewDidLoad();
    // Runs after the base's own loading, so the presenter starts on a prepared screen.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
