#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

QVProductDetailsViewController::QVProductDetailsViewController() = default;

std::shared_ptr<QVProductDetailsViewController> QVProductDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<QVProductDetailsViewController>();
    screen->setPresenterObject(std::make_shared<QVProductDetailsPresenter>());
    return screen;
}

void QVProductDetailsViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    ProductDetailsView::registerNib();
    DeviceColorsAndStorageView::registerNib();
}

std::shared_ptr<QVProductDetailsPresenter> QVProductDetailsViewController::presenter() const {
    return std::dynamic_pointer_cast<QVProductDetailsPresenter>(presenterObject());
}

std::optional<std::string> QVProductDetailsViewController::navigationTitle() {
    return getLocalizedString("Quorvel.SelectDevice");
}

bool QVProductDetailsViewController::isKindOf(std::string_view className) const {
    return className == "QVProductDetailsViewController" || SalesBaseViewController::isKindOf(className);
}

void QVProductDetailsViewController::loadView() {
    SalesBaseViewController::loadView();
    stackView_ = loadScrolledPage(12).stackView;
}

void QVProductDetailsViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
