/*
 * Owns the page's scroll view and stack and turns screen events into calls on the presenter and
 * its builder. viewDidLoad assembles the views, each appearance asks the presenter to present the
 * page, and a new visible width goes to the builder.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewBuilder.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// Both views exist from construction on, so stackView() is usable before viewDidLoad puts them on
// the screen.
ShopLandingViewController::ShopLandingViewController()
    : scrollView_(std::make_shared<platform::ScrollView>()), stackView_(std::make_shared<platform::StackView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("shopLanding.page");
}

std::shared_ptr<ShopLandingViewController> ShopLandingViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ShopLandingViewController>();
    screen->setPresenterObject(std::make_shared<ShopLandingPresenter>());
    return screen;
}

// Null when no presenter is set or it is of another class; callers test for it.
std::shared_ptr<ShopLandingPresenter> ShopLandingViewController::presenter() const {
    return std::dynamic_pointer_cast<ShopLandingPresenter>(presenterObject());
}

std::optional<std::string> ShopLandingViewController::navigationTitle() { return getLocalizedString("Tab.Shop"); }

void ShopLandingViewController::viewDidLoad() {
    TabLandingViewController::viewDidLoad();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
    // shared_from_this needs a shared owner, which does not exist yet in the constructor.
    scrollView_->setScrollDelegate(std::dynamic_pointer_cast<ShopLandingViewController>(shared_from_this()));
}

void ShopLandingViewController::scrollViewDidChangeVisibleSize(platform::ScrollView& scrollView) {
    auto owner = presenter();
    // Until the scroll view has been given a visible size there is no width to fit to.
    if (owner && scrollView.hasVisibleSizeSet()) owner->viewBuilder()->fitToWidth(scrollView.visibleSize().width);
}

void ShopLandingViewController::viewWillAppear(bool animated) {
    TabLandingViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
