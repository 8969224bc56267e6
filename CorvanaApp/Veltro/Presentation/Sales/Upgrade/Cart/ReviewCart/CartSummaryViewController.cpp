/*
 * Builds the review cart's screen and hands its work to the presenter. The factory pairs a screen
 * with its presenter, loading the view keeps the containers of the scrolled page, and appearing
 * starts the presenter. The screen holds no cart data itself.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryPresenter.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"

namespace veltro {

std::shared_ptr<CartSummaryViewController> CartSummaryViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<CartSummaryViewController>();
    screen->setPresenterObject(std::make_shared<CartSummaryPresenter>());
    return screen;
}

// The scene's factory goes through makeScene(), so a screen opened by storyboard name also gets
// its presenter. The nib is registered only if its name is still free, so an earlier registration
// stays in place.
void CartSummaryViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    if (!platform::Nib::exists(CartSummaryPresenter::kMessageViewNib)) {
        platform::Nib::registerNib(CartSummaryPresenter::kMessageViewNib, [] {
            return std::vector<std::shared_ptr<platform::View>>{veltroui::MessageView::make()};
        });
    }
}

// Null when no presenter is set or it is of another type, so callers must test the result.
std::shared_ptr<CartSummaryPresenter> CartSummaryViewController::presenter() const {
    return std::dynamic_pointer_cast<CartSummaryPresenter>(presenterObject());
}

std::optional<std::string> CartSummaryViewController::navigationTitle() { return getLocalizedString("Cart.Title"); }

// Compares literal text, so renaming the class means changing this string too.
bool CartSummaryViewController::isKindOf(std::string_view className) const {
    return className == "CartSummaryViewController" || SalesBaseViewController::isKindOf(className);
}

void CartSummaryViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(0);
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

void CartSummaryViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void CartSummaryViewController::viewWillAppear(bool animated) {
    SalesBaseViewController::viewWillAppear(animated);
    navigationItem().setHidesBackButton(true);
    // Started here and not in viewDidLoad(), which runs once per loaded view: opening the cart,
    // covering it and coming back gives two loads.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
