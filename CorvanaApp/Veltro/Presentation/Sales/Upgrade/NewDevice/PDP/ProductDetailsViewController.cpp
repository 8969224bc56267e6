#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DealsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ProductDetailsViewController::ProductDetailsViewController() = default;

std::shared_ptr<ProductDetailsViewController> ProductDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ProductDetailsViewController>();
    screen->setPresenterObject(std::make_shared<ProductDetailsPresenter>());
    return screen;
}

void ProductDetailsViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    ProductDetailsView::registerNib();
    DealsView::registerNib();
    DeviceColorsAndStorageView::registerNib();
}

std::shared_ptr<ProductDetailsPresenter> ProductDetailsViewController::presenter() const {
    return std::dynamic_pointer_cast<ProductDetailsPresenter>(presenterObject());
}

std::optional<std::string> ProductDetailsViewController::navigationTitle() {
    return getLocalizedString("Sales.Device.Details.Title");
}

bool ProductDetailsViewController::isKindOf(std::string_view className) const {
    return className == "ProductDetailsViewController" || SalesBaseViewController::isKindOf(className);
}

void ProductDetailsViewController::loadView() {
    SalesBaseViewController::loadView();
    stackView_ = loadScrolledPage(12).stackView;
}

void ProductDetailsViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
