/*
 * Links the disclosure screen to its builder: an appearance arrives at presentScene, which builds
 * from the content held by the screen, and the OK tap comes back here to pop that screen.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosurePresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"

namespace veltro {

std::shared_ptr<ImportantDisclosureViewController> ImportantDisclosurePresenter::viewController() const {
    return std::dynamic_pointer_cast<ImportantDisclosureViewController>(viewControllerObject());
}

bool ImportantDisclosurePresenter::isKindOf(std::string_view className) const {
    return className == "ImportantDisclosurePresenter" || SalesBasePresenter::isKindOf(className);
}

void ImportantDisclosurePresenter::presentScene() { buildDisclosure(); }

void ImportantDisclosurePresenter::buildDisclosure() {
    auto screen = viewController();
    // The content has to be on the screen before it appears; without it no text is set and no OK
    // button is made.
    if (!screen || !screen->equipmentProtectionContent()) return;
    // The builder lives for this statement only. The button outlasts it because the builder hands
    // it to setOkayButton.
    ImportantDisclosureViewBuilder(std::static_pointer_cast<ImportantDisclosurePresenter>(appBaseWeak().lock()),
                                   screen->equipmentProtectionContent())
        .build();
}

void ImportantDisclosurePresenter::okayBtnClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

} // namespace veltro
