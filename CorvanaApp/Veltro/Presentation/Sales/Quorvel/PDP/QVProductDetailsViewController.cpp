/*
 * Connects the storyboard scene of the product page with its presenter. registerScene supplies
 * makeScene as the factory, which pairs a new screen with a new presenter, and pagePresenter hands
 * that presenter on in its base type.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

QVProductDetailsViewController::QVProductDetailsViewController() = default;

std::shared_ptr<QVProductDetailsViewController> QVProductDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<QVProductDetailsViewController>();
    screen->setPresenterObject(std::make_shared<QVProductDetailsPresenter>());
    return screen;
}

void QVProductDetailsViewController::registerScene() {
    // The storyboard and its scene are registered under the same name.
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    // The view manager fetches both views by nib name while building, so they have to be
    // registered before the first build.
    ProductDetailsView::registerNib();
    DeviceColorsAndStorageView::registerNib();
}

std::shared_ptr<QVProductDetailsPresenter> QVProductDetailsViewController::presenter() const {
    // Null while no presenter is set, or when it is of another type; callers must check.
    return std::dynamic_pointer_cast<QVProductDetailsPresenter>(presenterObject());
}

std::shared_ptr<AppBasePresenter> QVProductDetailsViewController::pagePresenter() const { return presenter(); }

std::optional<std::string> QVProductDetailsViewController::navigationTitle() {
    return getLocalizedString("Quorvel.SelectDevice");
}

bool QVProductDetailsViewController::isKindOf(std::string_view className) const {
    // Other code tests screens by class name, so the literal must stay equal to the name it looks
    // for.
    return className == "QVProductDetailsViewController" || PDPBaseViewController::isKindOf(className);
}

} // namespace veltro
