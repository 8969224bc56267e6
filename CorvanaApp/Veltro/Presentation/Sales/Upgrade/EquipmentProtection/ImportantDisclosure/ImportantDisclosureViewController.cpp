/*
 * Shows the disclosure text of one protection content on a page with no right bar items. The text
 * view is created once, in loadView, and each appearance has the presenter fill it again. The
 * content also supplies the navigation title, so it has to be set before the title is asked for
 * and the page appears.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosurePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"

namespace veltro {

std::shared_ptr<ImportantDisclosureViewController> ImportantDisclosureViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ImportantDisclosureViewController>();
    screen->setPresenterObject(std::make_shared<ImportantDisclosurePresenter>());
    return screen;
}

std::shared_ptr<ImportantDisclosurePresenter> ImportantDisclosureViewController::presenter() const {
    return std::dynamic_pointer_cast<ImportantDisclosurePresenter>(presenterObject());
}

void ImportantDisclosureViewController::loadView() {
    SalesListRowViewController::loadView();
    auto page = ProtectionScreens::layOutPage(*this);
    scrollView_ = page.scrollView;
    bottomStack_ = page.bottomStackView;
    disclosureTextView_ = std::make_shared<platform::TextView>();
    disclosureTextView_->setEditable(false);
    // The text view sits inside the page's own scroll view, so its scrolling is turned off and the
    // page moves as one.
    disclosureTextView_->setScrollEnabled(false);
    // The content stack itself is not kept: later builds change only the text of this view and
    // never add to the stack.
    page.stackView->addArrangedSubview(disclosureTextView_);
}

void ImportantDisclosureViewController::viewWillAppear(bool animated) {
    SalesListRowViewController::viewWillAppear(animated);
    // Set after the base call, so white replaces a background the base may have chosen.
    view()->setBackgroundColor(platform::Color::white());
    if (auto owner = presenter()) owner->presentScene();
}

void ImportantDisclosureViewController::viewDidAppear(bool animated) {
    SalesListRowViewController::viewDidAppear(animated);
    // Emptied after the base call, so that items it may have added do not stay; in the reverse
    // order they would.
    navigationItem().setRightBarButtonItems({});
}

// The icons' facts may come in after the page appeared: they draw nothing here.
void ImportantDisclosureViewController::createOverflowIcon(bool, std::optional<bool>) {
    navigationItem().setRightBarButtonItems({});
}

std::optional<std::string> ImportantDisclosureViewController::navigationTitle() {
    // Without content the title is an empty string, not an absent value: the optional returned
    // here always holds something.
    return equipmentProtectionContent_ ? equipmentProtectionContent_->programPopupTitleText : std::string();
}

bool ImportantDisclosureViewController::isKindOf(std::string_view className) const {
    return className == "ImportantDisclosureViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
