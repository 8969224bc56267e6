/*
 * Assembles the product page's screen and its presenter, and registers the scene and nibs with the
 * platform. The presenter is stored on the screen as a general object and cast back to its own
 * type whenever the page needs it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DealsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

ProductDetailsViewController::ProductDetailsViewController() = default;

std::shared_ptr<ProductDetailsViewController> ProductDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ProductDetailsViewController>();
    screen->setPresenterObject(std::make_shared<ProductDetailsPresenter>());
    return screen;
}

void ProductDetailsViewController::registerScene() {
    // The factory runs when the storyboard asks for the scene, so each screen gets a presenter of
    // its own. The three nibs are the ones ProductDetailsViewManager looks up by name, so they
    // have to be registered before a page is built.
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    ProductDetailsView::registerNib();
    DealsView::registerNib();
    DeviceColorsAndStorageView::registerNib();
}

std::shared_ptr<ProductDetailsPresenter> ProductDetailsViewController::presenter() const {
    // Null when no presenter is set or it is of another type; pagePresenter() passes that null on.
    return std::dynamic_pointer_cast<ProductDetailsPresenter>(presenterObject());
}

std::shared_ptr<AppBasePresenter> ProductDetailsViewController::pagePresenter() const { return presenter(); }

std::optional<std::string> ProductDetailsViewController::navigationTitle() {
    return getLocalizedString("Sales.Device.Details.Title");
}

bool ProductDetailsViewController::isKindOf(std::string_view className) const {
    return className == "ProductDetailsViewController" || PDPBaseViewController::isKindOf(className);
}

} // namespace veltro
