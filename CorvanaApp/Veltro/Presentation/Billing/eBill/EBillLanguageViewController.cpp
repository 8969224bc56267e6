/*
 * Assembles the language screen and passes its lifecycle on to the presenter. makeScene attaches
 * the table manager and presenter first; viewDidLoad then connects the two, and each appearance
 * starts a load whose result the presenter sends back as rows.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguagePresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<EBillLanguageViewController> EBillLanguageViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EBillLanguageViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<EBillLanguagePresenter>());
    return screen;
}

// The base class stores the presenter under a general type, so it is cast back here; the result is
// null if none was set.
std::shared_ptr<EBillLanguagePresenter> EBillLanguageViewController::presenter() const {
    return std::dynamic_pointer_cast<EBillLanguagePresenter>(presenterObject());
}

void EBillLanguageViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto listener = presenter();
    // Row taps reach the presenter through this link, so makeScene must have set both objects
    // before the view loads.
    if (auto manager = tableViewManager(); manager && listener) manager->setDelegate(listener);
}

void EBillLanguageViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    if (auto loader = presenter()) loader->presentScene();
}

// A fixed title that needs no loaded data; the presenter sets the title again from the settings.
std::optional<std::string> EBillLanguageViewController::navigationTitle() {
    return getLocalizedString("Manage.eBill.Title");
}

} // namespace veltro
