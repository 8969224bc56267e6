/*
 * Creates the terms screen, connects it to its presenter and passes row sections on to its table
 * manager.
 */
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsTableViewManager.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<TermsAndConditionsViewController> TermsAndConditionsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<TermsAndConditionsViewController>();
    screen->useSceneTable(std::make_shared<TermsAndConditionsTableViewManager>());
    screen->setPresenterObject(std::make_shared<TermsAndConditionsPresenter>());
    return screen;
}

std::shared_ptr<TermsAndConditionsViewController> TermsAndConditionsViewController::forTerms(
    TermsAndConditionsType type, const std::string& terms) {
    // Text of only spaces or newlines gives no screen, so callers must check for null. Trimming
    // serves this test alone: the text stored below keeps its own spacing.
    if (trimWhitespaceAndNewlines(terms).empty()) return nullptr;
    auto screen = makeScene();
    // Type and text are set before the screen is handed out, so whoever shows it has both in
    // place.
    screen->setTermsType(type);
    screen->setTermsText(terms);
    return screen;
}

std::shared_ptr<TermsAndConditionsPresenter> TermsAndConditionsViewController::presenter() const {
    return std::dynamic_pointer_cast<TermsAndConditionsPresenter>(presenterObject());
}

void TermsAndConditionsViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto terms = presenter();
    // Without a terms presenter the table gets neither rows nor a delegate from here.
    if (!terms) return;
    terms->presentScene();
    // The presenter answers false for every row and ignores selection, so joining it after the
    // rows are shown loses no tap.
    if (auto manager = tableViewManager()) manager->setDelegate(terms);
}

std::optional<std::string> TermsAndConditionsViewController::navigationTitle() {
    return getLocalizedString("Sales.T&C.Title");
}

void TermsAndConditionsViewController::displayItems(const std::vector<veltroui::ListRowSection>& items) {
    // shared_from_this needs the screen to be held by a shared_ptr already, as it is when it comes
    // from makeScene.
    if (auto manager = tableViewManager()) manager->displayActionListRow(items, shared_from_this());
}

} // namespace veltro
